/*
 * Builds the view model of one entry list page, for net worth, income or expense. rebuild reads
 * the shown month's items from the store and turns each into a card. It sums per-type totals over
 * all of the month's cards and keeps only the cards that pass the type, category, emergency-fund
 * and goal filters. The filter selections and the per-card states (m_cards) live here; each toggle
 * changes a selection and then calls rebuild. rebuild refills the card model, drops the states of
 * cards no longer shown and emits its signals. The chips and texts are then read from the cached
 * m_view.
 */
#include "transaction_page.h"

#include "app_constants.h"
#include "filter_bar.h"
#include "formatters.h"
#include "numbers.h"
#include "quick_add.h"

#include <QSet>

#include <algorithm>

namespace aurelo {
namespace {

using namespace entrykeys;

template <typename List> QList<EntryRecord> recordsOf(const List& items)
{
    QList<EntryRecord> records;
    records.reserve(items.size());
    for (const auto& item : items)
        records.append(entryRecordOf(item));
    return records;
}

// Each item is read as a NetWorthItem and given the goals, so this overload serves only net worth
// lists.
template <typename List> QList<EntryRecord> recordsOf(const List& items, const QList<Goal>& goals)
{
    QList<EntryRecord> records;
    records.reserve(items.size());
    for (const NetWorthItem& item : items)
        records.append(entryRecordOf(item, goals));
    return records;
}

} // namespace

// Unlike the other constructor, this one neither sets a page type nor attaches a state.
TransactionPage::TransactionPage(QObject* parent) : StateClient(parent) {}

TransactionPage::TransactionPage(AppState* state, TransactionType pageType, QObject* parent)
    : StateClient(parent), m_pageType(pageType), m_hasPageType(true)
{
    setState(state);
}

// Shown again: as a page opened anew.
void TransactionPage::shownAgain()
{
    // All selections and card states are reset, so every card starts folded and unfiltered.
    m_selTypes.clear();
    m_selCats.clear();
    m_selGoalIds.clear();
    m_efOnly = false;
    m_cards.clear();
    // Clearing the flag first lets a filter newly left by another page apply on this showing.
    m_pendingTaken = false;
    takePendingFilter();
    markStale();
    Q_EMIT cardStatesChanged();
}

QString TransactionPage::pageKey() const
{
    return m_hasPageType ? transactionTypeKey(m_pageType) : QString();
}

void TransactionPage::setPageKey(const QString& key)
{
    const auto pageType = transactionTypeOf(key);
    // An unknown key, or the type already set, changes nothing. For example, setting "income"
    // twice rebuilds only once.
    if (!pageType || (m_hasPageType && *pageType == m_pageType))
        return;
    m_pageType = *pageType;
    m_hasPageType = true;
    // Takes a pending filter only if none was taken yet, so switching kinds does not take a second
    // kind's pending filter.
    takePendingFilter();
    rebuild();
}

// The page opens with the filter another page left for it, once; the store
// forgets it at the same time, so reopening the page shows it unfiltered.
void TransactionPage::takePendingFilter()
{
    // Until both a state and a page type are set, the pending filter stays in the store to be
    // taken later.
    if (m_pendingTaken || !state() || !m_hasPageType)
        return;
    m_pendingTaken = true;
    switch (m_pageType) {
    case TransactionType::networth: {
        const auto [category, type] = state()->consumePendingNwFilter();
        // Toggling into an empty list gives a one-value selection, which replaces whatever was
        // selected before.
        if (type)
            m_selTypes = toggledFilter({}, *type);
        if (category)
            m_selCats = toggledFilter({}, *category);
        break;
    }
    case TransactionType::income:
        if (const auto category = state()->consumePendingIncFilter())
            m_selCats = toggledFilter({}, *category);
        break;
    case TransactionType::expense:
        if (const auto category = state()->consumePendingExpFilter())
            m_selCats = toggledFilter({}, *category);
        break;
    }
}

QStringList TransactionPage::typeOptions() const
{
    return typesFor(m_pageType);
}

Argb TransactionPage::accent() const
{
    // Without a state, the page falls back to the default accent.
    return state() ? state()->tweaks().accentColor : kDefaultAccentColor;
}

QString TransactionPage::accentColor() const
{
    return argbName(accent());
}

QStringList TransactionPage::formCategories() const
{
    return state() && m_hasPageType ? entryFormCategories(*state(), m_pageType) : QStringList();
}

QVariantList TransactionPage::formGoals() const
{
    return state() && m_hasPageType ? entryFormGoals(*state(), m_pageType) : QVariantList();
}

QList<EntryRecord> TransactionPage::allRecords() const
{
    if (!state())
        return {};
    switch (m_pageType) {
    case TransactionType::networth:
        return recordsOf(state()->nwItems(), state()->goals());
    case TransactionType::income:
        return recordsOf(state()->incItems());
    case TransactionType::expense:
        return recordsOf(state()->expItems());
    }
    return {};
}

QList<EntryRecord> TransactionPage::monthRecords() const
{
    if (!state())
        return {};
    switch (m_pageType) {
    case TransactionType::networth:
        return recordsOf(state()->curNwItems(), state()->goals());
    case TransactionType::income:
        return recordsOf(state()->curIncItems());
    case TransactionType::expense:
        return recordsOf(state()->curExpItems());
    }
    return {};
}

QStringList TransactionPage::allCategories() const
{
    // Dereferences state() without checking it, so callers must check it first, as rebuild does.
    switch (m_pageType) {
    case TransactionType::networth:
        return state()->nwItems().categories(true);
    case TransactionType::income:
        return state()->incItems().categories(true);
    case TransactionType::expense:
        return state()->expItems().categories(true);
    }
    return {};
}

QHash<QString, int> TransactionPage::allCategoryUses() const
{
    // Like allCategories, this needs a state to be attached.
    switch (m_pageType) {
    case TransactionType::networth:
        return categoryUses(state()->nwItems());
    case TransactionType::income:
        return categoryUses(state()->incItems());
    case TransactionType::expense:
        return categoryUses(state()->expItems());
    }
    return {};
}

bool TransactionPage::passes(const EntryCard& card) const
{
    // Each non-empty selection must match, and an empty one lets every card through. The filters
    // combine, so types {Asset} with categories {Cash} keep only Asset cards in Cash.
    if (!m_selTypes.isEmpty() && !m_selTypes.contains(card.entry.type))
        return false;
    if (!m_selCats.isEmpty() && !m_selCats.contains(card.entry.category))
        return false;
    if (m_efOnly && !card.entry.isEmergencyFund)
        return false;
    // While goals are selected, a card with no linked goal never passes.
    if (!m_selGoalIds.isEmpty() && (!card.link.goalId || !m_selGoalIds.contains(*card.link.goalId)))
        return false;
    return true;
}

void TransactionPage::rebuild()
{
    View view;
    if (state() && m_hasPageType) {
        // Every month's categories, so a chip stays put while months are stepped.
        view.filterCategories = allCategories();
        view.categoryUses = allCategoryUses();

        if (m_pageType == TransactionType::networth) {
            // Only goals that have an entry in the link counts get a tag chip, in the order of
            // state()->goals().
            const auto counts = state()->goalNwLinkCounts();
            for (const Goal& goal : state()->goals()) {
                if (counts.contains(goal.id))
                    view.tagGoals.append(goal);
            }
        }

        const auto take = [this, &view](EntryCard&& card) {
            // Type totals cover every card of the month, filtered or not, and keep first-seen
            // order; only view.total follows the filters. For example, Asset 100, Asset 50 and
            // Liability 30 with Liability selected give [(Asset,150),(Liability,30)] and a total
            // of 30.
            auto it = std::find_if(view.typeTotals.begin(), view.typeTotals.end(),
                                   [&](const auto& pair) { return pair.first == card.entry.type; });
            if (it == view.typeTotals.end())
                view.typeTotals.append({card.entry.type, card.entry.amount});
            else
                it->second += card.entry.amount;
            if (passes(card)) {
                view.total += card.entry.amount;
                view.shown.append(std::move(card));
            }
        };
        const Argb accentColor = accent();
        switch (m_pageType) {
        case TransactionType::networth:
            for (const NetWorthItem& item : state()->curNwItems())
                take(entryCardOf(item, state()->goals(), accentColor));
            break;
        case TransactionType::income:
            for (const IncomeItem& item : state()->curIncItems())
                take(entryCardOf(item, accentColor));
            break;
        case TransactionType::expense:
            for (const ExpenseItem& item : state()->curExpItems())
                take(entryCardOf(item, accentColor));
            break;
        }
    }
    m_view = std::move(view);
    // Another month shares no card with the last: its cards take the rows'
    // places, unless a card is unfolded or asking, which is drawn afresh so
    // that no fold moves in the place of another entry.
    const QString month = state() ? state()->curMonth() : QString();
    // A month change counts only after a first month is known and while no card holds a state. The
    // very first rebuild, with m_cardsMonth empty, always takes setCards.
    const bool anotherMonth = !m_cardsMonth.isEmpty() && month != m_cardsMonth && m_cards.isEmpty();
    m_cardsMonth = month;
    if (anotherMonth)
        m_cardModel.replaceCards(m_view.shown);
    else
        m_cardModel.setCards(m_view.shown);

    // A card that left the list starts folded when it comes back.
    bool cardsChanged = false;
    // For example, a card unfolded and then filtered out loses its state, so it shows folded when
    // the filter is cleared.
    if (!m_cards.isEmpty()) {
        QSet<qint64> shownIds;
        for (const EntryCard& card : std::as_const(m_view.shown))
            shownIds.insert(card.entry.id);
        for (auto it = m_cards.begin(); it != m_cards.end();) {
            if (shownIds.contains(it.key())) {
                ++it;
            } else {
                it = m_cards.erase(it);
                cardsChanged = true;
            }
        }
    }
    // changed always fires; the other two signals fire only when their case happened.
    Q_EMIT changed();
    if (cardsChanged)
        Q_EMIT cardStatesChanged();
    if (anotherMonth)
        Q_EMIT cardsReplaced();
}

QList<TypeTotalData> TransactionPage::typeTotalsView() const
{
    QList<TypeTotalData> totals;
    totals.reserve(m_view.typeTotals.size());
    for (const auto& [type, sum] : m_view.typeTotals)
        totals.append({type, argbName(entryTypeColor(type, accent())), sum, formatAmount(sum)});
    return totals;
}

QList<FilterChipData> TransactionPage::typeChips() const
{
    return typeFilterChips(typeOptions(), m_selTypes, accent());
}

QList<FilterChipData> TransactionPage::categoryChips() const
{
    return categoryFilterChips(m_view.filterCategories, m_selCats, accent(), m_view.categoryUses);
}

bool TransactionPage::showFilterSeparator() const
{
    // The separator shows only when there are both type chips and category chips to divide.
    return !typeOptions().isEmpty() && !m_view.filterCategories.isEmpty();
}

bool TransactionPage::showFilterClear() const
{
    // Only type and category selections count here; tag selections are cleared by clearTags.
    return !m_selTypes.isEmpty() || !m_selCats.isEmpty();
}

FilterChipData TransactionPage::efChip() const
{
    return emergencyFundTagChip(m_efOnly);
}

QList<FilterChipData> TransactionPage::goalChips() const
{
    return goalTagChips(m_view.tagGoals, m_selGoalIds);
}

QList<EntryRecord> TransactionPage::shownRecords() const
{
    QList<EntryRecord> records;
    records.reserve(m_view.shown.size());
    for (const EntryCard& card : m_view.shown)
        records.append(entryCardRecord(card));
    return records;
}

QString TransactionPage::countText() const
{
    return QString::number(count()) + QLatin1Char(' ') + entriesWord(count());
}

QString TransactionPage::totalText() const
{
    const QString label = m_pageType == TransactionType::networth ? QStringLiteral("Assets + liabilities: ")
                                                                  : QStringLiteral("Total: ");
    return label + formatAmount(m_view.total);
}

QString TransactionPage::netWorthText() const
{
    // Empty on the other pages, and when the month has no entries.
    if (m_pageType != TransactionType::networth || m_view.typeTotals.isEmpty())
        return {};
    double netWorth = 0;
    // Assets add and liabilities subtract, over all of the month's entries regardless of filters,
    // and other types are ignored. For example, Asset 150 and Liability 30 give 120.
    for (const auto& [type, amount] : m_view.typeTotals) {
        if (type == QLatin1String("Asset"))
            netWorth += amount;
        else if (type == QLatin1String("Liability"))
            netWorth -= amount;
    }
    return QStringLiteral("Net worth: ") + formatAmount(netWorth);
}

QString TransactionPage::emptyMessage() const
{
    return QStringLiteral("No ") + typeKey() + QStringLiteral(" entries found");
}

QVariantMap TransactionPage::cardStatesView() const
{
    QVariantMap states;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        // The ids become string keys because a QVariantMap is keyed by strings.
        states.insert(QString::number(it.key()), QVariant::fromValue(*it));
    }
    return states;
}

