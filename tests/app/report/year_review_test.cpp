#include "review_fixture.h"
#include "year_review.h"

#include <gtest/gtest.h>

namespace aurelo {
namespace {

using testing::reviewFixture;

TEST(YearReviewTest, YearTotalsNetWorthAndFund)
{
    const YearReview r = yearReview(reviewFixture(), 2025);
    EXPECT_TRUE(r.hasData);
    EXPECT_DOUBLE_EQ(r.income, 17000);                  // 5000 (Jan) + 5000 + 2000 (Apr) + 5000 (Dec)
    EXPECT_DOUBLE_EQ(r.expense, 8200);                  // 1800 (Jan) + 4000 (Apr) + 600 (Nov) + 1800 (Dec)
    EXPECT_DOUBLE_EQ(r.saved, 8800);                    // 17000 − 8200
    EXPECT_DOUBLE_EQ(*r.savingsRate, 8800.0 / 17000.0); // 0.5176…
    EXPECT_EQ(r.netWorthStartMonth, QStringLiteral("2024-12")); // the last month before the year
    EXPECT_DOUBLE_EQ(*r.netWorthStart, 6000);                   // 10000 − 4000
    EXPECT_EQ(r.netWorthEndMonth, QStringLiteral("2025-12"));
    EXPECT_DOUBLE_EQ(*r.netWorthEnd, 13000);    // 12000 + 3000 − 2000
    EXPECT_DOUBLE_EQ(*r.netWorthChange, 7000);  // 13000 − 6000
    EXPECT_DOUBLE_EQ(*r.fundBalance, 12000);    // December's line; January 2026's is after the year
    EXPECT_DOUBLE_EQ(*r.fundMonthsOfCover, 15); // 12000 ÷ ((0 + 600 + 1800) ÷ 3)
}

TEST(YearReviewTest, GoalsAndAllocationAtTheYearsEnd)
{
    const YearReview r = yearReview(reviewFixture(), 2025);
    const QList<ReviewGoal> goals{
        {QStringLiteral("House"), 2000, 3000, 1, true, 1},  // the December gold, 3000 of 2000
        {QStringLiteral("Car"), 1000, 250, 0.25, false, 0}, // its own amount: 250 of 1000
    };
    EXPECT_EQ(r.goals, goals);
    const QList<ReviewAllocation> allocation{
        {QStringLiteral("Cash"), 12000, 0.8, 0.7},         // 12000 of 15000 assets
        {QStringLiteral("Gold"), 3000, 0.2, std::nullopt}, // 3000 of 15000, not in the plan
    };
    EXPECT_EQ(r.allocation, allocation);
}

TEST(YearReviewTest, MonthByMonthWithMissingMonths)
{
    const YearReview r = yearReview(reviewFixture(), 2025);
    ASSERT_EQ(r.months.size(), 12);
    const struct {
        int index;
        double income, expense, saved;
        std::optional<double> netWorth;
    } cases[] = {
        {0, 5000, 1800, 3200, 5500.0},       // 8000 + 500 − 3000
        {1, 0, 0, 0, std::nullopt},          // February: nothing recorded
        {3, 7000, 4000, 3000, std::nullopt}, // April: 5000 + 2000, 1500 + 2500
        {10, 0, 600, -600, std::nullopt},    {11, 5000, 1800, 3200, 13000.0},
    };
    for (const auto& c : cases) {
        const ReviewMonth& m = r.months[c.index];
        EXPECT_EQ(m.month, QStringLiteral("2025-%1").arg(c.index + 1, 2, 10, QLatin1Char('0')));
        EXPECT_DOUBLE_EQ(m.income, c.income) << c.index;
        EXPECT_DOUBLE_EQ(m.expense, c.expense) << c.index;
        EXPECT_DOUBLE_EQ(m.saved, c.saved) << c.index;
        EXPECT_EQ(m.netWorth, c.netWorth) << c.index;
    }
}

TEST(YearReviewTest, CategoriesWithSharesAndChangeAgainstTheYearBefore)
{
    const YearReview r = yearReview(reviewFixture(), 2025);
    const QList<ReviewCategory> expected{
        {QStringLiteral("Rent"), 4500, 4500.0 / 8200, 1000, 350.0}, // 3 × 1500; (4500 − 1000) ÷ 1000
        {QStringLiteral("Travel"), 2500, 2500.0 / 8200, 0, std::nullopt},
        {QStringLiteral("Food"), 1200, 1200.0 / 8200, 200, 500.0}, // 300 + 600 + 300; (1200 − 200) ÷ 200
    };
    EXPECT_EQ(r.expenseByCategory, expected);
    const QList<ReviewCategory> expectedIncome{
        {QStringLiteral("Salary"), 15000, 15000.0 / 17000, 3000, 400.0}, // (15000 − 3000) ÷ 3000
        {QStringLiteral("Bonus"), 2000, 2000.0 / 17000, 0, std::nullopt},
    };
    EXPECT_EQ(r.incomeByCategory, expectedIncome);
}

TEST(YearReviewTest, LargestEntriesInAmountThenMonthOrder)
{
    const YearReview r = yearReview(reviewFixture(), 2025);
    QStringList listed;
    for (const ReviewEntry& e : r.largest)
        listed.append(e.kind + QLatin1Char(' ') + e.month + QLatin1Char(' ') + QString::number(e.amount));
    EXPECT_EQ(listed,
              (QStringList{QStringLiteral("income 2025-01 5000"), QStringLiteral("income 2025-04 5000"),
                           QStringLiteral("income 2025-12 5000"), QStringLiteral("expense 2025-04 2500"),
                           QStringLiteral("income 2025-04 2000")}));
}

TEST(YearReviewTest, YearsWithoutEntries)
{
    const StorageData data = reviewFixture();
    const YearReview before = yearReview(data, 2023);
    EXPECT_FALSE(before.hasData);
    EXPECT_FALSE(before.netWorthStart || before.netWorthEnd || before.savingsRate || before.fundBalance);
    EXPECT_TRUE(before.expenseByCategory.isEmpty() && before.largest.isEmpty());

    // Only the fund's log reaches into 2026: no entries, but the net worth it starts from is known.
    const YearReview after = yearReview(data, 2026);
    EXPECT_FALSE(after.hasData);
    EXPECT_DOUBLE_EQ(*after.netWorthStart, 13000);
    EXPECT_FALSE(after.netWorthEnd || after.netWorthChange);
    EXPECT_DOUBLE_EQ(*after.fundBalance, 20000);
    EXPECT_FALSE(after.fundMonthsOfCover); // no expense in its last three months
}

} // namespace
} // namespace aurelo
