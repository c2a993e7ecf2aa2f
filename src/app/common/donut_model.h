// The category donut's state: the slice under the pointer, the slice shown
// (the owner's highlight wins), the texts in the hole and the arcs to paint.
#pragma once

#include "chart_data.h"

#include <QObject>
#include <QVariantList>

#include <optional>

namespace aurelo {

class DonutModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ itemsVariant WRITE setItems NOTIFY itemsChanged FINAL)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QString centerLabel READ centerLabel WRITE setCenterLabel NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QString centerValue READ centerValue WRITE setCenterValue NOTIFY itemsChanged FINAL)
    // -1 for none.
    Q_PROPERTY(int highlighted READ highlightedIndex WRITE setHighlightedIndex NOTIFY itemsChanged FINAL)
    Q_PROPERTY(int hovered READ hoveredIndex NOTIFY itemsChanged FINAL)
    Q_PROPERTY(bool hasData READ hasData NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QString noDataText READ noDataText CONSTANT FINAL)
    Q_PROPERTY(int shownIndex READ shownIndexValue NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QString caption READ caption NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY itemsChanged FINAL)
    // Per slice: index, color, startAngle, sweepAngle (radians, painter terms),
    // centerX, centerY, radius, strokeWidth, highlighted.
    Q_PROPERTY(QVariantList arcs READ arcs NOTIFY itemsChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] const QList<DonutChartData>& items() const { return m_items; }
    void setItems(const QList<DonutChartData>& items);
    [[nodiscard]] QVariantList itemsVariant() const { return toVariantList(m_items); }
    void setItems(const QVariantList& items) { setItems(donutItemsFromVariant(items)); }
    [[nodiscard]] double size() const { return m_size; }
    void setSize(double size);
    [[nodiscard]] QString centerLabel() const { return m_centerLabel; }
    void setCenterLabel(const QString& label);
    [[nodiscard]] QString centerValue() const { return m_centerValue; }
    void setCenterValue(const QString& value);
    [[nodiscard]] std::optional<int> highlighted() const { return m_highlighted; }
    void setHighlighted(std::optional<int> index);
    [[nodiscard]] int highlightedIndex() const { return m_highlighted.value_or(-1); }
    void setHighlightedIndex(int index)
    {
        setHighlighted(index < 0 ? std::nullopt : std::optional<int>(index));
    }
    [[nodiscard]] std::optional<int> hovered() const { return m_hovered; }
    [[nodiscard]] int hoveredIndex() const { return m_hovered.value_or(-1); }

    [[nodiscard]] bool hasData() const;
    [[nodiscard]] static QString noDataText() { return QStringLiteral("No data"); }
    [[nodiscard]] std::optional<int> shownIndex() const;
    [[nodiscard]] int shownIndexValue() const { return shownIndex().value_or(-1); }
    [[nodiscard]] QString caption() const;
    [[nodiscard]] QString amountText() const;
    [[nodiscard]] QVariantList arcs() const;

    // The pointer moved to (x, y) inside the square canvas.
    Q_INVOKABLE void pointerMoved(double x, double y);
    // The pointer left the canvas.
    Q_INVOKABLE void pointerExited();

Q_SIGNALS:
    void itemsChanged();
    // The slice under the pointer changed; -1 for none.
    void hoverChanged(int index);

private:
    void setHovered(std::optional<int> index);
    [[nodiscard]] QList<double> values() const;

    QList<DonutChartData> m_items;
    double m_size = 160;
    QString m_centerLabel;
    QString m_centerValue;
    std::optional<int> m_highlighted;
    std::optional<int> m_hovered;
};

} // namespace aurelo
