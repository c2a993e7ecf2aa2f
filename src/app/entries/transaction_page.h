// The list page of one kind of entries (net worth, income or expense) for the
// selected month: its filters, totals, cards and the edit and delete actions.
// Its filter and card state last while the page is shown: when the page is
// shown again (`active` back to true) it starts afresh, unfiltered or with the
// filter another page left for it. While hidden it recomputes nothing.
#pragma once

#include "app_state.h"
#include "entry_card.h"
#include "entry_record.h"
#include "filter_bar.h"
#include "state_client.h"

#include <QHash>

namespace aurelo {

// The month's total of one type, for its card at the top of the page.
struct TypeTotalData {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type CONSTANT FINAL)
    Q_PROPERTY(QString color MEMBER color CONSTANT FINAL)
    Q_PROPERTY(double amount MEMBER amount CONSTANT FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT FINAL)

public:
    QString type;
    QString color;
    double amount = 0;
    QString amountText;

    bool operator==(const TypeTotalData&) const = default;
};

class TransactionPage : public StateClient {
    Q_OBJECT
    // "networth", "income" or "expense".
    Q_PROPERTY(QString pageKey READ pageKey WRITE setPageKey NOTIFY changed FINAL)

    Q_PROPERTY(QStringList typeOptions READ typeOptions NOTIFY changed FINAL)
    Q_PROPERTY(QString accentColor READ accentColor NOTIFY changed FINAL)

    // The kind the entry form is opened with for an edit.
    Q_PROPERTY(QString formKind READ typeKey NOTIFY changed FINAL)

    // One card per type present in the month.
    Q_PROPERTY(QList<aurelo::TypeTotalData> typeTotals READ typeTotalsView NOTIFY changed FINAL)

    Q_PROPERTY(QStringList filterCategories READ filterCategories NOTIFY changed FINAL)
    Q_PROPERTY(QStringList selectedTypes READ selectedTypes NOTIFY changed FINAL)
    Q_PROPERTY(QStringList selectedCategories READ selectedCategories NOTIFY changed FINAL)
    Q_PROPERTY(QList<aurelo::FilterChipData> typeChips READ typeChips NOTIFY changed FINAL)
    Q_PROPERTY(QList<aurelo::FilterChipData> categoryChips READ categoryChips NOTIFY changed FINAL)
    Q_PROPERTY(bool showFilterSeparator READ showFilterSeparator NOTIFY changed FINAL)
    Q_PROPERTY(bool showFilterClear READ showFilterClear NOTIFY changed FINAL)

    Q_PROPERTY(bool showTagBar READ showTagBar NOTIFY changed FINAL)
    Q_PROPERTY(aurelo::FilterChipData efChip READ efChip NOTIFY changed FINAL)
    Q_PROPERTY(QList<aurelo::FilterChipData> goalChips READ goalChips NOTIFY changed FINAL)
    Q_PROPERTY(bool showGoalSeparator READ showGoalSeparator NOTIFY changed FINAL)
    Q_PROPERTY(bool showTagClear READ showTagClear NOTIFY changed FINAL)

    // The shown cards as a model for a list view; it changes row by row.
    Q_PROPERTY(QAbstractItemModel* cardModel READ cardModel CONSTANT FINAL)
    Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY changed FINAL)
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    Q_PROPERTY(double total READ total NOTIFY changed FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    // "Total: ₹1,650"; on the net worth page "Assets + liabilities: …", since
    // that total adds what is owed to what is owned.
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed FINAL)
    // The net worth page only: "Net worth: …", the month's assets less its liabilities, unfiltered.
    Q_PROPERTY(QString netWorthText READ netWorthText NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed FINAL)

    // Entry id (as text) to its EntryCardState; only unfolded cards are listed.
    Q_PROPERTY(QVariantMap cardStates READ cardStatesView NOTIFY cardStatesChanged FINAL)

