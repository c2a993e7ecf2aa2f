// The asset allocation card: each asset category's actual share of the month
// beside its planned share, and the in-place editor of the planned shares.
#pragma once

#include "chart_data.h"
#include "state_client.h"

#include <QStringList>
#include <QVariantList>

#include <optional>

namespace aurelo {

// A planned share as shown: up to two decimals, halves away from zero ("4.17", "25").
QString plannedPctText(double value);
// Whole-number shares of `values` that add up to exactly 100 (largest
// remainder: each share rounded down, the points left over going to the
// largest remainders, the earlier value first on a tie). All zeros when the
// values add up to nothing.
QList<int> largestRemainderShares(const QList<double>& values);

class AllocationEditor : public StateClient {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ itemsVariant NOTIFY changed FINAL)
    Q_PROPERTY(double total READ total NOTIFY changed FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)
    // Per item: label, color, highlightColor, valueText, shareText, plannedText
    // (with "%"), fieldText, hasField, invalid.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    Q_PROPERTY(bool editing READ editing NOTIFY changed FINAL)
    // The hovered row and slice; -1 for none.
    Q_PROPERTY(int hovered READ hoveredIndex WRITE setHoveredIndex NOTIFY changed FINAL)
    Q_PROPERTY(QString editingSumText READ editingSumText NOTIFY changed FINAL)
    Q_PROPERTY(QString editingSumColor READ editingSumColor NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ cardTitle CONSTANT FINAL)
    Q_PROPERTY(QString emptyText READ emptyMessage CONSTANT FINAL)
    Q_PROPERTY(QString centerLabel READ holeCaption CONSTANT FINAL)

public:
    using StateClient::StateClient;

    static inline const QString kTitle = QStringLiteral("Asset Allocation");
    static inline const QString kEmptyText = QStringLiteral("No assets recorded");
    static inline const QString kCenterLabel = QStringLiteral("Assets");

    [[nodiscard]] static QString cardTitle() { return kTitle; }
    [[nodiscard]] static QString emptyMessage() { return kEmptyText; }
    [[nodiscard]] static QString holeCaption() { return kCenterLabel; }

    [[nodiscard]] const QList<DonutChartData>& items() const { return m_items; }
    [[nodiscard]] QVariantList itemsVariant() const { return toVariantList(m_items); }
    [[nodiscard]] double total() const { return m_total; }
    [[nodiscard]] QString totalText() const;
    [[nodiscard]] bool isEmpty() const { return m_items.isEmpty(); }
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] bool editing() const { return m_editing; }
    [[nodiscard]] int hoveredIndex() const { return m_hovered.value_or(-1); }
    void setHoveredIndex(int index);
    [[nodiscard]] const QStringList& invalid() const { return m_invalid; }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }

    // The stored plan of a category, else its actual share as a whole percent
    // (the actual shares of all the month's categories, made to add up to 100
    // by largest remainders).
    Q_INVOKABLE double lastValue(const QString& category) const;
    // The value a field stands for: an untouched field the plan behind its
    // rounded text, an edited one the number typed; absent when it is none.
    [[nodiscard]] std::optional<double> fieldValue(const QString& category) const;
    // The text in a category's field; empty when it has none.
    Q_INVOKABLE QString fieldText(const QString& category) const;
    [[nodiscard]] bool hasField(const QString& category) const;
    [[nodiscard]] double editingSum() const;
    [[nodiscard]] QString editingSumText() const;
    [[nodiscard]] QString editingSumColor() const;

    Q_INVOKABLE void startEditing();
    // A keystroke in a category's field.
    Q_INVOKABLE void setFieldText(const QString& category, const QString& text);
    // Stores every planned share when all are numbers from 0 to 100 adding up
    // to 100; otherwise marks the fields and sets the message. True when stored.
    Q_INVOKABLE bool saveAll();
    Q_INVOKABLE void cancelEditing();
    // Tapping a row: the net worth list filtered to the category's assets.
    Q_INVOKABLE void openCategory(const QString& category);

Q_SIGNALS:
    void changed();
    // The editor is done with its fields: the view takes the keyboard focus away.
    void focusReleased();

protected:
    void refresh() override;
    void shownAgain() override { cancelEditing(); }

private:
    void syncControllers(const QList<DonutChartData>& items);
    void leaveEditing();
    // Everything the card reads, as made now; notify() keeps it with the signal.
    [[nodiscard]] QVariantList shownState() const;
    void notify();
    [[nodiscard]] std::optional<double> itemValue(const QString& category) const;

    QList<DonutChartData> m_items;
    double m_total = 0;
    QList<QPair<QString, QString>> m_fields; // category to the text in its field
    std::optional<int> m_hovered;
    bool m_editing = false;
    QStringList m_invalid;
    std::optional<QString> m_error;
    bool m_notified = false;
    QVariantList m_shown; // shownState() when it last notified
};

} // namespace aurelo
