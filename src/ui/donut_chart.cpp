#include "donut_chart.h"

#include "donut_geometry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aurelo {

DonutChart::DonutChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    connect(&m_model, &DonutModel::itemsChanged, this, [this] {
        Q_EMIT changed();
        update();
    });
    connect(&m_model, &DonutModel::hoverChanged, this, &DonutChart::hoverChanged);
}

void DonutChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    m_model.setSize(std::min(newGeometry.width(), newGeometry.height()));
}

void DonutChart::paint(QPainter* painter)
{
    QList<double> values;
    for (const DonutChartData& item : m_model.items())
        values.append(item.value);
    const std::optional<int> shown = m_model.shownIndex();
    painter->setRenderHint(QPainter::Antialiasing);
    constexpr double kSixteenthsPerRadian = 180.0 / std::numbers::pi * 16;
    for (const DonutArc& arc : donutArcs(values, m_model.size(), shown)) {
        QPen pen(QColor::fromRgba(m_model.items()[arc.index].color));
        pen.setWidthF(arc.strokeWidth);
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        const QRectF box(arc.center.x() - arc.radius, arc.center.y() - arc.radius, 2 * arc.radius,
                         2 * arc.radius);
        // Painter angles grow clockwise from three o'clock; Qt's grow the other way.
        painter->drawArc(box, int(std::lround(-arc.arcStart * kSixteenthsPerRadian)),
                         int(std::lround(-arc.arcSweep * kSixteenthsPerRadian)));
    }
}

void DonutChart::hoverEnterEvent(QHoverEvent* event)
{
    hoverMoveEvent(event);
}

void DonutChart::hoverMoveEvent(QHoverEvent* event)
{
    m_model.pointerMoved(event->position().x(), event->position().y());
}

void DonutChart::hoverLeaveEvent(QHoverEvent* event)
{
    Q_UNUSED(event)
    m_model.pointerExited();
}

} // namespace aurelo
