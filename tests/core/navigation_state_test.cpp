#include "navigation_state.h"

#include <gtest/gtest.h>

namespace aurelo {
namespace {

TEST(NavigationState, StartsOnTheDashboardAndReportsOnlyARealPageChange)
{
    NavigationState navigation;
    EXPECT_EQ(navigation.page(), QStringLiteral("dashboard"));
    EXPECT_EQ(navigation.monthIdx(), 0);
    EXPECT_FALSE(navigation.setPage(QStringLiteral("dashboard")));
    EXPECT_TRUE(navigation.setPage(QStringLiteral("goals")));
    EXPECT_EQ(navigation.page(), QStringLiteral("goals"));
    navigation.setMonthIdx(-1);
    EXPECT_EQ(navigation.monthIdx(), -1);
}

TEST(NavigationState, PendingFiltersAreHandedOverOnceEach)
{
    NavigationState navigation;
    navigation.setPendingNetWorthFilter(QStringLiteral("Bank"), QStringLiteral("Asset"));
    navigation.setPendingIncomeFilter(QStringLiteral("Salary"));
    navigation.setPendingExpenseFilter(QStringLiteral("Rent"));
    EXPECT_EQ(navigation.pendingNwCategory(), QStringLiteral("Bank"));

    const auto [category, type] = navigation.takePendingNetWorthFilter();
    EXPECT_EQ(category, QStringLiteral("Bank"));
    EXPECT_EQ(type, QStringLiteral("Asset"));
    EXPECT_FALSE(navigation.pendingNwCategory());
    EXPECT_FALSE(navigation.takePendingNetWorthFilter().second);

    // Taking one leaves the others waiting.
    EXPECT_EQ(navigation.takePendingExpenseFilter(), QStringLiteral("Rent"));
    EXPECT_FALSE(navigation.takePendingExpenseFilter());
    EXPECT_EQ(navigation.takePendingIncomeFilter(), QStringLiteral("Salary"));
    EXPECT_FALSE(navigation.takePendingIncomeFilter());
}

} // namespace
} // namespace aurelo
