// The category donut as a painted item: stroked arcs with gaps, the shown
// slice pulled out, and the pointer reported as the slice under it. The texts
// in the hole are the view's; this item hands them over ready to show.
#pragma once

#include "donut_model.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class DonutChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY changed FINAL)
    Q_PROPERTY(QString centerLabel READ centerLabel WRITE setCenterLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString centerValue READ centerValue WRITE setCenterValue NOTIFY changed FINAL)
    // Set by the owner, -1 for none; wins over the pointer.
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY changed FINAL)
    Q_PROPERTY(int hovered READ hovered NOTIFY changed FINAL)
    Q_PROPERTY(int shownIndex READ shownIndex NOTIFY changed FINAL)
    Q_PROPERTY(bool hasData READ hasData NOTIFY changed FINAL)
    Q_PROPERTY(QString noDataText READ noDataText CONSTANT FINAL)
    Q_PROPERTY(QString caption READ caption NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed FINAL)

public:
    explicit DonutChart(QQuickItem* parent = nullptr);

    [[nodiscard]] QVariantList items() const { return m_model.itemsVariant(); }
    void setItems(const QVariantList& items) { m_model.setItems(items); }
    [[nodiscard]] QString centerLabel() const { return m_model.centerLabel(); }
    void setCenterLabel(const QString& label) { m_model.setCenterLabel(label); }
    [[nodiscard]] QString centerValue() const { return m_model.centerValue(); }
    void setCenterValue(const QString& value) { m_model.setCenterValue(value); }
    [[nodiscard]] int highlighted() const { return m_model.highlightedIndex(); }
    void setHighlighted(int index) { m_model.setHighlightedIndex(index); }
    [[nodiscard]] int hovered() const { return m_model.hoveredIndex(); }
    [[nodiscard]] int shownIndex() const { return m_model.shownIndexValue(); }
    [[nodiscard]] bool hasData() const { return m_model.hasData(); }
    [[nodiscard]] static QString noDataText() { return DonutModel::noDataText(); }
    [[nodiscard]] QString caption() const { return m_model.caption(); }
    [[nodiscard]] QString amountText() const { return m_model.amountText(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();
    // The slice under the pointer changed; -1 for none.
    void hoverChanged(int index);

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    DonutModel m_model;
};

} // namespace aurelo
