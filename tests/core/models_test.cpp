#include "models.h"

#include <gtest/gtest.h>

using namespace aurelo;

TEST(GoalLinks, MatchingIgnoresCaseAndSurroundingBlanksButNeverMatchesBlank)
{
    struct Case {
        std::optional<QString> link;
        QString goalName;
        bool matches;
    };
    const Case cases[] = {
        {QStringLiteral("  retirement "), QStringLiteral("Retirement"), true},
        {QStringLiteral("HOUSE"), QStringLiteral(" house  "), true},
        {QStringLiteral("House fund"), QStringLiteral("House"), false},
        {QStringLiteral(""), QStringLiteral(""), false},
        {QStringLiteral("   "), QStringLiteral("   "), false},
        {std::nullopt, QStringLiteral(""), false},
        {std::nullopt, QStringLiteral("House"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(goalNameMatches(c.link, c.goalName), c.matches)
            << c.link.value_or(u"<absent>"_qs).toStdString();
}

TEST(GoalLinks, GoalForReturnsTheFirstOfEqualNames)
{
    const QList<Goal> goals{{1, QStringLiteral("Car"), 10, 0, {}, {}, 0},
                            {2, QStringLiteral("car  "), 20, 0, {}, {}, 0}};
    ASSERT_TRUE(goalFor(QStringLiteral("CAR"), goals));
    EXPECT_EQ(goalFor(QStringLiteral("CAR"), goals)->id, 1);
    EXPECT_FALSE(goalFor(std::nullopt, goals));
    EXPECT_FALSE(goalFor(QStringLiteral("Boat"), goals));
}

TEST(CopyWith, NetWorthItemReplacesOnlyTheLink)
{
    const NetWorthItem item{7,
                            QStringLiteral("Asset"),
                            QStringLiteral("Bank"),
                            QStringLiteral("d"),
                            12.5,
                            QStringLiteral("2026-01"),
                            true,
                            QStringLiteral("Car")};
    const NetWorthItem unlinked = item.copyWith(std::optional<QString>());
    EXPECT_FALSE(unlinked.goal.has_value());
    EXPECT_EQ(unlinked.id, 7);
    EXPECT_TRUE(unlinked.isEmergencyFund);
    EXPECT_EQ(unlinked.amount, 12.5);
    EXPECT_EQ(item.copyWith().goal, item.goal);
    EXPECT_EQ(item.copyWith(std::optional<QString>(QStringLiteral("Boat"))).goal, QStringLiteral("Boat"));
}

TEST(CopyWith, TweaksKeepWhatIsLeftOut)
{
    const AppTweaks tweaks;
    const AppTweaks usd = tweaks.copyWith(std::nullopt, QStringLiteral("USD"));
    EXPECT_EQ(usd.accentColor, kDefaultAccentColor);
    EXPECT_EQ(usd.currency, QStringLiteral("USD"));
    EXPECT_EQ(tweaks.copyWith(0xFF039BE5).currency, QStringLiteral("INR"));
    EXPECT_EQ(emptyStorageData.efTargetMonths, 6);
}

TEST(Planned, NewCategoriesGoToTheEndAndExistingOnesKeepTheirPlace)
{
    PlannedPct planned = withPlannedValue({}, QStringLiteral("Stocks"), 60);
    planned = withPlannedValue(planned, QStringLiteral("Bonds"), 30);
    planned = withPlannedValue(planned, QStringLiteral("Stocks"), 50);
    ASSERT_EQ(planned.size(), 2);
    EXPECT_EQ(planned[0], qMakePair(QStringLiteral("Stocks"), 50.0));
    EXPECT_EQ(plannedValue(planned, QStringLiteral("Bonds")), 30.0);
    EXPECT_FALSE(plannedValue(planned, QStringLiteral("Gold")));
}

TEST(TransactionTypes, KeysReadBackAsTheirKindAndOtherTextsAsNone)
{
    for (const TransactionType type :
         {TransactionType::networth, TransactionType::income, TransactionType::expense})
        EXPECT_EQ(transactionTypeOf(transactionTypeKey(type)), type)
            << transactionTypeKey(type).toStdString();
    EXPECT_EQ(transactionTypeKey(TransactionType::networth), u"networth"_qs);
    EXPECT_EQ(transactionTypeKey(TransactionType::income), u"income"_qs);
    EXPECT_EQ(transactionTypeKey(TransactionType::expense), u"expense"_qs);
    for (const QString& other : {u""_qs, u"Income"_qs, u" expense"_qs, u"goals"_qs, u"net worth"_qs})
        EXPECT_EQ(transactionTypeOf(other), std::nullopt) << other.toStdString();
}
