#include "chart_data.h"

#include "app_state.h"
#include "formatters.h"
#include "numbers.h"

#include <algorithm>

namespace aurelo {

Argb withAlpha(Argb color, int alpha)
{
    return (color & 0x00FFFFFFu) | (Argb(std::clamp(alpha, 0, 255)) << 24);
}

QString shareText(double value, double total)
{
    const double share = total > 0 ? value / total * 100 : 0.0;
    return fixedDecimals(share, 1) + QLatin1Char('%');
}

QVariantList toVariantList(const QList<DonutChartData>& items)
{
    double total = 0;
    for (const DonutChartData& item : items)
        total += item.value;
    QVariantList list;
    list.reserve(items.size());
    for (const DonutChartData& item : items) {
        list.append(QVariantMap{
            {QStringLiteral("label"), item.label},
            {QStringLiteral("value"), item.value},
            {QStringLiteral("valueText"), formatAmount(item.value)},
            {QStringLiteral("color"), argbName(item.color)},
            {QStringLiteral("highlightColor"), argbName(withAlpha(item.color, 20))},
            {QStringLiteral("badgeColor"), argbName(withAlpha(item.color, 24))},
            {QStringLiteral("shareText"), shareText(item.value, total)},
        });
    }
    return list;
}

QList<DonutChartData> donutItemsFromVariant(const QVariantList& list)
{
    QList<DonutChartData> items;
    items.reserve(list.size());
    for (const QVariant& entry : list) {
        const QVariantMap map = entry.toMap();
        items.append({map.value(QStringLiteral("label")).toString(),
                      map.value(QStringLiteral("value")).toDouble(),
                      argbFromVariant(map.value(QStringLiteral("color")))});
    }
    return items;
}

QVariantMap toVariant(const LineSeriesData& series)
{
    QVariantMap values;
    for (auto it = series.values.cbegin(); it != series.values.cend(); ++it)
        values.insert(it.key(), it.value());
    return {{QStringLiteral("name"), series.name},
            {QStringLiteral("color"), argbName(series.color)},
            {QStringLiteral("values"), values}};
}

QVariantList toVariantList(const QList<LineSeriesData>& series)
{
    QVariantList list;
    list.reserve(series.size());
    for (const LineSeriesData& one : series)
        list.append(toVariant(one));
    return list;
}

QList<LineSeriesData> seriesFromVariant(const QVariantList& list)
{
    QList<LineSeriesData> result;
    result.reserve(list.size());
    for (const QVariant& entry : list) {
        const QVariantMap map = entry.toMap();
        LineSeriesData series{map.value(QStringLiteral("name")).toString(),
                              argbFromVariant(map.value(QStringLiteral("color"))),
                              {}};
        const QVariantMap values = map.value(QStringLiteral("values")).toMap();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            series.values.insert(it.key(), it.value().toDouble());
        result.append(series);
    }
    return result;
}

Argb argbFromVariant(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (!text.startsWith(QLatin1Char('#')) || (text.size() != 9 && text.size() != 7))
            return 0;
        bool ok = false;
        const uint parsed = text.mid(1).toUInt(&ok, 16);
        if (!ok)
            return 0;
        return text.size() == 7 ? (0xFF000000u | parsed) : parsed;
    }
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok);
    return ok ? Argb(number & 0xFFFFFFFFu) : 0;
}

} // namespace aurelo
