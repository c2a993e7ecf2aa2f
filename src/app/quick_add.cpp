/*
 * Routes entries from the quick-add and edit forms to the app state by page key. entryPageTypeOf
 * turns the key into a PageType, and the record is converted into a net worth, income or expense
 * item, which is then added or updated. QuickAdd follows one AppState and forwards its changed
 * signal. It answers its properties from the state's current page, so the form offers the
 * categories and goal choices of the page being shown.
 */
#include "quick_add.h"

#include "navigation.h"

namespace aurelo {

void saveQuickAddItem(AppState& state, const QString& pageKey, const EntryRecord& record)
{
    // A key with no entry page type saves nothing.
    const auto pageType = entryPageTypeOf(pageKey);
    if (!pageType)
        return;
    switch (*pageType) {
    case PageType::networth:
        state.addNwItem(netWorthItemOf(record));
        break;
    case PageType::income:
        state.addIncItem(incomeItemOf(record));
        break;
    case PageType::expense:
        state.addExpItem(expenseItemOf(record));
        break;
    }
}

// Uses the same dispatch as saveQuickAddItem, but replaces an existing item through the update
// calls instead of adding one.
void saveEditedItem(AppState& state, const QString& pageKey, const EntryRecord& record)
{
    const auto pageType = entryPageTypeOf(pageKey);
    if (!pageType)
        return;
    switch (*pageType) {
    case PageType::networth:
        state.updateNwItem(netWorthItemOf(record));
        break;
    case PageType::income:
        state.updateIncItem(incomeItemOf(record));
        break;
    case PageType::expense:
        state.updateExpItem(expenseItemOf(record));
        break;
    }
}

QStringList entryFormCategories(const AppState& state, PageType pageType)
{
    switch (pageType) {
    case PageType::networth:
        return state.nwCategories();
    case PageType::income:
        return state.incCategories();
    case PageType::expense:
        return state.expCategories();
    }
    // Reached only for a PageType value outside the three handled cases.
    return {};
}

QVariantList entryFormGoals(const AppState& state, PageType pageType)
{
    // Only net worth entries can be linked to goals, so income and expense forms get an empty
    // list.
    return pageType == PageType::networth ? entryGoalChoices(state.goals()) : QVariantList();
}

void QuickAdd::setState(AppState* state)
{
    if (m_state == state)
        return;
    // Every connection from the old state to this object is dropped first, so its changed signal
    // no longer reaches this object after the switch.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state)
        connect(m_state, &AppState::changed, this, &QuickAdd::changed);
    Q_EMIT stateChanged();
    // changed is emitted along with stateChanged because every derived property reads from the new
    // state's page.
    Q_EMIT changed();
}

QString QuickAdd::pageKey() const
{
    // With no state the key is an empty string, and every property derived from it follows from
    // that.
    return m_state ? m_state->page() : QString();
}

bool QuickAdd::visible() const
{
    return entryPageTypeOf(pageKey()).has_value();
}

QString QuickAdd::label() const
{
    return quickAddLabel(pageKey());
}

QStringList QuickAdd::categories() const
{
    return categoriesFor(pageKey());
}

QVariantList QuickAdd::goals() const
{
    return goalsFor(pageKey());
}

// kind is given separately from the current page, so an edit dialog can ask for the lists of any
// entry kind. A null state or a kind with no page type gives an empty list.
QStringList QuickAdd::categoriesFor(const QString& kind) const
{
    const auto pageType = entryPageTypeOf(kind);
    return m_state && pageType ? entryFormCategories(*m_state, *pageType) : QStringList();
}

QVariantList QuickAdd::goalsFor(const QString& kind) const
{
    const auto pageType = entryPageTypeOf(kind);
    return m_state && pageType ? entryFormGoals(*m_state, *pageType) : QVariantList();
}

void QuickAdd::saveEntry(const QString& kind, const QVariantMap& record, bool isEdit)
{
    // Nothing is saved while no state is set. isEdit chooses an update over an add.
    if (!m_state)
        return;
    if (isEdit)
        saveEditedItem(*m_state, kind, record);
    else
        saveQuickAddItem(*m_state, kind, record);
}

void QuickAdd::saveItem(const QString& pageKey, const QVariantMap& record)
{
    if (m_state)
        saveQuickAddItem(*m_state, pageKey, record);
}

} // namespace aurelo
