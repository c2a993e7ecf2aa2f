#include "line_chart_model.h"

#include "app_state.h"
#include "formatters.h"
#include "hidden_amounts.h"

#include <algorithm>

namespace aurelo {
namespace {

constexpr double kMonthWidth = 46;
constexpr int kAreaTopAlpha = 55;

} // namespace

void LineChartModel::setSeries(const QList<LineSeriesData>& series)
{
    if (series == m_series)
        return;
    m_series = series;
    update();
}

void LineChartModel::setLabels(const QStringList& labels)
{
    if (labels == m_labels)
        return;
    m_labels = labels;
    update();
}

void LineChartModel::update()
{
    m_windowed = windowed(m_labels, m_range);
    m_bounds = yBounds(m_series, m_windowed);
    Q_EMIT dataChanged();
}

QStringList LineChartModel::rangeLabels()
{
    QStringList list;
    for (const ChartRange range : kChartRanges)
        list.append(chartRangeLabel(range));
    return list;
}

void LineChartModel::setRange(ChartRange range)
{
    if (m_range == range)
        return;
    m_range = range;
    update();
}

void LineChartModel::setRangeIndex(int index)
{
    if (index >= 0 && index < int(kChartRanges.size()))
        setRange(kChartRanges[std::size_t(index)]);
}

double LineChartModel::scrollWidth() const
{
    return std::max(double(windowedLabels().size()) * kMonthWidth, 1.0);
}

QVariantList LineChartModel::axisValuesVariant() const
{
    const YBounds b = bounds();
    QVariantList list;
    for (const double v : axisValues(b.minY, b.maxY))
        list.append(v);
    return list;
}

QVariantList LineChartModel::plot() const
{
    const QStringList months = windowedLabels();
    QVariantList list;
    for (const LineSeriesData& one : m_series) {
        QVariantList values;
        QList<QPointF> points;
        for (qsizetype i = 0; i < months.size(); ++i) {
            const double v = one.valueAt(months[i]);
            values.append(v);
            points.append({double(i), v});
        }
        QVariantList segments;
        for (const CubicSegment& s : monotoneCubic(points)) {
            segments.append(QVariant(QVariantList{s.p0.x(), s.p0.y(), s.c1.x(), s.c1.y(), s.c2.x(), s.c2.y(),
                                                  s.p1.x(), s.p1.y()}));
        }
        list.append(
            QVariantMap{{QStringLiteral("name"), one.name},
                        {QStringLiteral("color"), argbName(one.color)},
                        {QStringLiteral("areaTopColor"), argbName(withAlpha(one.color, kAreaTopAlpha))},
                        {QStringLiteral("areaBottomColor"), argbName(withAlpha(one.color, 0))},
                        {QStringLiteral("values"), values},
                        {QStringLiteral("segments"), segments}});
    }
    return list;
}

QString LineChartModel::summary() const
{
    const QStringList months = windowedLabels();
    if (months.isEmpty() || m_series.isEmpty())
        return {};
    QStringList lines;
    for (const LineSeriesData& one : m_series) {
        lines.append(QStringLiteral("%1: %2 in %3, %4 in %5")
                         .arg(one.name, formatAmount(one.valueAt(months.first())), monthLabel(months.first()),
                              formatAmount(one.valueAt(months.last())), monthLabel(months.last())));
    }
    return spokenAmounts(lines.join(QStringLiteral("; ")));
}

QString LineChartModel::description() const
{
    const QStringList months = windowedLabels();
    if (months.isEmpty() || m_series.isEmpty())
        return {};
    QStringList lines;
    for (const LineSeriesData& one : m_series) {
        QStringList points;
        points.reserve(months.size());
        for (const QString& month : months)
            points.append(monthLabel(month) + u' ' + formatAmount(one.valueAt(month)));
        lines.append(one.name + QStringLiteral(": ") + points.join(QStringLiteral(", ")));
    }
    return spokenAmounts(lines.join(QStringLiteral("; ")));
}

QString LineChartModel::bottomTitle(double x) const
{
    const QStringList months = windowedLabels();
    return aurelo::bottomTitle(x, months, aurelo::labelStep(months.size()));
}

QString LineChartModel::leftTitle(double value) const
{
    const YBounds b = bounds();
    return aurelo::leftTitle(value, b.minY, b.maxY);
}

QVariantList LineChartModel::tooltip(const QVariantList& spots) const
{
    QList<TouchedSpot> touched;
    for (const QVariant& spot : spots) {
        const QVariantMap map = spot.toMap();
        touched.append({map.value(QStringLiteral("series")).toInt(), map.value(QStringLiteral("x")).toInt(),
                        map.value(QStringLiteral("y")).toDouble()});
    }
    QVariantList list;
    for (const TooltipItem& item : tooltipItems(touched, m_series, windowedLabels())) {
        list.append(QVariantMap{{QStringLiteral("header"), item.header},
                                {QStringLiteral("amount"), item.amount},
                                {QStringLiteral("color"), argbName(item.color)},
                                {QStringLiteral("seriesName"), item.seriesName},
                                {QStringLiteral("text"), item.text()}});
    }
    return list;
}

} // namespace aurelo
