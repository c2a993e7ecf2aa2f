#include "ef_ring.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace aurelo {

EfRing::EfRing(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitWidth(110);
    setImplicitHeight(110);
}

void EfRing::setFraction(double fraction)
{
    if (m_fraction == fraction)
        return;
    m_fraction = fraction;
    Q_EMIT fractionChanged();
    update();
}

void EfRing::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void EfRing::setTrackColor(const QColor& color)
{
    if (m_trackColor == color)
        return;
    m_trackColor = color;
    Q_EMIT colorChanged();
    update();
}

void EfRing::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2, height() / 2);
    const QRectF circle(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius);

    painter->setPen(QPen(m_trackColor, kStroke));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(circle);

    const double fraction = std::isnan(m_fraction) ? 0.0 : std::clamp(m_fraction, 0.0, 1.0);
    if (fraction <= 0)
        return;
    painter->setPen(QPen(m_color, kStroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree.
    const int start = 90 * 16;
    const int span = -int(std::lround(fraction * 360 * 16));
    painter->drawArc(circle, start, span);
}

} // namespace aurelo
