#include "quick_add.h"

#include "navigation.h"

namespace aurelo {

void saveQuickAddItem(AppState& state, const QString& pageKey, const EntryRecord& record)
{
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

void QuickAdd::setState(AppState* state)
{
    if (m_state == state)
        return;
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state)
        connect(m_state, &AppState::changed, this, &QuickAdd::changed);
    Q_EMIT stateChanged();
    Q_EMIT changed();
}

QString QuickAdd::pageKey() const
{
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
    const auto pageType = entryPageTypeOf(pageKey());
    if (!pageType)
        return {};
    switch (*pageType) {
    case PageType::networth:
        return m_state->nwCategories();
    case PageType::income:
        return m_state->incCategories();
    case PageType::expense:
        return m_state->expCategories();
    }
    return {};
}

QVariantList QuickAdd::goals() const
{
    if (entryPageTypeOf(pageKey()) != PageType::networth)
        return {};
    return entryGoalChoices(m_state->goals());
}

void QuickAdd::saveItem(const QString& pageKey, const QVariantMap& record)
{
    if (m_state)
        saveQuickAddItem(*m_state, pageKey, record);
}

} // namespace aurelo
