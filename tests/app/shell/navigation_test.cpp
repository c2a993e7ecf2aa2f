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

// Every page that lists what a person adds has the floating add button; the
// shell's quick add stays on the three entry list pages.
TEST(Navigation, AddButtonOnEveryPageThatListsWhatIsAdded)
{
    const std::pair<const char*, const char*> cases[] = {
        {"networth", "Add Net Worth"},
        {"income", "Add Income"},
        {"expense", "Add Expense"},
        {"goals", "Add Goal"},
        {"accounts", "Add Account"},
        {"transfers", "Add Rule"},
        {"dashboard", ""},
        {"emergency", ""},
        {"settings", ""},
    };
    for (const auto& [key, label] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(pageAddLabel(QString::fromLatin1(key)).toStdString(), label);
        EXPECT_EQ(Navigation::hasAddButton(QString::fromLatin1(key)), *label != '\0');
    }
    EXPECT_TRUE(quickAddLabel(QStringLiteral("accounts")).isEmpty());
}