public:
    explicit TransactionPage(QObject* parent = nullptr);
    TransactionPage(AppState* state, TransactionType pageType, QObject* parent = nullptr);

    [[nodiscard]] QString pageKey() const;
    void setPageKey(const QString& key);

    [[nodiscard]] QString typeKey() const { return pageKey(); }
    [[nodiscard]] QStringList typeOptions() const;
    [[nodiscard]] QString accentColor() const;
    // The categories and goals the entry form offers for an edit.
    [[nodiscard]] QStringList formCategories() const;
    [[nodiscard]] QVariantList formGoals() const;

    // Entry records of every month and of the selected month, in stored order.
    [[nodiscard]] QList<EntryRecord> allRecords() const;
    [[nodiscard]] QList<EntryRecord> monthRecords() const;
    // The shown entries, in the order of their cards.
    [[nodiscard]] QList<EntryRecord> shownRecords() const;
    [[nodiscard]] const QList<Goal>& tagGoals() const { return m_view.tagGoals; }
    // Sum per type over the whole month, in the order the types first occur.
    [[nodiscard]] const QList<QPair<QString, double>>& typeTotals() const { return m_view.typeTotals; }
    [[nodiscard]] QList<TypeTotalData> typeTotalsView() const;

    [[nodiscard]] QStringList filterCategories() const { return m_view.filterCategories; }
    [[nodiscard]] QStringList selectedTypes() const { return m_selTypes; }
    [[nodiscard]] QStringList selectedCategories() const { return m_selCats; }
    [[nodiscard]] QList<FilterChipData> typeChips() const;
    [[nodiscard]] QList<FilterChipData> categoryChips() const;
    [[nodiscard]] bool showFilterSeparator() const;
    [[nodiscard]] bool showFilterClear() const;

    [[nodiscard]] bool showTagBar() const { return m_pageType == TransactionType::networth; }
    [[nodiscard]] const QList<qint64>& selectedGoalIds() const { return m_selGoalIds; }
    [[nodiscard]] FilterChipData efChip() const;
    [[nodiscard]] QList<FilterChipData> goalChips() const;
    [[nodiscard]] bool showGoalSeparator() const { return !m_view.tagGoals.isEmpty(); }
    [[nodiscard]] bool showTagClear() const { return m_efOnly || !m_selGoalIds.isEmpty(); }

    [[nodiscard]] EntryCardModel* cardModel() { return &m_cardModel; }
    [[nodiscard]] bool hasEntries() const { return !m_view.shown.isEmpty(); }
    [[nodiscard]] int count() const { return int(m_view.shown.size()); }
    [[nodiscard]] double total() const { return m_view.total; }
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QString totalText() const;
    [[nodiscard]] QString netWorthText() const;
    [[nodiscard]] QString emptyMessage() const;

    [[nodiscard]] EntryCardState cardState(qint64 id) const { return m_cards.value(id); }
    [[nodiscard]] QVariantMap cardStatesView() const;

    Q_INVOKABLE void toggleType(const QString& type);
    Q_INVOKABLE void toggleCategory(const QString& category);
    // "Clear all" of the filter box: toggles every selected value off.
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void toggleEf();
    Q_INVOKABLE void toggleGoal(qint64 goalId);
    Q_INVOKABLE void clearTags();

    // Stores the entry form's result in place of the entry with the same id.
    Q_INVOKABLE void saveItem(const QVariantMap& result);
    Q_INVOKABLE void deleteItem(qint64 id);

    Q_INVOKABLE bool isExpanded(qint64 id) const { return m_cards.value(id).expanded; }
    Q_INVOKABLE bool isConfirming(qint64 id) const { return m_cards.value(id).confirming; }
    Q_INVOKABLE void tapCard(qint64 id);
    Q_INVOKABLE void askDelete(qint64 id);
    Q_INVOKABLE void cancelDelete(qint64 id);
    // The confirming "Delete": removes the entry at once.
    Q_INVOKABLE void confirmDelete(qint64 id);

Q_SIGNALS:
    void changed();
    void cardStatesChanged();
    // Another month's cards took the places of the last month's: the list starts at its top.
    void cardsReplaced();

protected:
    void refresh() override { rebuild(); }
    void stateReplaced() override { takePendingFilter(); }
    void shownAgain() override;

private:
    struct View {
        QList<EntryCard> shown;
        QStringList filterCategories;
        QHash<QString, int> categoryUses;
        QList<Goal> tagGoals;
        QList<QPair<QString, double>> typeTotals;
        double total = 0;
    };

    void takePendingFilter();
    void rebuild();
    // The distinct categories of every month, empty text included, sorted.
    [[nodiscard]] QStringList allCategories() const;
    [[nodiscard]] QHash<QString, int> allCategoryUses() const;
    [[nodiscard]] bool passes(const EntryCard& card) const;
    [[nodiscard]] Argb accent() const;
    void setCardState(qint64 id, EntryCardState state);

    TransactionType m_pageType = TransactionType::networth;
    bool m_hasPageType = false;
    bool m_pendingTaken = false;
    QStringList m_selTypes;
    QStringList m_selCats;
    QList<qint64> m_selGoalIds;
    bool m_efOnly = false;
    View m_view;
    QHash<qint64, EntryCardState> m_cards;
    EntryCardModel m_cardModel;
    QString m_cardsMonth; // the month the cards were last taken from
};

} // namespace aurelo
