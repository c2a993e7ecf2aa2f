#include "accounts_page.h"

#include "account_records.h"
#include "app_constants.h"
#include "builders.h"
#include "formatters.h"

#include <gtest/gtest.h>

using namespace aurelo;
using aurelo::testing::account;

namespace {

class AccountsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setActiveCurrency(QStringLiteral("INR"));
        page.setState(&state);
    }

    QStringList cardNames() const
    {
        QStringList names;
        for (const QVariant& card : page.cards())
            names.append(card.toMap()[QStringLiteral("name")].toString());
        return names;
    }

    AppState state;
    AccountsPage page;
};

} // namespace

TEST(AccountColor, FollowsThePositionAndWrapsAfterTwelve)
{
    EXPECT_EQ(accountColor(0), 0xFF039BE5u);
    EXPECT_EQ(accountColor(11), 0xFFEF5350u);
    EXPECT_EQ(accountColor(12), 0xFF039BE5u);
    EXPECT_EQ(accountColor(13), kPalette[1]);
}

TEST(AccountDetails, ListsOnlyWhatIsPresentInOrder)
{
    Account a = account(1, QStringLiteral("PPF"));
    EXPECT_TRUE(accountDetails(a).isEmpty());
    EXPECT_EQ(accountBalanceText(a), QStringLiteral("—"));
    a.comments = QStringLiteral("Auto-renew");
    a.nominee = QString();
    a.interestRate = 7;
    a.stopDate = QStringLiteral("2031-03-31");
    a.startDate = QStringLiteral("2016-03-31");
    a.balance = 0;
    const QList<AccountDetail> expected{{QStringLiteral("Start Date"), QStringLiteral("2016-03-31")},
                                        {QStringLiteral("End Date"), QStringLiteral("2031-03-31")},
                                        {QStringLiteral("Rate"), QStringLiteral("7.0% p.a.")},
                                        {QStringLiteral("Comments"), QStringLiteral("Auto-renew")}};
    EXPECT_EQ(accountDetails(a), expected);
    EXPECT_EQ(accountBalanceText(a), formatAmount(0));
    a.interestRate = 7.25;
    EXPECT_EQ(accountDetails(a)[2].value, QStringLiteral("7.25% p.a."));
}

TEST_F(AccountsPageTest, CardStateBelongsToTheAccountNotToItsPlace)
{
    for (qint64 id : {1, 2, 3})
        state.addAccount(account(id, QStringLiteral("A%1").arg(id)));
    page.toggle(1);
    page.toggle(3);
    page.askDelete(3);
    EXPECT_TRUE(page.isConfirming(3));

    page.askDelete(1);
    page.confirmDelete(1);
    EXPECT_EQ(cardNames(), (QStringList{QStringLiteral("A2"), QStringLiteral("A3")}));
    EXPECT_FALSE(page.isExpanded(2)); // moved into the deleted card's place, still closed
    EXPECT_TRUE(page.isExpanded(3));
    EXPECT_TRUE(page.isConfirming(3));
    EXPECT_EQ(page.cards()[0].toMap()[QStringLiteral("color")], argbName(kPalette[0]));

    state.addAccount(account(4, QStringLiteral("A4")));
    EXPECT_FALSE(page.isExpanded(4));
    EXPECT_TRUE(page.isExpanded(3));
    EXPECT_EQ(page.expanded(), (QVariantMap{{QStringLiteral("3"), true}}));

    page.toggle(3); // a tap on the body folds the card and drops the confirmation
    EXPECT_FALSE(page.isExpanded(3));
    EXPECT_FALSE(page.isConfirming(3));
    page.toggle(3);
    EXPECT_FALSE(page.isConfirming(3));
}

TEST_F(AccountsPageTest, ConfirmedDeleteRemovesTheAccountAndItsRules)
{
    for (qint64 id : {1, 2, 3})
        state.addAccount(account(id, QStringLiteral("A%1").arg(id)));
    state.addTransferRule({10, 1, 2, 100, 1, std::nullopt});
    state.addTransferRule({11, 3, 1, 100, 1, std::nullopt});
    state.addTransferRule({12, 2, 3, 100, 1, std::nullopt});
    page.askDelete(1);
    page.cancelDelete(1);
    EXPECT_EQ(state.accounts().size(), 3);
    page.confirmDelete(1);
    EXPECT_EQ(state.accounts().size(), 2);
    ASSERT_EQ(state.transferRules().size(), 1);
    EXPECT_EQ(state.transferRules()[0].id, 12);
}

TEST_F(AccountsPageTest, EditorResultsReachTheStore)
{
    EXPECT_EQ(page.emptyText(), QStringLiteral("No accounts yet. Add your first one!"));
    Account a = account(5, QStringLiteral("HDFC"));
    a.balance = 12.5;
    page.addAccount(accountToVariant(a));
    ASSERT_EQ(state.accounts().size(), 1);
    EXPECT_EQ(state.accounts()[0], a);
    EXPECT_EQ(page.cards()[0].toMap()[QStringLiteral("balanceText")], formatAmount(12.5));
    a.name = QStringLiteral("HDFC Savings");
    a.balance.reset();
    page.updateAccount(accountToVariant(a));
    EXPECT_EQ(state.accounts()[0], a);
    EXPECT_FALSE(page.isEmpty());
    EXPECT_EQ(page.emptyText(), QString());
}
