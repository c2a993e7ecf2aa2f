#include "navigation.h"

#include <gtest/gtest.h>

using namespace aurelo;

TEST(Navigation, PageTitles)
{
    const std::pair<const char*, const char*> cases[] = {
        {"settings", "Settings"}, {"emergency", "Emergency Fund"}, {"transfers", "Auto Transfers"},
        {"expense", "Expenses"},  {"dashboard", "Dashboard"},      {"nowhere", "Dashboard"},
        {"plan", "Plan"},         {"reports", "Reports"},
    };
    for (const auto& [key, title] : cases)
        EXPECT_EQ(pageTitle(QString::fromLatin1(key)).toStdString(), title);
}

TEST(Navigation, QuickAddOnlyOnTheThreeListPages)
{
    EXPECT_EQ(quickAddLabel(QStringLiteral("networth")), QStringLiteral("Add Net Worth"));
    EXPECT_EQ(quickAddLabel(QStringLiteral("income")), QStringLiteral("Add Income"));
    EXPECT_EQ(quickAddLabel(QStringLiteral("expense")), QStringLiteral("Add Expense"));
    EXPECT_TRUE(quickAddLabel(QStringLiteral("goals")).isEmpty());
    EXPECT_FALSE(Navigation::quickAddExtended(419));
    EXPECT_TRUE(Navigation::quickAddExtended(420));
    EXPECT_FALSE(Navigation::isDesktopWidth(899));
    EXPECT_TRUE(Navigation::isDesktopWidth(900));
    EXPECT_EQ(navItems().size(), 9);
    EXPECT_EQ(navItems().last().key, QStringLiteral("reports"));
}
