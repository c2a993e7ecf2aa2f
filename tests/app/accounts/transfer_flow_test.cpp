#include "app_constants.h"
#include "auto_transfers_page.h"
#include "builders.h"
#include "formatters.h"
#include "transfer_flow.h"

#include <gtest/gtest.h>

using namespace aurelo;
using aurelo::testing::account;

namespace {

TransferRule rule(qint64 id, qint64 from, qint64 to, double amount = 1000, int day = 5)
{
    return {id, from, to, amount, day, std::nullopt};
}

const QList<Account> kAbc{account(1, QStringLiteral("A")), account(2, QStringLiteral("B")),
                          account(3, QStringLiteral("C"))};

QList<qint64> ruleIds(const TransferGroup& group)
{
    QList<qint64> ids;
    for (const TransferRule& r : group.rules)
        ids.append(r.id);
    return ids;
}

class TransferFlowTest : public ::testing::Test {
protected:
    void SetUp() override { setActiveCurrency(QStringLiteral("INR")); }
};

} // namespace

TEST_F(TransferFlowTest, GroupsFollowTheAccountOrderAndKeepStoredRuleOrder)
{
    const QList<TransferRule> rules{rule(10, 3, 1, 100), rule(11, 1, 2, 200), rule(12, 1, 3, 300),
                                    rule(13, 2, 1, 400)};
    const QList<TransferGroup> groups = transfer_flow::groups(rules, kAbc);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].name, QStringLiteral("A"));
    EXPECT_EQ(ruleIds(groups[0]), (QList<qint64>{11, 12}));
    EXPECT_EQ(groups[0].totalText, QStringLiteral("Total: ") + formatAmount(500));
    EXPECT_EQ(groups[1].name, QStringLiteral("B"));
    EXPECT_FALSE(groups[1].totalText.has_value());
    EXPECT_EQ(groups[2].name, QStringLiteral("C"));
    EXPECT_EQ(ruleIds(groups[2]), (QList<qint64>{10}));
    EXPECT_EQ(groups[0].color, kPalette[0]);
    EXPECT_EQ(groups[1].color, kPalette[1]);
    EXPECT_EQ(groups[2].color, kPalette[2]);
}

TEST_F(TransferFlowTest, MissingPayingAccountsComeLastInFirstRuleOrderInTheFirstColour)
{
    const QList<TransferRule> rules{rule(1, 99, 1), rule(2, 3, 1), rule(3, 98, 2), rule(4, 99, 77)};
    const QList<TransferGroup> groups = transfer_flow::groups(rules, kAbc);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].fromAccountId, 3);
    EXPECT_EQ(groups[0].color, kPalette[2]);
    EXPECT_EQ(groups[1].fromAccountId, 99);
    EXPECT_EQ(groups[1].name, QStringLiteral("(deleted account)"));
    EXPECT_EQ(groups[1].color, 0xFF039BE5u);
    EXPECT_EQ(ruleIds(groups[1]), (QList<qint64>{1, 4}));
    EXPECT_EQ(groups[2].fromAccountId, 98);

    const QVariantList shown = transfer_flow::groupsToVariant(groups, kAbc);
    const QVariantList rows = shown[1].toMap()[QStringLiteral("rows")].toList();
    EXPECT_EQ(rows[0].toMap()[QStringLiteral("toName")], QStringLiteral("A"));
    EXPECT_EQ(rows[1].toMap()[QStringLiteral("toName")], QStringLiteral("(deleted account)"));
}

TEST_F(TransferFlowTest, NameAndColourComeFromTheFirstAccountWithTheId)
{
    QList<Account> accounts = kAbc;
    for (int i = 0; i < 10; ++i)
        accounts.append(account(100 + i, QStringLiteral("X")));
    accounts.append(account(2, QStringLiteral("Duplicate")));
    EXPECT_EQ(transfer_flow::nameFor(2, accounts), QStringLiteral("B"));
    EXPECT_EQ(transfer_flow::nameFor(5, accounts), QStringLiteral("(deleted account)"));
    EXPECT_EQ(transfer_flow::colorFor(109, accounts), kPalette[0]); // position 12 wraps round
    EXPECT_EQ(transfer_flow::colorFor(5, accounts), kPalette[0]);
}

