#include "line_chart.h"

#include "chart_data.h"
#include "icon_font.h"
#include "system_font.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace aurelo {
namespace {

constexpr double kLeftTitleSpace = 62;
constexpr double kLeftTitleGap = 6;
constexpr double kBottomTitleSpace = 26;
constexpr double kTopSpace = 10;
constexpr double kHalfMonth = 23; // half of the 46 pixels a month takes in the scrolling chart
constexpr double kTouchThreshold = 10;
constexpr double kTooltipMinRoom = 120;
constexpr double kTooltipPadding = 8;
constexpr int kAreaTopAlpha = 55;

// The system font's scale (Theme.textScale): titles and the tooltip grow with the texts around the chart.
double textScale()
{
    return SystemFont::instance()->scale();
}

QFont chartFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font = textFont();
    font.setPixelSize(int(std::lround(pixelSize * textScale())));
    font.setWeight(weight);
    return font;
}

} // namespace

LineChart::LineChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(QEasingCurve::Linear);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
    connect(this, &LineChart::layoutChanged, this, [this] { update(); });
    connect(this, &LineChart::chartWidthChanged, this, [this] { update(); });
}

void LineChart::setModel(LineChartModel* model)
{
    if (m_model == model)
        return;
    disconnect(m_connection);
    m_model = model;
    if (m_model)
        m_connection = connect(m_model, &LineChartModel::dataChanged, this, &LineChart::takeData);
    m_animation.stop();
    m_from = {};
    m_to = {};
    takeData();
    Q_EMIT modelChanged();
}

void LineChart::takeData()
{
    Frame next;
    if (m_model) {
        const QStringList months = m_model->windowedLabels();
        for (const LineSeriesData& one : m_model->series()) {
            QList<double> values;
            for (const QString& month : months)
                values.append(one.valueAt(month));
            next.values.append(values);
        }
        next.bounds = m_model->bounds();
    }
    const auto sameShape = [&] {
        if (next.values.size() != m_to.values.size() || next.values.isEmpty())
            return false;
        for (qsizetype i = 0; i < next.values.size(); ++i) {
            if (next.values[i].size() != m_to.values[i].size())
                return false;
        }
        return true;
    };
    if (m_animationDuration > 0 && sameShape()) {
        m_from = shownFrame();
        m_to = next;
        m_progress = 0;
        m_animation.stop();
        m_animation.setDuration(m_animationDuration);
        m_animation.start();
    } else {
        m_animation.stop();
        m_from = next;
        m_to = next;
        m_progress = 1;
    }
    if (m_touched >= 0 && (m_to.values.isEmpty() || m_touched >= m_to.values.first().size())) {
        m_touched = -1;
        Q_EMIT touchedChanged();
    }
    update();
}

LineChart::Frame LineChart::shownFrame() const
{
    if (m_progress >= 1)
        return m_to;
    const auto mix = [this](double a, double b) { return a + (b - a) * m_progress; };
    Frame frame = m_to;
    for (qsizetype s = 0; s < frame.values.size(); ++s) {
        for (qsizetype i = 0; i < frame.values[s].size(); ++i)
            frame.values[s][i] = mix(m_from.values[s][i], m_to.values[s][i]);
    }
    frame.bounds = {mix(m_from.bounds.maxY, m_to.bounds.maxY), mix(m_from.bounds.minY, m_to.bounds.minY)};
    return frame;
}

LineChart::Plot LineChart::plotArea() const
{
    const double left = m_showLeftTitles ? kLeftTitleSpace * textScale() : 0;
    const double bottom = (m_showBottomTitles || m_reserveBottomTitles) ? kBottomTitleSpace * textScale() : 0;
    Plot plot;
    plot.area = QRectF(left, kTopSpace, std::max(fullWidth() - left, 1.0),
                       std::max(height() - kTopSpace - bottom, 1.0));
    const qsizetype count = m_to.values.isEmpty() ? 0 : m_to.values.first().size();
    // Room for the first and last month's titles, half a month at most.
    if (m_showBottomTitles && count > 0)
        plot.inset = std::min(kHalfMonth, plot.area.width() / double(2 * count));
    return plot;
}

