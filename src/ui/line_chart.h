// The month-trend line chart as a painted item: monotone curves over a
// gradient area, horizontal grid lines, the titles and the hover tooltip that
// the chart's rules decide. One item serves the fixed six-month chart, the
// axis column and the scrolling body of the longer ranges.
#pragma once

#include "line_chart_model.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class LineChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(aurelo::LineChartModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    // The colours it paints with, from the theme.
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QColor labelColor MEMBER m_labelColor NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QColor surfaceColor MEMBER m_surfaceColor NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QColor tooltipBorderColor MEMBER m_tooltipBorderColor NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QColor tooltipHeaderColor MEMBER m_tooltipHeaderColor NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool showLeftTitles MEMBER m_showLeftTitles NOTIFY layoutChanged FINAL)
    // Bound to the hidden-amounts switch: the titles and tooltip are painted
    // from the formatter, so a switch only needs the chart painted again.
    Q_PROPERTY(bool amountsHidden MEMBER m_amountsHidden NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool showBottomTitles MEMBER m_showBottomTitles NOTIFY layoutChanged FINAL)
    // Keeps the room of the bottom titles empty, so an axis column lines up
    // with a chart that shows them.
    Q_PROPERTY(bool reserveBottomTitles MEMBER m_reserveBottomTitles NOTIFY layoutChanged FINAL)
    // An axis column draws no lines, only the titles of the same range.
    Q_PROPERTY(bool linesVisible MEMBER m_linesVisible NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool interactive MEMBER m_interactive NOTIFY layoutChanged FINAL)
    // Milliseconds a change of the data takes to move into place; 0 jumps.
    Q_PROPERTY(int animationDuration MEMBER m_animationDuration NOTIFY layoutChanged FINAL)
    // The part of the chart a scrolling parent shows, so the tooltip stays in
    // sight; a negative width means the whole chart.
    Q_PROPERTY(double visibleX MEMBER m_visibleX NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double visibleWidth MEMBER m_visibleWidth NOTIFY layoutChanged FINAL)
    // The width of the whole chart when the item is a window onto it: the item
    // then shows (and paints) only the part from visibleX on, as wide as
    // itself, so a chart of decades costs what its part in sight costs. A
    // negative width makes the item the whole chart.
    Q_PROPERTY(double chartWidth MEMBER m_chartWidth NOTIFY chartWidthChanged FINAL)
    // The month under the pointer, -1 for none.
    Q_PROPERTY(int touchedIndex READ touchedIndex NOTIFY touchedChanged FINAL)
    // The tooltip's box in item coordinates; empty when none is shown.
    Q_PROPERTY(QRectF tooltipRect READ tooltipRect NOTIFY touchedChanged FINAL)

public:
    explicit LineChart(QQuickItem* parent = nullptr);

    [[nodiscard]] LineChartModel* model() const { return m_model; }
    void setModel(LineChartModel* model);
    [[nodiscard]] int touchedIndex() const { return m_touched; }
    [[nodiscard]] QRectF tooltipRect() const;

    // Points the pointer at month `index` as a hover would; -1 lets go.
    Q_INVOKABLE void touch(int index);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void modelChanged();
    void layoutChanged();
    // Its own signal: the scrolling view's content width follows it, and the scroll position follows that.
    void chartWidthChanged();
    void touchedChanged();

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Frame {
        QList<QList<double>> values; // per series, per windowed month
        YBounds bounds;
    };
    struct Plot {
        QRectF area;
        double inset = 0;
    };

    void takeData();
    [[nodiscard]] Frame shownFrame() const;
    [[nodiscard]] Plot plotArea() const;
    // Where the item's left edge is in the whole chart, and how wide that is.
    [[nodiscard]] double originX() const { return m_chartWidth >= 0 ? m_visibleX : 0; }
    [[nodiscard]] double fullWidth() const { return m_chartWidth >= 0 ? m_chartWidth : width(); }
    // The months from `first` to `last` that reach into the item's part of the chart.
    [[nodiscard]] std::pair<int, int> monthsInSight(const Plot& plot, int count, int margin) const;
    [[nodiscard]] QPointF toPixel(const Plot& plot, const YBounds& bounds, double x, double y,
                                  int count) const;
    void touchAt(double x);
    void paintTooltip(QPainter* painter, const Plot& plot, const Frame& frame) const;
    [[nodiscard]] QRectF tooltipBox(const Plot& plot, const Frame& frame, QSizeF size) const;
    [[nodiscard]] QSizeF tooltipSize() const;

    QPointer<LineChartModel> m_model;
    QMetaObject::Connection m_connection;
    QColor m_gridColor{0xEC, 0xEF, 0xF1};
    QColor m_labelColor{0x5B, 0x71, 0x7C};
    QColor m_surfaceColor{Qt::white};
    QColor m_tooltipBorderColor{0xCF, 0xD8, 0xDC};
    QColor m_tooltipHeaderColor{0x54, 0x6E, 0x7A};
    bool m_showLeftTitles = true;
    bool m_amountsHidden = false;
    bool m_showBottomTitles = true;
    bool m_reserveBottomTitles = false;
    bool m_linesVisible = true;
    bool m_interactive = true;
    int m_animationDuration = 0;
    double m_visibleX = 0;
    double m_visibleWidth = -1;
    double m_chartWidth = -1;
    int m_touched = -1;

    Frame m_from;
    Frame m_to;
    double m_progress = 1;
    QVariantAnimation m_animation;
};

} // namespace aurelo
