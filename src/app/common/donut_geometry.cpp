#include "donut_geometry.h"

#include <cmath>
#include <numbers>

namespace aurelo {

double donutTotal(const QList<double>& values)
{
    double total = 0;
    for (const double v : values) {
        if (v > 0)
            total += v;
    }
    return total;
}

QList<DonutArc> donutArcs(const QList<double>& values, double size, std::optional<int> highlighted)
{
    const double total = donutTotal(values);
    QList<DonutArc> arcs;
    if (!(total > 0))
        return arcs;
    const double radius = (kDonutInnerRadius + kDonutOuterRadius) / 2 * size;
    const double stroke = (kDonutOuterRadius - kDonutInnerRadius) * size;
    double start = -std::numbers::pi / 2;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!(values[i] > 0))
            continue;
        const double sweep = values[i] / total * 2 * std::numbers::pi;
        const bool shown = highlighted == int(i);
        QPointF center(size / 2, size / 2);
        if (shown) {
            const double middle = start + sweep / 2;
            center += QPointF(std::cos(middle), std::sin(middle)) * kDonutPullOut;
        }
        arcs.append({int(i), start, sweep, start + kDonutSliceGap / 2, sweep - kDonutSliceGap, center, radius,
                     stroke + (shown ? kDonutHighlightExtra : 0.0), shown});
        start += sweep;
    }
    return arcs;
}

std::optional<int> donutHitTest(QPointF position, const QList<double>& values, double size)
{
    const double total = donutTotal(values);
    if (!(total > 0))
        return std::nullopt;
    const double dx = position.x() - size / 2;
    const double dy = position.y() - size / 2;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < kDonutInnerRadius * size || r > kDonutOuterRadius * size)
        return std::nullopt;
    double a = std::atan2(dy, dx) + std::numbers::pi / 2;
    if (a < 0)
        a += 2 * std::numbers::pi;
    qsizetype last = -1;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (values[i] > 0)
            last = i;
    }
    double start = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!(values[i] > 0))
            continue;
        // The last slice closes the ring, so rounding never leaves a sliver unclaimed.
        const double end =
            i == last ? 2 * std::numbers::pi : start + values[i] / total * 2 * std::numbers::pi;
        if (start <= a && a < end)
            return int(i);
        start = end;
    }
    return std::nullopt;
}

std::optional<int> donutShownIndex(std::optional<int> highlighted, std::optional<int> hovered,
                                   qsizetype count)
{
    const std::optional<int> index = highlighted ? highlighted : hovered;
    if (!index || *index < 0 || *index >= count)
        return std::nullopt;
    return index;
}

} // namespace aurelo