TEST_F(TransferFlowTest, DayOrdinals)
{
    const QList<std::pair<int, const char*>> cases{
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"}, {13, "13th"},
        {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}, {0, "0th"},   {-1, "-1th"}, {111, "111st"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(transfer_flow::dayOrdinal(n), QString::fromUtf8(text)) << n;
    EXPECT_EQ(transfer_flow::ruleAmountText(rule(1, 1, 2, 5000, 5)),
              formatAmount(5000) + QStringLiteral(" · 5th"));
}

TEST_F(TransferFlowTest, PageOffersAddingOnlyFromTwoAccountsAndDeletesRulesAtOnce)
{
    AppState state;
    AutoTransfersPage page;
    page.setState(&state);
    EXPECT_FALSE(page.canAdd());
    EXPECT_FALSE(page.hasRules());
    EXPECT_EQ(page.emptyText(), QStringLiteral("Add at least two accounts to set up a transfer rule"));
    state.addAccount(account(1, QStringLiteral("A")));
    EXPECT_FALSE(page.canAdd());
    state.addAccount(account(2, QStringLiteral("B")));
    EXPECT_TRUE(page.canAdd());
    EXPECT_EQ(page.emptyText(), QStringLiteral("No transfer rules yet. Add your first one!"));

    page.addRule({{QStringLiteral("id"), 7},
                  {QStringLiteral("fromAccountId"), 1},
                  {QStringLiteral("toAccountId"), 2},
                  {QStringLiteral("amount"), 12.5},
                  {QStringLiteral("dayOfMonth"), 3},
                  {QStringLiteral("note"), QVariant()}});
    ASSERT_EQ(state.transferRules().size(), 1);
    EXPECT_EQ(state.transferRules()[0], (TransferRule{7, 1, 2, 12.5, 3, std::nullopt}));
    EXPECT_TRUE(page.hasRules());
    EXPECT_EQ(page.groups().size(), 1);
    page.deleteRule(7);
    EXPECT_TRUE(state.transferRules().isEmpty());
}

// The bin icon asks first: nothing goes on a cancel, only the rule asked
// about goes on a yes, and a question about a rule that has gone is dropped.
TEST_F(TransferFlowTest, DeleteAsksFirstAndTakesOnlyTheRuleAskedAbout)
{
    AppState state;
    AutoTransfersPage page;
    page.setState(&state);
    state.addAccount(account(1, QStringLiteral("A")));
    state.addAccount(account(2, QStringLiteral("B")));
    state.addTransferRule(rule(7, 1, 2, 100, 1));
    state.addTransferRule(rule(8, 2, 1, 50, 2));

    page.askDelete(7);
    EXPECT_EQ(page.confirmingKey(), QStringLiteral("transferRule_7"));
    EXPECT_EQ(state.transferRules().size(), 2) << "asking deletes nothing";
    page.cancelDelete();
    EXPECT_EQ(page.confirmingKey(), QString());
    page.confirmDelete();
    EXPECT_EQ(state.transferRules().size(), 2) << "a yes after a cancel deletes nothing";

    page.askDelete(7);
    page.askDelete(8); // the second question replaces the first
    page.confirmDelete();
    ASSERT_EQ(state.transferRules().size(), 1);
    EXPECT_EQ(state.transferRules()[0].id, 7);
    EXPECT_EQ(page.confirmingKey(), QString());

    page.askDelete(7);
    state.deleteTransferRule(7); // gone from elsewhere while asked about
    EXPECT_EQ(page.confirmingKey(), QString());
    state.addTransferRule(rule(7, 1, 2, 100, 1)); // an id used again is not asked about
    page.confirmDelete();
    EXPECT_EQ(state.transferRules().size(), 1);
}
