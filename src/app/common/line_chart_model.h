// The month-trend line chart with its range buttons: the shown months, the
// axis range, the titles and tooltips, and the curves to paint.
#pragma once

#include "line_chart_math.h"

#include <QObject>
#include <QVariantList>

namespace aurelo {

class LineChartModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList series READ seriesVariant WRITE setSeries NOTIFY dataChanged FINAL)
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY dataChanged FINAL)
    Q_PROPERTY(QStringList rangeLabels READ rangeLabels CONSTANT FINAL)
    // Index into rangeLabels; a new chart starts at "1Y".
    Q_PROPERTY(int range READ rangeIndex WRITE setRangeIndex NOTIFY dataChanged FINAL)
    Q_PROPERTY(QStringList windowedLabels READ windowedLabels NOTIFY dataChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY dataChanged FINAL)
    // "6M" shows one fixed chart; the longer ranges scroll.
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY dataChanged FINAL)
    Q_PROPERTY(double maxY READ maxY NOTIFY dataChanged FINAL)
    Q_PROPERTY(double minY READ minY NOTIFY dataChanged FINAL)
    Q_PROPERTY(int labelStep READ labelStep NOTIFY dataChanged FINAL)
    // Width of the scrolling chart: 46 pixels per month.
    Q_PROPERTY(double scrollWidth READ scrollWidth NOTIFY dataChanged FINAL)
    Q_PROPERTY(QVariantList axisValues READ axisValuesVariant NOTIFY dataChanged FINAL)
    // Per series: name, color, areaTopColor, areaBottomColor, values (one per
    // windowed month) and segments (x0, y0, c1x, c1y, c2x, c2y, x1, y1 in data units).
    Q_PROPERTY(QVariantList plot READ plot NOTIFY dataChanged FINAL)
    // The shown months in words, for a screen reader: each series from its
    // first to its last month; empty without data.
    Q_PROPERTY(QString summary READ summary NOTIFY dataChanged FINAL)
    // Every shown month of every series in words ("Income: Jan 2026 ₹1,000,
    // Feb 2026 ₹1,200; Expenses: …"), for a screen reader that reads it all.
    Q_PROPERTY(QString description READ description NOTIFY dataChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] const QList<LineSeriesData>& series() const { return m_series; }
    void setSeries(const QList<LineSeriesData>& series);
    [[nodiscard]] QVariantList seriesVariant() const { return toVariantList(m_series); }
    void setSeries(const QVariantList& series) { setSeries(seriesFromVariant(series)); }
    [[nodiscard]] QStringList labels() const { return m_labels; }
    void setLabels(const QStringList& labels);
    [[nodiscard]] static QStringList rangeLabels();
    [[nodiscard]] ChartRange range() const { return m_range; }
    void setRange(ChartRange range);
    [[nodiscard]] int rangeIndex() const { return int(m_range); }
    void setRangeIndex(int index);

    [[nodiscard]] QStringList windowedLabels() const { return m_windowed; }
    [[nodiscard]] bool isEmpty() const { return m_windowed.isEmpty(); }
    [[nodiscard]] bool scrolls() const { return m_range != ChartRange::m6; }
    [[nodiscard]] YBounds bounds() const { return m_bounds; }
    [[nodiscard]] double maxY() const { return bounds().maxY; }
    [[nodiscard]] double minY() const { return bounds().minY; }
    [[nodiscard]] int labelStep() const { return aurelo::labelStep(windowedLabels().size()); }
    [[nodiscard]] double scrollWidth() const;
    [[nodiscard]] QVariantList axisValuesVariant() const;
    [[nodiscard]] QVariantList plot() const;
    [[nodiscard]] QString summary() const;
    [[nodiscard]] QString description() const;

    Q_INVOKABLE QString bottomTitle(double x) const;
    Q_INVOKABLE QString leftTitle(double value) const;
    // Touched points as maps of series, x and y; items with header, amount,
    // color, seriesName and text.
    Q_INVOKABLE QVariantList tooltip(const QVariantList& spots) const;

Q_SIGNALS:
    void dataChanged();

private:
    // Works out the shown months and the bounds once per change, for the many properties that read them.
    void update();

    QList<LineSeriesData> m_series;
    QStringList m_labels;
    ChartRange m_range = ChartRange::y1;
    QStringList m_windowed;
    YBounds m_bounds = yBounds({}, {});
};

} // namespace aurelo