std::pair<int, int> LineChart::monthsInSight(const Plot& plot, int count, int margin) const
{
    const double usable = plot.area.width() - 2 * plot.inset;
    if (count <= 1 || usable <= 0)
        return {0, count - 1};
    const double perMonth = usable / double(count - 1);
    const double start = plot.area.left() + plot.inset;
    const int first = int(std::floor((originX() - start) / perMonth)) - margin;
    const int last = int(std::ceil((originX() + width() - start) / perMonth)) + margin;
    return {std::clamp(first, 0, count - 1), std::clamp(last, 0, count - 1)};
}

QPointF LineChart::toPixel(const Plot& plot, const YBounds& bounds, double x, double y, int count) const
{
    const double usable = plot.area.width() - 2 * plot.inset;
    const double px =
        count > 1 ? plot.area.left() + plot.inset + x / double(count - 1) * usable : plot.area.center().x();
    const double span = bounds.maxY - bounds.minY;
    const double py =
        span > 0 ? plot.area.top() + (bounds.maxY - y) / span * plot.area.height() : plot.area.bottom();
    return {px, py};
}

void LineChart::paint(QPainter* painter)
{
    if (!m_model)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Drawn in the whole chart's coordinates; what falls outside the item is cut.
    painter->translate(-originX(), 0);
    const Plot plot = plotArea();
    const Frame frame = shownFrame();
    const int count =
        frame.values.isEmpty() ? int(m_model->windowedLabels().size()) : int(frame.values.first().size());
    const YBounds& b = frame.bounds;

    // Grid and left titles at the target range's round values.
    const QList<double> marks = axisValues(m_to.bounds.minY, m_to.bounds.maxY);
    painter->setFont(chartFont(10));
    for (const double value : marks) {
        const double y = toPixel(plot, b, 0, value, count).y();
        if (y < plot.area.top() - 0.5 || y > plot.area.bottom() + 0.5)
            continue;
        painter->setPen(QPen(m_gridColor, 1));
        const double crisp = std::round(y) + 0.5;
        painter->drawLine(QPointF(plot.area.left(), crisp), QPointF(plot.area.right(), crisp));
        if (m_showLeftTitles) {
            const QString title = leftTitle(value, m_to.bounds.minY, m_to.bounds.maxY);
            if (title.isEmpty())
                continue;
            painter->setPen(m_labelColor);
            // A long amount ("₹200000 Cr") gets a smaller font rather than losing its first characters.
            const double room = plot.area.left() - kLeftTitleGap;
            QFont font = chartFont(10);
            const double wide = QFontMetricsF(font).horizontalAdvance(title);
            if (wide > room && room > 0)
                font.setPixelSize(std::max(7, int(font.pixelSize() * room / wide)));
            painter->setFont(font);
            const double line = 16 * textScale();
            painter->drawText(QRectF(0, y - line / 2, room, line), Qt::AlignRight | Qt::AlignVCenter, title);
        }
    }

    if (m_showBottomTitles) {
        painter->setPen(m_labelColor);
        painter->setFont(chartFont(10));
        const QFontMetricsF metrics(chartFont(10));
        const int step = labelStep(count);
        const QStringList months = m_model->windowedLabels();
        const auto [first, last] = monthsInSight(plot, count, 1);
        for (int i = first; i <= last; ++i) {
            const QString title = bottomTitle(i, months, step);
            if (title.isEmpty())
                continue;
            const double x = toPixel(plot, b, i, 0, count).x();
            // A title that the scrolled view would cut ("ul" for Jul) is left out.
            const double half = metrics.horizontalAdvance(title) / 2;
            if (m_visibleWidth >= 0 && (x - half < m_visibleX || x + half > m_visibleX + m_visibleWidth))
                continue;
            painter->drawText(
                QRectF(x - 2 * kHalfMonth, plot.area.bottom() + 6, 4 * kHalfMonth, 16 * textScale()),
                Qt::AlignHCenter | Qt::AlignTop, title);
        }
    }

    if (!m_linesVisible || count == 0)
        return;
    const QList<LineSeriesData>& series = m_model->series();
    // Two months more on each side give the curve in sight the slopes of the whole curve.
    const auto [first, last] = monthsInSight(plot, count, 2);
    for (qsizetype s = 0; s < frame.values.size() && s < series.size(); ++s) {
        QList<QPointF> points;
        for (int i = first; i <= last; ++i)
            points.append(toPixel(plot, b, i, frame.values[s][i], count));
        // Pixel mapping is affine, so the curve built in pixels keeps the no-overshoot promise.
        QPainterPath line(points.first());
        for (const CubicSegment& segment : monotoneCubic(points))
            line.cubicTo(segment.c1, segment.c2, segment.p1);
        if (points.size() == 1)
            line.lineTo(points.first() + QPointF(0.01, 0));

        const Argb color = series[s].color;
        QPainterPath area = line;
        area.lineTo(points.last().x(), plot.area.bottom());
        area.lineTo(points.first().x(), plot.area.bottom());
        area.closeSubpath();
        if (painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Pdf) {
            // A document's gradient loses its transparency and would hide the grid: an even tint instead.
            painter->fillPath(area, QColor::fromRgba(withAlpha(color, kAreaTopAlpha / 2)));
        } else {
            QLinearGradient gradient(0, plot.area.top(), 0, plot.area.bottom());
            gradient.setColorAt(0, QColor::fromRgba(withAlpha(color, kAreaTopAlpha)));
            gradient.setColorAt(1, QColor::fromRgba(withAlpha(color, 0)));
            painter->fillPath(area, gradient);
        }

        QPen pen(QColor::fromRgba(color), 2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter->strokePath(line, pen);
    }

    if (m_touched >= 0 && m_touched < count) {
        for (qsizetype s = 0; s < frame.values.size() && s < series.size(); ++s) {
            const QPointF point = toPixel(plot, b, m_touched, frame.values[s][m_touched], count);
            const QColor color = QColor::fromRgba(series[s].color);
            painter->setPen(QPen(QColor::fromRgba(withAlpha(series[s].color, 90)), 1.5));
            painter->drawLine(QPointF(point.x(), plot.area.bottom()), point);
            painter->setPen(QPen(color, 2));
            painter->setBrush(m_surfaceColor);
            painter->drawEllipse(point, 4, 4);
            painter->setBrush(Qt::NoBrush);
        }
        paintTooltip(painter, plot, frame);
    }
}

QSizeF LineChart::tooltipSize() const
{
    const QFontMetricsF header(chartFont(11, QFont::DemiBold));
    const QFontMetricsF amount(chartFont(12, QFont::Bold));
    const QFontMetricsF name(chartFont(10));
    QList<TouchedSpot> spots;
    for (qsizetype s = 0; s < m_to.values.size(); ++s)
        spots.append({int(s), m_touched, m_to.values[s][m_touched]});
    const auto items = tooltipItems(spots, m_model->series(), m_model->windowedLabels());
    double w = 0;
    double h = 2 * kTooltipPadding - 6;
    for (const TooltipItem& item : items) {
        if (!item.header.isEmpty()) {
            w = std::max(w, header.horizontalAdvance(item.header.trimmed()));
            h += header.height();
        }
        double line = amount.horizontalAdvance(item.amount);
        if (!item.seriesName.isEmpty())
            line += name.horizontalAdvance(QStringLiteral("  ") + item.seriesName);
        w = std::max(w, line);
        h += amount.height();
    }
    // As wide as its longest line ("₹1,20,000  Expenses"), within the part of the chart in sight.
    const double room = std::max(kTooltipMinRoom, (m_visibleWidth >= 0 ? m_visibleWidth : width()) - 8);
    return {std::min(w + 2 * kTooltipPadding, room), h};
}

QRectF LineChart::tooltipBox(const Plot& plot, const Frame& frame, QSizeF size) const
{
    const int count = int(frame.values.first().size());
    double top = plot.area.bottom();
    double x = 0;
    for (const QList<double>& values : frame.values) {
        const QPointF point = toPixel(plot, frame.bounds, m_touched, values[m_touched], count);
        top = std::min(top, point.y());
        x = point.x();
    }
    // Centred over the points, above the highest one; kept within the part of the chart in sight.
    // Never over the axis titles at the left.
    const double left = std::max(m_visibleWidth >= 0 ? std::max(0.0, m_visibleX) : 0.0,
                                 m_showLeftTitles ? plot.area.left() : 0.0);
    const double right =
        m_visibleWidth >= 0 ? std::min(fullWidth(), m_visibleX + m_visibleWidth) : fullWidth();
    double bx = std::clamp(x - size.width() / 2, left, std::max(left, right - size.width()));
    double by = top - size.height() - 10;
    if (by < 0)
        by = std::min(top + 10, height() - size.height());
    return {bx, std::max(0.0, by), size.width(), size.height()};
}

QRectF LineChart::tooltipRect() const
{
    if (!m_model || m_touched < 0 || m_to.values.isEmpty() || m_touched >= m_to.values.first().size())
        return {};
    return tooltipBox(plotArea(), m_to, tooltipSize()).translated(-originX(), 0);
}

void LineChart::paintTooltip(QPainter* painter, const Plot& plot, const Frame& frame) const
{
    if (frame.values.isEmpty())
        return;
    const QFont headerFont = chartFont(11, QFont::DemiBold);
    const QFont amountFont = chartFont(12, QFont::Bold);
    const QFont nameFont = chartFont(10);
    const QRectF box = tooltipBox(plot, frame, tooltipSize());
    painter->setPen(QPen(m_tooltipBorderColor, 1));
    painter->setBrush(m_surfaceColor);
    painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter->setBrush(Qt::NoBrush);

    QList<TouchedSpot> spots;
    for (qsizetype s = 0; s < frame.values.size(); ++s)
        spots.append({int(s), m_touched, m_to.values[s][m_touched]});
    const double inner = box.width() - 2 * kTooltipPadding;
    double y = box.top() + kTooltipPadding - 3;
    for (const TooltipItem& item : tooltipItems(spots, m_model->series(), m_model->windowedLabels())) {
        if (!item.header.isEmpty()) {
            const QFontMetricsF metrics(headerFont);
            painter->setFont(headerFont);
            painter->setPen(m_tooltipHeaderColor);
            painter->drawText(QRectF(box.left(), y, box.width(), metrics.height()), Qt::AlignHCenter,
                              item.header.trimmed());
            y += metrics.height();
        }
        const QFontMetricsF amountMetrics(amountFont);
        const QFontMetricsF nameMetrics(nameFont);
        const QString name = item.seriesName.isEmpty() ? QString() : QStringLiteral("  ") + item.seriesName;
        const double amountWidth = std::min(amountMetrics.horizontalAdvance(item.amount), inner);
        const double nameWidth = std::min(nameMetrics.horizontalAdvance(name), inner - amountWidth);
        double x = box.left() + (box.width() - amountWidth - nameWidth) / 2;
        painter->setFont(amountFont);
        painter->setPen(QColor::fromRgba(item.color));
        painter->drawText(QRectF(x, y, amountWidth, amountMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          amountMetrics.elidedText(item.amount, Qt::ElideRight, amountWidth));
        if (!name.isEmpty()) {
            x += amountWidth;
            painter->setFont(nameFont);
            painter->setPen(m_labelColor);
            painter->drawText(QRectF(x, y, nameWidth, amountMetrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              nameMetrics.elidedText(name, Qt::ElideRight, nameWidth));
        }
        y += amountMetrics.height();
    }
}

void LineChart::touch(int index)
{
    const int count = m_to.values.isEmpty() ? 0 : int(m_to.values.first().size());
    const int next = index >= 0 && index < count ? index : -1;
    if (next == m_touched)
        return;
    m_touched = next;
    Q_EMIT touchedChanged();
    update();
}

void LineChart::touchAt(double x)
{
    const int count = m_to.values.isEmpty() ? 0 : int(m_to.values.first().size());
    if (!m_interactive || count == 0)
        return;
    const Plot plot = plotArea();
    int nearest = -1;
    double distance = kTouchThreshold;
    const auto [first, last] = monthsInSight(plot, count, 1);
    for (int i = first; i <= last; ++i) {
        const double gap = std::abs(toPixel(plot, m_to.bounds, i, 0, count).x() - originX() - x);
        if (gap <= distance) {
            distance = gap;
            nearest = i;
        }
    }
    touch(nearest);
}

void LineChart::hoverEnterEvent(QHoverEvent* event)
{
    hoverMoveEvent(event);
}

void LineChart::hoverMoveEvent(QHoverEvent* event)
{
    touchAt(event->position().x());
}

void LineChart::hoverLeaveEvent(QHoverEvent* event)
{
    Q_UNUSED(event)
    touch(-1);
}

void LineChart::mousePressEvent(QMouseEvent* event)
{
    if (!m_interactive) {
        event->ignore();
        return;
    }
    touchAt(event->position().x());
    // Leaves the drag to a scrolling parent.
    event->ignore();
}

void LineChart::mouseMoveEvent(QMouseEvent* event)
{
    touchAt(event->position().x());
    event->ignore();
}

} // namespace aurelo