void TransactionPage::toggleType(const QString& type)
{
    m_selTypes = toggledFilter(m_selTypes, type);
    rebuild();
}

void TransactionPage::toggleCategory(const QString& category)
{
    m_selCats = toggledFilter(m_selCats, category);
    rebuild();
}

void TransactionPage::clearFilters()
{
    // Walks copies because each toggledFilter call replaces the list being walked. Every copied
    // value is present, so each toggle removes it and both lists end empty.
    const QStringList types = m_selTypes;
    const QStringList categories = m_selCats;
    for (const QString& type : types)
        m_selTypes = toggledFilter(m_selTypes, type);
    for (const QString& category : categories)
        m_selCats = toggledFilter(m_selCats, category);
    rebuild();
}

void TransactionPage::toggleEf()
{
    m_efOnly = !m_efOnly;
    rebuild();
}

void TransactionPage::toggleGoal(qint64 goalId)
{
    m_selGoalIds = toggledFilter(m_selGoalIds, goalId);
    rebuild();
}

void TransactionPage::clearTags()
{
    m_efOnly = false;
    m_selGoalIds.clear();
    rebuild();
}

void TransactionPage::saveItem(const QVariantMap& result)
{
    // Always stores an edit, never a new entry, under this page's own kind.
    if (state() && m_hasPageType)
        saveEditedItem(*state(), pageKey(), result);
}

