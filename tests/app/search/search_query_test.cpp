#include "search_query.h"

#include <gtest/gtest.h>

namespace aurelo {
namespace {

TEST(SearchFoldTest, AccentsAndCaseMeet)
{
    const struct {
        const char16_t* text;
        const char16_t* folded;
    } cases[] = {
        {u"Café", u"cafe"},
        {u"CAFÉ", u"cafe"},
        {u"Crème Brûlée", u"creme brulee"},
        {u"Ångström", u"angstrom"},
        {u"Rent", u"rent"},
        {u"₹ 1,200", u"₹ 1,200"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldForSearch(QString::fromUtf16(c.text)), QString::fromUtf16(c.folded))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(SearchQueryTest, ReadsEachKindOfTerm)
{
    const SearchQuery q =
        parseSearchQuery(QStringLiteral("  Café  >500 <=20.5 2025-03 1,200 2024 \"car insurance\" "));
    EXPECT_EQ(q.words, (QStringList{QStringLiteral("car insurance"), QStringLiteral("cafe")}));
    ASSERT_EQ(q.numbers.size(), 2);
    EXPECT_EQ(q.numbers[0], (SearchNumber{1200, QStringLiteral("1200"), std::nullopt}));
    EXPECT_EQ(q.numbers[1], (SearchNumber{2024, QStringLiteral("2024"), 2024}));
    EXPECT_EQ(q.above, 500.0);
    EXPECT_FALSE(q.aboveOrEqual);
    EXPECT_EQ(q.below, 20.5);
    EXPECT_TRUE(q.belowOrEqual);
    EXPECT_EQ(q.months, QStringList{QStringLiteral("2025-03")});
}

TEST(SearchQueryTest, TextsThatAreNotNumbersOrMonthsAreWords)
{
    // Each text on the left is read as exactly one word, the folded text on the right.
    const struct {
        const char* typed;
        const char* word;
    } cases[] = {
        {"2025-13", "2025-13"}, // no month 13
        {"1,200,", "1,200,"},   // a trailing comma is no number
        {"12a", "12a"},         {">abc", ">abc"}, {"1.2.3", "1.2.3"},
    };
    for (const auto& c : cases) {
        const SearchQuery q = parseSearchQuery(QString::fromUtf8(c.typed));
        EXPECT_EQ(q.words, QStringList{QString::fromUtf8(c.word)}) << c.typed;
        EXPECT_TRUE(q.numbers.isEmpty() && q.months.isEmpty() && !q.above && !q.below) << c.typed;
    }
}

TEST(SearchQueryTest, HalfTypedTermsNarrowNothingYet)
{
    for (const char* typed : {"", "   ", ">", "<=", "\"", "\" \""})
        EXPECT_TRUE(parseSearchQuery(QString::fromUtf8(typed)).isEmpty()) << typed;
    // A phrase still being typed is searched as far as it goes.
    EXPECT_EQ(parseSearchQuery(QStringLiteral("\"car ins")).words, QStringList{QStringLiteral("car ins")});
}

TEST(SearchQueryTest, OnlyFourDigitNumbersInRangeAreYears)
{
    const struct {
        const char* typed;
        std::optional<int> year;
    } cases[] = {{"2025", 2025},         {"1900", 1900},         {"2199", 2199},
                 {"1200", std::nullopt}, {"2200", std::nullopt}, {"2025.0", std::nullopt},
                 {"02025", std::nullopt}};
    for (const auto& c : cases) {
        const SearchQuery q = parseSearchQuery(QString::fromUtf8(c.typed));
        ASSERT_EQ(q.numbers.size(), 1) << c.typed;
        EXPECT_EQ(q.numbers[0].year, c.year) << c.typed;
    }
}

TEST(SearchQueryTest, AmountsMeetToTheCentAndYearsMeetTheirMonths)
{
    const SearchNumber n1200 = parseSearchQuery(QStringLiteral("1200")).numbers.value(0);
    const SearchNumber y2025 = parseSearchQuery(QStringLiteral("2025")).numbers.value(0);
    const struct {
        SearchNumber number;
        std::optional<double> amount;
        const char* month;
        bool matches;
    } cases[] = {
        {n1200, 1200.0, "2024-01", true},  {n1200, 1200.004, "2024-01", true},
        {n1200, 1200.5, "2024-01", false}, {n1200, -1200.0, "2024-01", false},
        {n1200, std::nullopt, "", false},  {y2025, 10.0, "2025-07", true},
        {y2025, 10.0, "2024-12", false},   {y2025, 2025.0, "", true},
        {y2025, std::nullopt, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchQuery::numberMatchesValue(c.number, c.amount, QString::fromUtf8(c.month)), c.matches)
            << c.number.text.toStdString() << " " << c.amount.value_or(-1) << " " << c.month;
}

TEST(SearchQueryTest, BoundsAreStrictUnlessWithEquals)
{
    const struct {
        const char* typed;
        std::optional<double> amount;
        bool passes;
    } cases[] = {
        {">500", 500.0, false},       {">500", 500.01, true},   {">=500", 500.0, true},
        {"<20", 20.0, false},         {"<20", 19.99, true},     {"<=20", 20.0, true},
        {">10 <20", 15.0, true},      {">10 <20", 25.0, false}, {">500", std::nullopt, false},
        {"rent", std::nullopt, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseSearchQuery(QString::fromUtf8(c.typed)).amountInBounds(c.amount), c.passes)
            << c.typed << " " << c.amount.value_or(-1);
}

} // namespace
} // namespace aurelo
