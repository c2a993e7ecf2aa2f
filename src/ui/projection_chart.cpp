#include "projection_chart.h"

#include "icon_font.h"
#include "line_chart_math.h"

#include <QFontMetricsF>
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
constexpr int kBandAlpha = 40;
// A year title every this many pixels at least.
constexpr double kYearTitleRoom = 48;

QFont chartFont(int pixelSize)
{
    QFont font = textFont();
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

ProjectionChart::ProjectionChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &ProjectionChart::styleChanged, this, [this] { update(); });
}

void ProjectionChart::setPage(PlanPage* page)
{
    if (m_page == page)
        return;
    QObject::disconnect(m_connection);
    m_page = page;
    if (page)
        m_connection = connect(page, &PlanPage::changed, this, [this] { update(); });
    update();
    Q_EMIT pageChanged();
}

void ProjectionChart::paint(QPainter* painter)
{
    if (!m_page || !m_page->hasProjection())
        return;
    const PlanChart& chart = m_page->chart();
    const qsizetype count = chart.months.size();
    if (count < 2 || !(chart.maxY > chart.minY))
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF area(kLeftTitleSpace, kTopSpace, std::max(1.0, width() - kLeftTitleSpace - 8),
                      std::max(1.0, height() - kTopSpace - kBottomTitleSpace));
    const auto x = [&](qsizetype i) { return area.left() + area.width() * double(i) / double(count - 1); };
    const auto y = [&](double v) {
        return area.bottom() - area.height() * (v - chart.minY) / (chart.maxY - chart.minY);
    };

    painter->setFont(chartFont(10));
    for (const double value : chart.axis) {
        const double at = std::round(y(value)) + 0.5;
        painter->setPen(QPen(m_gridColor, 1));
        painter->drawLine(QPointF(area.left(), at), QPointF(area.right(), at));
        const QString title = leftTitle(value, chart.minY, chart.maxY);
        if (title.isEmpty())
            continue;
        const double room = area.left() - kLeftTitleGap;
        QFont font = chartFont(10);
        const double wide = QFontMetricsF(font).horizontalAdvance(title);
        if (wide > room && room > 0)
            font.setPixelSize(std::max(7, int(10 * room / wide)));
        painter->setFont(font);
        painter->setPen(m_titleColor);
        painter->drawText(QRectF(0, at - 8, room, 16), Qt::AlignRight | Qt::AlignVCenter, title);
    }

    // Years along the bottom, as many as fit.
    painter->setFont(chartFont(10));
    painter->setPen(m_titleColor);
    const double perYear = area.width() * 12 / double(count - 1);
    int step = 1;
    for (const int s : {1, 2, 5, 10, 20})
        if ((step = s) * perYear >= kYearTitleRoom)
            break;
    for (qsizetype i = 0; i < count; ++i) {
        const QString& month = chart.months[i];
        if (!month.endsWith(QLatin1String("-01")) || month.first(4).toInt() % step != 0)
            continue;
        painter->drawText(QRectF(x(i) - 24, area.bottom() + 6, 48, 16), Qt::AlignHCenter | Qt::AlignTop,
                          month.first(4));
    }

    // The band: the higher returns' line out and the lower's back.
    QPainterPath band;
    bool started = false;
    for (qsizetype i = chart.startIndex; i < count; ++i) {
        const QPointF p(x(i), y(chart.high[i]));
        started ? band.lineTo(p) : band.moveTo(p);
        started = true;
    }
    for (qsizetype i = count - 1; i >= chart.startIndex; --i)
        band.lineTo(QPointF(x(i), y(chart.low[i])));
    band.closeSubpath();
    QColor fill = m_lineColor;
    fill.setAlpha(kBandAlpha);
    painter->fillPath(band, fill);

    // The trend through the months that hold net worth, then the projection dashed.
    QPainterPath trend;
    started = false;
    for (qsizetype i = 0; i <= chart.startIndex; ++i) {
        if (std::isnan(chart.history[i]))
            continue;
        const QPointF p(x(i), y(chart.history[i]));
        started ? trend.lineTo(p) : trend.moveTo(p);
        started = true;
    }
    QPen solid(m_lineColor, 2);
    solid.setCapStyle(Qt::RoundCap);
    solid.setJoinStyle(Qt::RoundJoin);
    painter->strokePath(trend, solid);

    QPainterPath ahead(QPointF(x(chart.startIndex), y(chart.projection[chart.startIndex])));
    for (qsizetype i = chart.startIndex + 1; i < count; ++i)
        ahead.lineTo(QPointF(x(i), y(chart.projection[i])));
    QPen dashed(m_lineColor, 2, Qt::DashLine);
    dashed.setCapStyle(Qt::FlatCap);
    painter->strokePath(ahead, dashed);
    painter->setBrush(m_lineColor);
    painter->setPen(Qt::NoPen);
    painter->drawEllipse(QPointF(x(chart.startIndex), y(chart.projection[chart.startIndex])), 3.5, 3.5);
}

} // namespace aurelo