void TransactionPage::deleteItem(qint64 id)
{
    if (!state() || !m_hasPageType)
        return;
    switch (m_pageType) {
    case TransactionType::networth:
        state()->deleteNwItem(id);
        break;
    case TransactionType::income:
        state()->deleteIncItem(id);
        break;
    case TransactionType::expense:
        state()->deleteExpItem(id);
        break;
    }
}

void TransactionPage::setCardState(qint64 id, EntryCardState state)
{
    // A default state is removed rather than stored, so m_cards holds only cards that differ from
    // the default. That is why rebuild treats an empty m_cards as "nothing unfolded or asking".
    if (state == EntryCardState{})
        m_cards.remove(id);
    else
        m_cards.insert(id, state);
    Q_EMIT cardStatesChanged();
}

void TransactionPage::tapCard(qint64 id)
{
    // value() gives a default state for an id with no entry, so the first tap starts from the
    // default.
    setCardState(id, entryCardTapped(m_cards.value(id)));
}

void TransactionPage::askDelete(qint64 id)
{
    setCardState(id, entryCardDeleteAsked(m_cards.value(id)));
}

void TransactionPage::cancelDelete(qint64 id)
{
    setCardState(id, entryCardDeleteCancelled(m_cards.value(id)));
}

void TransactionPage::confirmDelete(qint64 id)
{
    // The state is dropped before the store deletes the item, so the removed id leaves no state
    // behind.
    m_cards.remove(id);
    deleteItem(id);
    Q_EMIT cardStatesChanged();
}

} // namespace aurelo
