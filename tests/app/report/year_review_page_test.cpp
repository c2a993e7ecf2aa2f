/*
 * Drives YearReviewPage over an EntryStoreTest store, checking which year it shows and how it
 * follows the store. The page starts on the year of the store's selected month and limits the
 * years from the earliest entry year to the current one. It keeps a picked year across data and
 * month changes until it is deactivated and shown again. Store edits must emit `changed` and
 * refresh the review, tables and figures, which are read as variant maps.
 */
#include "entry_test_support.h"
#include "review_fixture.h"
#include "year_review_page.h"

#include <QSignalSpy>

namespace aurelo::testing {
namespace {

class YearReviewPageTest : public EntryStoreTest {};

TEST_F(YearReviewPageTest, StartsOnTheSelectedMonthsYearAndStaysWithinTheYearsOffered)
{
    load(reviewFixture()); // entries from 2024 to 2025; today is April 2026
    YearReviewPage page;
    page.setState(&state);
    // 2026 is offered but has no entries, so the page starts on an empty year.
    EXPECT_EQ(page.year(), 2026); // the store's month, April 2026
    EXPECT_EQ(page.firstYear(), 2024);
    EXPECT_EQ(page.lastYear(), 2026);
    EXPECT_FALSE(page.canGoNewer());
    EXPECT_FALSE(page.hasData());
    EXPECT_FALSE(page.emptyText().isEmpty());

    page.goOlder();
    EXPECT_EQ(page.year(), 2025);
    EXPECT_TRUE(page.hasData());
    EXPECT_EQ(page.title(), QStringLiteral("2025 in review"));
    // Years outside 2024 to 2026 are clamped to the nearest end, not refused.
    page.setYear(1990);
    EXPECT_EQ(page.year(), 2024);
    EXPECT_FALSE(page.canGoOlder());
    page.goOlder();
    EXPECT_EQ(page.year(), 2024);
    page.setYear(2100);
    EXPECT_EQ(page.year(), 2026);

    // A change to the data keeps the year picked; shown anew, the page follows the store's month again.
    page.setYear(2025);
    // The month index counts back from April 2026, so 15 is January 2025 and 3 is January 2026.
    state.setMonthIdx(15); // January 2025
    EXPECT_EQ(page.year(), 2025);
    state.setMonthIdx(3); // January 2026
    page.setActive(false);
    // Reactivating the page drops the picked year and follows the store's month again.
    page.setActive(true);
    EXPECT_EQ(page.year(), 2026);
}

TEST_F(YearReviewPageTest, FollowsChangesToTheData)
{
    load(reviewFixture());
    YearReviewPage page;
    page.setState(&state);
    page.setYear(2025);
    QSignalSpy changed(&page, &YearReviewPage::changed);
    state.addExpItem(
        expEntry(99, QStringLiteral("Essential"), QStringLiteral("Rent"), 800, QStringLiteral("2025-02")));
    EXPECT_GE(changed.count(), 1);
    // The added 800 is counted in 2025 even though February had no entries before.
    EXPECT_DOUBLE_EQ(page.review().expense, 9000); // 8200 + 800
    const QVariantList tables = page.tables();
    ASSERT_FALSE(tables.isEmpty());
    const QVariantMap expenses = tables.first().toMap();
    EXPECT_EQ(expenses.value(QStringLiteral("key")).toString(), QStringLiteral("expense"));
    const QVariantMap rent = expenses.value(QStringLiteral("rows")).toList().first().toMap();
    EXPECT_EQ(rent.value(QStringLiteral("cells")).toStringList().first(), QStringLiteral("Rent"));
    // Rent becomes 4500 + 800 = 5300, shown in rupees since this suite keeps INR.
    EXPECT_TRUE(rent.value(QStringLiteral("name")).toString().startsWith(QStringLiteral("Rent: ₹5.3K")));
    // Index 1 of the net worth figures is the year's end.
    const QVariantMap end = page.netWorthFigures().at(1).toMap();
    EXPECT_EQ(end.value(QStringLiteral("name")).toString(), QStringLiteral("At the end: ₹13K, Dec 2025"));
}

TEST_F(YearReviewPageTest, WithoutAnyEntryOnlyThisYearIsOffered)
{
    load(StorageData{});
    YearReviewPage page;
    page.setState(&state);
    // With no entries at all, the range collapses to the current year alone.
    EXPECT_EQ(page.year(), 2026);
    EXPECT_FALSE(page.canGoOlder() || page.canGoNewer());
    EXPECT_EQ(page.emptyText(),
              QStringLiteral("Nothing was recorded in 2026: no net worth, income or expense entries."));
}

} // namespace
} // namespace aurelo::testing
