#include "line_chart_math.h"

#include "formatters.h"

#include <cmath>
#include <limits>

namespace aurelo {

QString chartRangeLabel(ChartRange range)
{
    switch (range) {
    case ChartRange::m6:
        return QStringLiteral("6M");
    case ChartRange::y1:
        return QStringLiteral("1Y");
    case ChartRange::y3:
        return QStringLiteral("3Y");
    case ChartRange::all:
        break;
    }
    return QStringLiteral("All");
}

std::optional<int> chartRangeSize(ChartRange range)
{
    switch (range) {
    case ChartRange::m6:
        return 6;
    case ChartRange::y1:
        return 12;
    case ChartRange::y3:
        return 36;
    case ChartRange::all:
        break;
    }
    return std::nullopt;
}

QStringList windowed(const QStringList& labels, ChartRange range)
{
    const auto size = chartRangeSize(range);
    if (labels.isEmpty() || !size || *size >= labels.size())
        return labels;
    return labels.mid(labels.size() - *size);
}

YBounds yBounds(const QList<LineSeriesData>& series, const QStringList& labels)
{
    double hi = -std::numeric_limits<double>::infinity();
    double lo = std::numeric_limits<double>::infinity();
    for (const LineSeriesData& one : series) {
        for (const QString& label : labels) {
            const double v = one.valueAt(label);
            if (v < lo)
                lo = v;
            if (v > hi)
                hi = v;
        }
    }
    if (lo == std::numeric_limits<double>::infinity())
        return {1, 0};
    lo = std::min(lo, 0.0);
    const double pad = (hi - lo) * 0.12;
    return {hi + pad, lo - pad};
}

int labelStep(qsizetype labelCount)
{
    if (labelCount <= 12)
        return 1;
    if (labelCount <= 24)
        return 2;
    return 3;
}

QString bottomTitle(double x, const QStringList& labels, int step)
{
    const qsizetype n = labels.size();
    if (x != std::floor(x) || x < 0 || x > double(n - 1))
        return {};
    const auto index = qsizetype(x);
    if (step < 1 || (n - 1 - index) % step != 0)
        return {};
    return monthShort(labels[index]);
}

QString leftTitle(double value, double minY, double maxY)
{
    if (value == minY || value == maxY)
        return {};
    return formatAmount(value);
}

QList<double> axisValues(double minY, double maxY)
{
    if (!std::isfinite(minY) || !std::isfinite(maxY) || maxY <= minY)
        return {};
    const double raw = (maxY - minY) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double interval = magnitude * 10;
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (magnitude * factor >= raw) {
            interval = magnitude * factor;
            break;
        }
    }
    QList<double> values;
    const double first = std::ceil(minY / interval);
    for (double i = first; i * interval <= maxY; ++i)
        values.append(i * interval + 0.0); // no negative zero

    return values;
}

QString TooltipItem::text() const
{
    QString result = header + amount;
    if (!seriesName.isEmpty())
        result += QStringLiteral("  ") + seriesName;
    return result;
}

QList<TooltipItem> tooltipItems(const QList<TouchedSpot>& spots, const QList<LineSeriesData>& series,
                                const QStringList& labels)
{
    QList<TooltipItem> items;
    items.reserve(spots.size());
    for (const TouchedSpot& spot : spots) {
        TooltipItem item;
        if (items.isEmpty() && spot.x >= 0 && spot.x < labels.size())
            item.header = monthShort(labels[spot.x]) + QLatin1Char('\n');
        item.amount = formatAmount(spot.y);
        const bool known = spot.seriesIndex >= 0 && spot.seriesIndex < series.size();
        item.color = known ? series[spot.seriesIndex].color : kTooltipFallbackColor;
        if (series.size() > 1 && known)
            item.seriesName = series[spot.seriesIndex].name;
        items.append(item);
    }
    return items;
}

QList<CubicSegment> monotoneCubic(const QList<QPointF>& points)
{
    const qsizetype n = points.size();
    if (n < 2)
        return {};
    QList<double> slope(n - 1);
    for (qsizetype k = 0; k + 1 < n; ++k) {
        const double h = points[k + 1].x() - points[k].x();
        slope[k] = h > 0 ? (points[k + 1].y() - points[k].y()) / h : 0.0;
    }
    QList<double> tangent(n);
    tangent[0] = slope[0];
    tangent[n - 1] = slope[n - 2];
    for (qsizetype k = 1; k + 1 < n; ++k)
        tangent[k] = slope[k - 1] * slope[k] <= 0 ? 0.0 : (slope[k - 1] + slope[k]) / 2;
    // Tangents too steep for their slope would bulge past the next point; scale
    // them back into the region where the piece stays monotone.
    for (qsizetype k = 0; k + 1 < n; ++k) {
        if (slope[k] == 0) {
            tangent[k] = 0;
            tangent[k + 1] = 0;
            continue;
        }
        const double alpha = tangent[k] / slope[k];
        const double beta = tangent[k + 1] / slope[k];
        const double length = alpha * alpha + beta * beta;
        if (length > 9) {
            const double tau = 3 / std::sqrt(length);
            tangent[k] = tau * alpha * slope[k];
            tangent[k + 1] = tau * beta * slope[k];
        }
    }
    QList<CubicSegment> segments;
    segments.reserve(n - 1);
    for (qsizetype k = 0; k + 1 < n; ++k) {
        const QPointF& a = points[k];
        const QPointF& b = points[k + 1];
        const double third = (b.x() - a.x()) / 3;
        segments.append({a,
                         {a.x() + third, a.y() + tangent[k] * third},
                         {b.x() - third, b.y() - tangent[k + 1] * third},
                         b});
    }
    return segments;
}

QPointF pointAt(const CubicSegment& s, double t)
{
    const double u = 1 - t;
    return s.p0 * (u * u * u) + s.c1 * (3 * u * u * t) + s.c2 * (3 * u * t * t) + s.p1 * (t * t * t);
}

} // namespace aurelo
