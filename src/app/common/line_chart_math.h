// What the month-trend line chart is built from: the shown window of months,
// the vertical range, which months carry a title, the tooltip texts, and a
// curve through the points that never overshoots them.
#pragma once

#include "chart_data.h"

#include <QList>
#include <QPointF>
#include <QStringList>

#include <array>
#include <optional>

namespace aurelo {

enum class ChartRange { m6, y1, y3, all };

inline constexpr std::array<ChartRange, 4> kChartRanges{ChartRange::m6, ChartRange::y1, ChartRange::y3,
                                                        ChartRange::all};

// "6M", "1Y", "3Y", "All".
QString chartRangeLabel(ChartRange range);
// 6, 12 or 36 months; no limit for all.
std::optional<int> chartRangeSize(ChartRange range);

// The last labels that fit the range, or all of them.
QStringList windowed(const QStringList& labels, ChartRange range);

struct YBounds {
    double maxY = 1;
    double minY = 0;

    bool operator==(const YBounds&) const = default;
};

// The range of all values over the labels, reaching down to 0 at least, with
// 12 % of the span added above and below; (1, 0) when there is nothing to show.
YBounds yBounds(const QList<LineSeriesData>& series, const QStringList& labels);

// Every month, every second or every third carries a title, by the number of months shown.
int labelStep(qsizetype labelCount);

// The title under position x: the short month name of the x-th label when x
// is a whole position that lies a whole number of steps before the newest
// month, else empty.
QString bottomTitle(double x, const QStringList& labels, int step);

// The title beside value y: empty at exactly the axis minimum or maximum.
QString leftTitle(double value, double minY, double maxY);

// Values between minY and maxY at a round spacing, for grid lines and left titles.
QList<double> axisValues(double minY, double maxY);

// One touched point as the chart reports it.
struct TouchedSpot {
    int seriesIndex = 0;
    int x = 0;
    double y = 0;
};

struct TooltipItem {
    QString header;     // the short month name and a line break, on the first item only
    QString amount;     // bold, in `color`
    Argb color = 0;     // the series colour, or blue-grey when the series is unknown
    QString seriesName; // shown after two spaces when the chart has more than one series

    // The item as plain text.
    [[nodiscard]] QString text() const;
};

inline constexpr Argb kTooltipFallbackColor = 0xFF546E7A;

QList<TooltipItem> tooltipItems(const QList<TouchedSpot>& spots, const QList<LineSeriesData>& series,
                                const QStringList& labels);

// One piece of a curve: from p0 to p1 with the control points c1 and c2.
struct CubicSegment {
    QPointF p0;
    QPointF c1;
    QPointF c2;
    QPointF p1;
};

// A monotone cubic curve through points with rising x: between two
// neighbouring points it stays within their y values (flat at a peak or a
// trough), so a painted line never promises a value that was not recorded.
QList<CubicSegment> monotoneCubic(const QList<QPointF>& points);

// The point of a segment at t in 0 … 1.
QPointF pointAt(const CubicSegment& segment, double t);

} // namespace aurelo
