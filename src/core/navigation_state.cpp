#include "navigation_state.h"

namespace aurelo {

bool NavigationState::setPage(const QString& key)
{
    if (m_page == key)
        return false;
    m_page = key;
    return true;
}

void NavigationState::setPendingNetWorthFilter(const QString& category, const QString& type)
{
    m_pendingNwCategory = category;
    m_pendingNwType = type;
}

std::pair<std::optional<QString>, std::optional<QString>> NavigationState::takePendingNetWorthFilter()
{
    return {std::exchange(m_pendingNwCategory, std::nullopt), std::exchange(m_pendingNwType, std::nullopt)};
}

std::optional<QString> NavigationState::takePendingIncomeFilter()
{
    return std::exchange(m_pendingIncFilter, std::nullopt);
}

std::optional<QString> NavigationState::takePendingExpenseFilter()
{
    return std::exchange(m_pendingExpFilter, std::nullopt);
}

} // namespace aurelo
