#include "search_index.h"
#include "search_page.h"

#include "entry_test_support.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aurelo {
namespace {

using testing::EntryStoreTest;

// A small data set across three years, with texts that differ in accents and case.
StorageData searchFixture()
{
    StorageData data;
    data.expItems = EntryList<ExpenseItem>({
        {1, QStringLiteral("Needs"), QStringLiteral("Insurance"), QStringLiteral("Car insurance"), 1200,
         QStringLiteral("2025-03")},
        {2, QStringLiteral("Wants"), QStringLiteral("Food"), QStringLiteral("Café Mocha"), 4.5,
         QStringLiteral("2025-03")},
        {3, QStringLiteral("Needs"), QStringLiteral("Insurance"), QStringLiteral("Car insurance"), 1200.5,
         QStringLiteral("2024-03")},
        {4, QStringLiteral("Wants"), QStringLiteral("Charity"), QStringLiteral("Red Cross"), 600,
         QStringLiteral("2023-12")},
        {5, QStringLiteral("Wants"), QStringLiteral("Charity"), QStringLiteral("Food bank"), 250,
         QStringLiteral("2025-01")},
    });
    data.incItems = EntryList<IncomeItem>({
        {10, QStringLiteral("Active"), QStringLiteral("Salary"), QStringLiteral("March pay"), 50000,
         QStringLiteral("2025-03")},
        {11, QStringLiteral("Passive"), QStringLiteral("Interest"), QStringLiteral("cafe shares"), 1200,
         QStringLiteral("2024-06")},
    });
    data.nwItems = EntryList<NetWorthItem>({
        {20, QStringLiteral("Asset"), QStringLiteral("Cash"), QStringLiteral("Savings"), 90000,
         QStringLiteral("2025-03"), true, std::nullopt},
    });
    data.goals = {
        {30, QStringLiteral("New car"), 500000, 0, std::nullopt, QStringLiteral("Replace the old one"), 0}};
    data.accounts = {{40, QStringLiteral("HDFC Savings"), 1200.0, QStringLiteral("salary account"),
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("Ananya")},
                     {41, QStringLiteral("Brokerage"), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt}};
    data.transferRules = {{50, 40, 41, 5000, 5, QStringLiteral("monthly SIP")}};
    data.efEntries = {{60, QStringLiteral("2025-01"), 30000, 1200, QStringLiteral("topped up for the car")}};
    return data;
}

SearchResults run(const StorageData& data, const QString& query, qsizetype limit = 100)
{
    SearchIndex index;
    index.update(data.nwItems, data.incItems, data.expItems);
    return index.search(parseSearchQuery(query),
                        {data.goals, data.accounts, data.transferRules, data.efEntries}, limit);
}

// The hits as "kind:id" in order.
std::vector<std::string> hitIds(const SearchResults& results)
{
    std::vector<std::string> ids;
    for (const SearchHit& hit : results.hits)
        ids.push_back(
            (searchKindLabel(hit.kind).first(3).toLower() + QLatin1Char(':') + QString::number(hit.id))
                .toStdString());
    return ids;
}

TEST(SearchIndexTest, MatchesOrdersAndTotals)
{
    const StorageData data = searchFixture();
    const struct {
        const char* query;
        std::vector<std::string> hits;
        qsizetype months;
        double total;
    } cases[] = {
        // Goals, accounts and rules first, then newest month first; the fund's line after the month's
        // entries.
        {"car", {"goa:30", "exp:1", "eme:60", "exp:3"}, 3, 2400.5}, // 1200 + 1200.5
        {"cafe", {"exp:2", "inc:11"}, 2, 1204.5},                   // 4.5 + 1200
        {"CAFÉ mocha", {"exp:2"}, 1, 4.5},
        {"1200", {"acc:40", "exp:1", "eme:60", "inc:11"}, 3, 2400}, // 1200.5 is not 1200
        {"1,200", {"acc:40", "exp:1", "eme:60", "inc:11"}, 3, 2400},
        {"2025",
         {"net:20", "inc:10", "exp:1", "exp:2", "exp:5", "eme:60"},
         2,
         141454.5}, // 50000+90000+1200+4.5+250
        {"2025-03 insurance", {"exp:1"}, 1, 1200},
        {"charity >300", {"exp:4"}, 1, 600},
        {"charity <300", {"exp:5"}, 1, 250},
        {"ananya", {"acc:40"}, 0, 0},
        {"brokerage", {"acc:41", "tra:50"}, 0, 0}, // the account, and a rule by its account's name
        {"sip", {"tra:50"}, 0, 0},
        {"\"car insurance\" 2024", {"exp:3"}, 1, 1200.5},
        {"nothing-like-this", {}, 0, 0},
    };
    for (const auto& c : cases) {
        const SearchResults r = run(data, QString::fromUtf8(c.query));
        EXPECT_EQ(hitIds(r), c.hits) << c.query;
        EXPECT_EQ(r.count, qsizetype(c.hits.size())) << c.query;
        EXPECT_EQ(r.months, c.months) << c.query;
        EXPECT_DOUBLE_EQ(r.total, c.total) << c.query;
    }
}

TEST(SearchIndexTest, TheListIsCutButCountAndTotalCoverEveryMatch)
{
    const SearchResults r = run(searchFixture(), QStringLiteral("2025"), 2);
    EXPECT_EQ(hitIds(r), (std::vector<std::string>{"net:20", "inc:10"}));
    EXPECT_EQ(r.count, 6);
    EXPECT_DOUBLE_EQ(r.total, 141454.5);
}

TEST(SearchIndexTest, AnUpdatedIndexMatchesOneBuiltAfresh)
{
    StorageData data = searchFixture();
    SearchIndex kept;
    kept.update(data.nwItems, data.incItems, data.expItems);
    // Edit one month's entry, move another to a new month, add and remove some.
    data.expItems.replaceById(ExpenseItem{2, QStringLiteral("Wants"), QStringLiteral("Food"),
                                          QStringLiteral("Tea"), 3, QStringLiteral("2025-03")});
    data.expItems.replaceById(ExpenseItem{4, QStringLiteral("Wants"), QStringLiteral("Charity"),
                                          QStringLiteral("Red Cross café"), 600, QStringLiteral("2026-01")});
    data.expItems.append(QList<ExpenseItem>{{6, QStringLiteral("Wants"), QStringLiteral("Food"),
                                             QStringLiteral("Café"), 7, QStringLiteral("2022-05")}});
    data.incItems.removeById(11);
    kept.update(data.nwItems, data.incItems, data.expItems);
    for (const char* query : {"cafe", "tea", "mocha", "charity", "2026", "food", "1200"}) {
        const SearchResults fromKept = kept.search(parseSearchQuery(QString::fromUtf8(query)), {}, 100);
        EXPECT_EQ(fromKept, run({data.nwItems, data.incItems, data.expItems}, QString::fromUtf8(query)))
            << query;
    }
    EXPECT_EQ(hitIds(kept.search(parseSearchQuery(QStringLiteral("cafe")), {}, 100)),
              (std::vector<std::string>{"exp:4", "exp:6"}));
}

TEST(SearchSummaryTest, CountsMonthsAndTotal)
{
    setActiveCurrency(QStringLiteral("INR"));
    const struct {
        SearchResults results;
        const char* text;
    } cases[] = {
        {{{}, 0, 0, 0, 0}, ""},
        {{{}, 1, 1, 250, 1}, "1 entry in 1 month, total ₹250"},
        {{{}, 38, 14, 120000, 38}, "38 entries in 14 months, total ₹1.2 L"},
        {{{}, 2, 0, 0, 0}, "2 entries"}, // goals and accounts only
        {{{}, 1234, 3, 5000, 1234}, "1,234 entries in 3 months, total ₹5K"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchSummary(c.results), QString::fromUtf8(c.text)) << c.text;
}

class SearchPageTest : public EntryStoreTest {};

TEST_F(SearchPageTest, OpeningAnEntryShowsItsMonthAndAsksForItsEditorAndBackReturns)
{
    StorageData data = searchFixture();
    load(data);
    state.setPage(QStringLiteral("goals"));
    state.setMonthIdx(2);
    SearchPage page;
    page.setState(&state);
    page.begin();
    QSignalSpy requested(&page, &SearchPage::entryRequested);
    page.setQuery(QStringLiteral("insurance 2024"));
    ASSERT_EQ(page.results().size(), 1);
    EXPECT_EQ(page.results()[0].toMap()[QStringLiteral("section")], QStringLiteral("March 2024"));
    page.open(0);
    EXPECT_EQ(state.page(), QStringLiteral("expense"));
    EXPECT_EQ(state.curMonth(), QStringLiteral("2024-03"));
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested[0][0].toString(), QStringLiteral("expense"));
    EXPECT_EQ(requested[0][1].toMap()[QStringLiteral("id")].toLongLong(), 3);
    page.back();
    EXPECT_EQ(state.page(), QStringLiteral("goals"));
    EXPECT_EQ(state.monthIdx(), 2);
}

TEST_F(SearchPageTest, ResultsFollowChangesToTheStore)
{
    load(searchFixture());
    SearchPage page;
    page.setState(&state);
    page.setQuery(QStringLiteral("mocha"));
    ASSERT_EQ(page.results().size(), 1);
    state.deleteExpItem(2);
    EXPECT_TRUE(page.results().isEmpty());
    EXPECT_EQ(page.emptyText(), QStringLiteral("Nothing matches \u201cmocha\u201d"));
    state.undo();
    EXPECT_EQ(page.results().size(), 1);
    EXPECT_EQ(page.summary(), QStringLiteral("1 entry in 1 month, total ₹5"));
}

} // namespace
} // namespace aurelo
