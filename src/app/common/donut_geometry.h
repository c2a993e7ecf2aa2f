// The geometry of the category donut: where each slice's arc lies, which one
// is pulled out, and which slice a pointer position falls on.
#pragma once

#include <QList>
#include <QPointF>

#include <optional>

namespace aurelo {

inline constexpr double kDonutInnerRadius = 0.28; // of the canvas side
inline constexpr double kDonutOuterRadius = 0.45;
inline constexpr double kDonutSliceGap = 0.04;    // radians between neighbouring slices
inline constexpr double kDonutPullOut = 5;        // pixels the shown slice moves outward
inline constexpr double kDonutHighlightExtra = 4; // pixels added to the shown slice's stroke

// The sum the slices share the ring by: only values above 0 take room, so the
// ring is always exactly one turn even when a category adds up below zero.
double donutTotal(const QList<double>& values);

struct DonutArc {
    int index = 0;       // position of the item in the list
    double start = 0;    // radians, from twelve o'clock clockwise, in painter terms (-π/2 is up)
    double sweep = 0;    // the slice's share of the ring
    double arcStart = 0; // where the stroke begins, after half a gap
    double arcSweep = 0; // the stroke's length, a whole gap shorter than the slice
    QPointF center;      // moved outward for the shown slice
    double radius = 0;   // middle of the ring
    double strokeWidth = 0;
    bool highlighted = false;
};

// One arc per item whose value is above 0, in item order.
QList<DonutArc> donutArcs(const QList<double>& values, double size, std::optional<int> highlighted);

// The slice under a point of the size × size canvas, judged on the plain ring
// (gaps, pull-out and thicker stroke ignored); none in the hole or outside.
std::optional<int> donutHitTest(QPointF position, const QList<double>& values, double size);

// The owner's highlight when given, else the hovered slice; none when outside the list.
std::optional<int> donutShownIndex(std::optional<int> highlighted, std::optional<int> hovered,
                                   qsizetype count);

} // namespace aurelo
