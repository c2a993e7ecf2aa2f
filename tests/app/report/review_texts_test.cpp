#include "review_fixture.h"
#include "review_texts.h"

#include "formatters.h"

#include <gtest/gtest.h>

namespace aurelo {
namespace {

using testing::reviewFixture;

// Runs the text builders with USD as the active currency, so amounts read with "$". TearDown puts
// INR back, which the rupee texts expected by other suites rely on. The `table` helper finds a
// table by key and `values` flattens figures into one string each. The tests build a YearReview
// from the hand-made fixture with yearReview and pass it to reviewTexts or the series and
// formatting helpers.
class ReviewTextsTest : public ::testing::Test {
protected:
    void SetUp() override { setActiveCurrency(QStringLiteral("USD")); }
    void TearDown() override { setActiveCurrency(QStringLiteral("INR")); }

    // Returns a reference, so the fallback must be a static that outlives the call; ADD_FAILURE
    // records the miss without stopping, and the caller then reads an empty table.
    static const ReviewTable& table(const ReviewTexts& texts, const char* key)
    {
        for (const ReviewTable& t : texts.tables) {
            if (t.key == QLatin1String(key))
                return t;
        }
        static const ReviewTable none;
        ADD_FAILURE() << "no table " << key;
        return none;
    }
};

QStringList values(const QList<ReviewFigure>& figures)
{
    QStringList list;
    for (const ReviewFigure& f : figures)
        list.append(f.label + QStringLiteral(" = ") + f.value + QStringLiteral(" (") + f.detail +
                    QLatin1Char(')'));
    return list;
}

TEST_F(ReviewTextsTest, SummaryFiguresOfTheHandMadeYear)
{
    const ReviewTexts texts = reviewTexts(yearReview(reviewFixture(), 2025));
    EXPECT_EQ(texts.title, QStringLiteral("2025 in review"));
    EXPECT_TRUE(texts.emptyText.isEmpty());
    EXPECT_EQ(values(texts.netWorth), (QStringList{
                                          QStringLiteral("At the start = $6K (Dec 2024)"),
                                          QStringLiteral("At the end = $13K (Dec 2025)"),
                                          QStringLiteral("Change = +$7K (Dec 2024 to Dec 2025)"),
                                      }));
    EXPECT_EQ(values(texts.savings),
              (QStringList{
                  QStringLiteral("Saved = $8.8K (Income − expenses)"), QStringLiteral("Income = $17K ()"),
                  QStringLiteral("Expenses = $8.2K ()"),
                  QStringLiteral("Savings rate = 51.8% (Saved ÷ income)"), // 8800 ÷ 17000
              }));
    // 12000 over (0 + 600 + 1800) ÷ 3.
    EXPECT_EQ(texts.fund.value, QStringLiteral("15 months of cover"));
    EXPECT_TRUE(texts.fund.detail.startsWith(QStringLiteral("$12K at the year's end")));
}

TEST_F(ReviewTextsTest, TablesSayTheFiguresOfEachRow)
{
    const ReviewTexts texts = reviewTexts(yearReview(reviewFixture(), 2025));
    const ReviewTable& expenses = table(texts, "expense");
    EXPECT_EQ(expenses.columns.last(), QStringLiteral("vs 2024"));
    EXPECT_EQ(expenses.rows, (QList<QStringList>{
                                 {QStringLiteral("Rent"), QStringLiteral("$4.5K"), QStringLiteral("54.9%"),
                                  QStringLiteral("+350.0%")},
                                 {QStringLiteral("Travel"), QStringLiteral("$2.5K"), QStringLiteral("30.5%"),
                                  QStringLiteral("New")},
                                 {QStringLiteral("Food"), QStringLiteral("$1.2K"), QStringLiteral("14.6%"),
                                  QStringLiteral("+500.0%")},
                             }));
    EXPECT_EQ(expenses.rowNames.first(),
              QStringLiteral("Rent: $4.5K, 54.9% of the year, +350.0% against 2024 ($1K)"));
    EXPECT_EQ(expenses.rowNames.at(1), QStringLiteral("Travel: $2.5K, 30.5% of the year, none in 2024"));

    // 2024 had no expenses before it: the 2024 review leaves the comparison out.
    const ReviewTexts earlier = reviewTexts(yearReview(reviewFixture(), 2024));
    const ReviewTable& first = table(earlier, "expense");
    // With no expense year before 2024, the comparison column is dropped, not filled with "New".
    EXPECT_EQ(first.columns,
              (QStringList{QStringLiteral("Category"), QStringLiteral("Amount"), QStringLiteral("Share")}));
    EXPECT_EQ(first.rows.first().size(), 3);
    // 1000 ÷ 1200 = 83.3 %.
    EXPECT_EQ(first.rowNames.first(), QStringLiteral("Rent: $1K, 83.3% of the year"));

    const ReviewTable& largest = table(texts, "largest");
    ASSERT_EQ(largest.rows.size(), YearReview::kLargestCount);
    // The three 5000 salaries of 2025 and their month order are what place Travel at index 3.
    EXPECT_EQ(largest.rows.at(3), (QStringList{QStringLiteral("Travel · e6"), QStringLiteral("Apr 2025"),
                                               QStringLiteral("$2.5K")}));
    EXPECT_EQ(largest.rowNames.at(3), QStringLiteral("Expense Travel · e6, April 2025: $2.5K"));

    const ReviewTable& goals = table(texts, "goals");
    EXPECT_EQ(goals.rows, (QList<QStringList>{
                              {QStringLiteral("House"), QStringLiteral("$3K of $2K"),
                               QStringLiteral("Reached"), QStringLiteral("1")},
                              {QStringLiteral("Car"), QStringLiteral("$250 of $1K"), QStringLiteral("25.0%"),
                               QStringLiteral("0")},
                          }));
    EXPECT_EQ(goals.rowNames.at(1), QStringLiteral("Car: $250 of $1K, 25.0% there, 0 linked assets"));

    const ReviewTable& allocation = table(texts, "allocation");
    EXPECT_EQ(allocation.rows, (QList<QStringList>{
                                   {QStringLiteral("Cash"), QStringLiteral("$12K"), QStringLiteral("80.0%"),
                                    QStringLiteral("70.0%")},
                                   {QStringLiteral("Gold"), QStringLiteral("$3K"), QStringLiteral("20.0%"),
                                    QStringLiteral("—")},
                               }));
    // Every table keeps its names, colours and cell counts in step with its rows and columns.
    for (const ReviewTable& t : texts.tables) {
        EXPECT_EQ(t.rowNames.size(), t.rows.size()) << t.key.toStdString();
        EXPECT_EQ(t.rowColors.size(), t.rows.size()) << t.key.toStdString();
        for (const QStringList& row : t.rows)
            EXPECT_EQ(row.size(), t.columns.size()) << t.key.toStdString();
    }
}

TEST_F(ReviewTextsTest, AYearWithoutDataSaysSoAndShowsNoFigureItDoesNotHave)
{
    const ReviewTexts texts = reviewTexts(yearReview(reviewFixture(), 2023));
    // 2023 lies before every entry, so each figure shows "—" instead of a zero.
    EXPECT_EQ(texts.emptyText,
              QStringLiteral("Nothing was recorded in 2023: no net worth, income or expense entries."));
    EXPECT_EQ(values(texts.netWorth), (QStringList{
                                          QStringLiteral("At the start = — (No net worth entries)"),
                                          QStringLiteral("At the end = — (No net worth entries)"),
                                          QStringLiteral("Change = — ()"),
                                      }));
    EXPECT_EQ(texts.savings.last().value, QStringLiteral("—"));
    EXPECT_EQ(texts.savings.last().detail, QStringLiteral("No income"));
    EXPECT_EQ(texts.fund.detail, QStringLiteral("Nothing logged by the end of 2023"));
    EXPECT_EQ(table(texts, "expense").emptyText, QStringLiteral("No expenses in 2023"));
    EXPECT_TRUE(table(texts, "expense").rows.isEmpty());
    // The fund logged in 2026, with no expenses to count cover against: its balance stands alone.
    const ReviewTexts later = reviewTexts(yearReview(reviewFixture(), 2026));
    // In 2026 the fund has a balance but no expenses to divide by, so months of cover give way to
    // the $20K amount.
    EXPECT_EQ(later.fund.value, QStringLiteral("$20K"));
}

TEST_F(ReviewTextsTest, ChartSeriesCarryTheLastNetWorthThroughMonthsWithoutEntries)
{
    const YearReview review = yearReview(reviewFixture(), 2025);
    const LineSeriesData netWorth = reviewNetWorthSeries(review, 0xFF00897B);
    ASSERT_EQ(netWorth.values.size(), 12);
    // The January 2025 figure includes the 500 of gold linked that month: 8000 + 500 − 3000.
    EXPECT_DOUBLE_EQ(netWorth.valueAt(QStringLiteral("2025-01")), 5500);
    EXPECT_DOUBLE_EQ(netWorth.valueAt(QStringLiteral("2025-06")), 5500); // carried from January
    EXPECT_DOUBLE_EQ(netWorth.valueAt(QStringLiteral("2025-12")), 13000);
    // Before the first month of the year with entries, the start stands.
    const LineSeriesData next = reviewNetWorthSeries(yearReview(reviewFixture(), 2026), 0xFF00897B);
    // 2026 has no net worth entries, so every month carries the Dec 2025 end value.
    EXPECT_DOUBLE_EQ(next.valueAt(QStringLiteral("2026-03")), 13000);
    // With nothing known at all, no month gets a made-up 0.
    EXPECT_TRUE(reviewNetWorthSeries(yearReview(StorageData{}, 2025), 0xFF00897B).values.isEmpty());

    const QList<LineSeriesData> flows = reviewIncomeExpenseSeries(review);
    ASSERT_EQ(flows.size(), 2);
    // Series 0 is income (April 5000 + 2000) and series 1 is expenses.
    EXPECT_DOUBLE_EQ(flows[0].valueAt(QStringLiteral("2025-04")), 7000);
    EXPECT_DOUBLE_EQ(flows[1].valueAt(QStringLiteral("2025-11")), 600);
    EXPECT_EQ(reviewMonths(review).first(), QStringLiteral("2025-01"));
    EXPECT_EQ(reviewMonths(review).size(), 12);
}

TEST(ReviewTexts, PercentsAndChanges)
{
    const struct {
        std::optional<double> change;
        const char* text;
    } changes[] = {
        {350.0, "+350.0%"}, {-12.34, "-12.3%"}, {0.04, "0.0%"},
        {-0.04, "0.0%"},    {0.05, "+0.1%"},    {std::nullopt, "New"},
    };
    for (const auto& c : changes)
        EXPECT_EQ(reviewChangeText(c.change).toStdString(), c.text);
    EXPECT_EQ(reviewPercent(0.5176), QStringLiteral("51.8%"));
    EXPECT_EQ(reviewPercent(-0.25), QStringLiteral("-25.0%"));
    EXPECT_EQ(reviewPercent(-0.0003), QStringLiteral("0.0%")); // a small negative share
}

TEST(ReviewTexts, DocumentNamePaperAndPageTexts)
{
    EXPECT_EQ(reviewFileName(2025), QStringLiteral("Aurelo 2025 review.pdf"));
    EXPECT_EQ(reviewMadeText(QDate(2026, 12, 7)), QStringLiteral("Made on 7 December 2026"));
    EXPECT_EQ(reviewPageText(2, 3), QStringLiteral("Page 2 of 3"));
    // Only the three listed territories use letter paper; the others, including AnyTerritory, do
    // not.
    const std::pair<QLocale::Territory, bool> paper[] = {
        {QLocale::UnitedStates, true},  {QLocale::Canada, true},   {QLocale::Philippines, true},
        {QLocale::India, false},        {QLocale::Germany, false}, {QLocale::UnitedKingdom, false},
        {QLocale::AnyTerritory, false},
    };
    for (const auto& [territory, letter] : paper)
        EXPECT_EQ(usesLetterPaper(territory), letter) << QLocale::territoryToString(territory).toStdString();
    EXPECT_EQ(reviewSavedMessage(QStringLiteral("/tmp/x/Aurelo 2025 review.pdf")),
              QStringLiteral("Saved Aurelo 2025 review.pdf"));
    // The failure text splits the path into the file name and its folder before the error.
    EXPECT_TRUE(reviewSaveFailedMessage(QStringLiteral("/tmp/x/a.pdf"), QStringLiteral("Disk full"))
                    .endsWith(QStringLiteral("a.pdf in /tmp/x: Disk full")));
}

} // namespace
} // namespace aurelo
