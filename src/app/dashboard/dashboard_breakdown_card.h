// A breakdown card of the dashboard (income, expense or liability categories
// of the month): its texts, its groups, the highlight its donut and ranked
// list share, and the jump to the filtered entry list.
#pragma once

#include "chart_data.h"
#include "state_client.h"

#include <QVariantList>

#include <optional>

namespace aurelo {

class BreakdownCardModel : public StateClient {
    Q_OBJECT
    // "income", "expense" or "liability".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    Q_PROPERTY(QString centerLabel READ centerLabel NOTIFY changed FINAL)
    // The liability card has no add button.
    Q_PROPERTY(bool hasAdd READ hasAdd NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList items READ itemsVariant NOTIFY changed FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed FINAL)
    // The highlighted slice and row; -1 for none.
    Q_PROPERTY(int highlighted READ highlightedIndex WRITE setHighlightedIndex NOTIFY changed FINAL)

public:
    using StateClient::StateClient;

    [[nodiscard]] QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] QString centerLabel() const;
    [[nodiscard]] bool hasAdd() const { return m_kind != QLatin1String("liability"); }
    [[nodiscard]] const QList<DonutChartData>& items() const { return m_items; }
    [[nodiscard]] QVariantList itemsVariant() const { return toVariantList(m_items); }
    [[nodiscard]] bool isEmpty() const { return m_items.isEmpty(); }
    [[nodiscard]] QString totalText() const;
    [[nodiscard]] int highlightedIndex() const { return m_highlighted.value_or(-1); }
    void setHighlightedIndex(int index);

    // A row tapped: the entry list of the card's kind, filtered to the category.
    Q_INVOKABLE void select(const QString& category);

Q_SIGNALS:
    void changed();

protected:
    void refresh() override;

private:
    QString m_kind = QStringLiteral("income");
    QList<DonutChartData> m_items;
    double m_total = 0;
    std::optional<int> m_highlighted;
    // What the card showed when it last notified.
    bool m_notified = false;
    QVariantList m_shownItems;
    QString m_shownTotal;
    std::optional<int> m_shownHighlight;
};

} // namespace aurelo
