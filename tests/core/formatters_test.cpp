/*
 * Tests the text shown for amounts, months, paths and long strings. For INR, amounts step through
 * K, lakh (L, 100,000) and crore (Cr, 10,000,000); other currencies use K, M and B. Ties in the
 * shown decimal round away from zero. The active currency and the hidden-amounts switch are global
 * state that formatAmount reads, so each test sets them and puts them back.
 */
#include "app_constants.h"
#include "formatters.h"
#include "hidden_amounts.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace aurelo;

namespace {

// Sets the active currency for a scope and restores INR when the scope ends, so later tests start
// from INR.
struct CurrencyScope {
    explicit CurrencyScope(const QString& code) { setActiveCurrency(code); }
    ~CurrencyScope() { setActiveCurrency(QStringLiteral("INR")); }
};

} // namespace

TEST(FormatAmount, IndianStepsAndThousands)
{
    CurrencyScope inr(QStringLiteral("INR"));
    // For example, 150000 is 1.5 lakh and 12500000 is 1.25 crore. 99999 rounds to 100K without
    // moving up to L. Negative zero shows no sign, and 0.5 rounds up to 1.
    const std::pair<double, const char*> cases[] = {
        {150000, "₹1.5 L"},   {12500000, "₹1.25 Cr"}, {250000000, "₹25 Cr"},
        {45500, "₹45.5K"},    {99999, "₹100K"},       {999, "₹999"},
        {0.4, "₹0"},          {-84500, "-₹84.5K"},    {-0.0, "₹0"},
        {0.5, "₹1"},          {1000, "₹1K"},          {10000000, "₹1 Cr"},
        {99999999, "₹10 Cr"}, {100000, "₹1 L"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatAmount(value).toStdString(), text) << value;
}

TEST(FormatAmount, OtherCurrencies)
{
    CurrencyScope usd(QStringLiteral("USD"));
    // -999.5 rounds away from zero to 1000 but stays in the plain step rather than becoming 1K.
    const std::pair<double, const char*> cases[] = {
        {1500000, "$1.5M"}, {25000000, "$25M"}, {2500000000, "$2.5B"},     {1000, "$1K"},
        {150000, "$150K"},  {-999.5, "-$1000"}, {12345678901.0, "$12.3B"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatAmount(value).toStdString(), text) << value;

    // Set directly here; the scope's destructor still restores INR at the end. A currency without
    // a symbol of its own shows its code, and currencySymbol can look up a code other than the
    // active one.
    setActiveCurrency(QStringLiteral("NOK"));
    EXPECT_EQ(formatAmount(1500), QStringLiteral("NOK1.5K"));
    EXPECT_EQ(currencySymbol(), QStringLiteral("NOK"));
    EXPECT_EQ(currencySymbol(QStringLiteral("AED")), QStringLiteral("د.إ"));
}

TEST(FormatAmount, SpecialValuesDoNotCrash)
{
    CurrencyScope inr(QStringLiteral("INR"));
    // NaN and infinity give text rather than a crash; negative infinity passes through to the
    // crore step.
    EXPECT_EQ(formatAmount(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("₹NaN"));
    EXPECT_EQ(formatAmount(-std::numeric_limits<double>::infinity()), QStringLiteral("-₹Infinity Cr"));
}

TEST(StripZeros, RoundsTiesOfTheShownDecimalAwayFromZero)
{
    // Each case gives (decimals, value, expected text). 1.0049 at two decimals is 1.00, and
    // trailing zeros are stripped to "1"; 9.95 at one decimal rounds up to "10".
    const std::tuple<int, double, const char*> cases[] = {
        {2, 1.005, "1.01"}, // the double lies just below 1.005; the person sees a tie
        {1, 1.25, "1.3"},   {2, 1.125, "1.13"}, {2, 1.625, "1.63"}, {1, 0.05, "0.1"},
        {2, 1.0049, "1"},   {1, 9.95, "10"},    {2, 10.50, "10.5"}, {1, 100.0, "100"},
    };
    for (const auto& [decimals, value, text] : cases)
        EXPECT_EQ(stripZeros(decimals, value).toStdString(), text) << value;
}

TEST(FormatAmount, CompactTiesRoundAwayFromZero)
{
    CurrencyScope usd(QStringLiteral("USD"));
    // 1250 is 1.25K; at one decimal the tie rounds up to 1.3K, and the negative one rounds to
    // -1.3K.
    EXPECT_EQ(formatAmount(1250), QStringLiteral("$1.3K"));
    EXPECT_EQ(formatAmount(-1250), QStringLiteral("-$1.3K"));
    EXPECT_EQ(formatAmount(1005000), QStringLiteral("$1.01M"));
    setActiveCurrency(QStringLiteral("INR"));
    EXPECT_EQ(formatAmount(112500), QStringLiteral("₹1.13 L"));
    EXPECT_EQ(formatAmount(162500), QStringLiteral("₹1.63 L"));
    EXPECT_EQ(formatAmount(100500), QStringLiteral("₹1.01 L"));
    // 1e12 stays in crore as 100000 Cr, since no larger step exists.
    EXPECT_EQ(formatAmount(1e12), QStringLiteral("₹100000 Cr"));
}

// Text that is not two numeric parts with a month from 1 to 12 comes back unchanged. A non-numeric
// year still gets a label, with the year read as 0, and leading zeros of the year are dropped.
TEST(Months, LabelsAndShortNames)
{
    EXPECT_EQ(monthLabel(QStringLiteral("2026-04")), QStringLiteral("April 2026"));
    EXPECT_EQ(monthLabel(QStringLiteral("2026-13")), QStringLiteral("2026-13"));
    EXPECT_EQ(monthLabel(QStringLiteral("202604")), QStringLiteral("202604"));
    EXPECT_EQ(monthLabel(QStringLiteral("abcd-04")), QStringLiteral("April 0"));
    EXPECT_EQ(monthLabel(QStringLiteral("0099-12")), QStringLiteral("December 99"));
    EXPECT_EQ(monthShort(QStringLiteral("2026-1")), QStringLiteral("Jan"));
    EXPECT_EQ(monthShort(QStringLiteral("2026-00")), QStringLiteral("2026-00"));
    EXPECT_EQ(monthShort(QStringLiteral("2026-04-01")), QStringLiteral("2026-04-01"));
}

// Twelve months, newest first, wrap back across the year boundary; a year under 1000 is not
// zero-padded.
TEST(Months, TwelveMonthsNewestFirstAcrossTheYear)
{
    const QStringList months = monthsEndingAt(QDate(2026, 1, 15));
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), QStringLiteral("2026-01"));
    EXPECT_EQ(months[1], QStringLiteral("2025-12"));
    EXPECT_EQ(months[2], QStringLiteral("2025-11"));
    EXPECT_EQ(months.last(), QStringLiteral("2025-02"));
    EXPECT_EQ(monthsEndingAt(QDate(987, 3, 31)).first(), QStringLiteral("987-03"));
}

// offeredMonths always runs from today's month back to the oldest data month or to atLeast months,
// whichever goes further, and never fewer than twelve. An oldest month in the future, invalid or
// far in the past widens nothing. For example, oldest 2021-06 reaches 56 months back through
// 2026-01 inclusive.
TEST(Months, OfferedFromTheOldestDataMonthOrTwelveBackToToday)
{
    struct Case {
        const char* oldest;
        int atLeast;
        int size;
        const char* last;
    };
    const Case cases[] = {
        {"", 0, 12, "2025-02"},        // no data: the last twelve months
        {"2025-10", 0, 12, "2025-02"}, // data within the twelve widens nothing
        {"2021-06", 0, 56, "2021-06"}, // five years of data are all offered
        {"2025-01", 0, 13, "2025-01"}, // thirteen months back
        {"", 30, 30, "2023-08"},       // a selection further back stays offered
        {"2027-05", 0, 12, "2025-02"}, // a month ahead does not widen the list
        {"2026-13", 0, 12, "2025-02"}, // nor a month that does not exist
        {"1850-01", 0, 12, "2025-02"}, // nor a stray year more than a century back
        {"26-01", 0, 12, "2025-02"},
    };
    for (const Case& c : cases) {
        const QStringList months = offeredMonths(QDate(2026, 1, 15), QString::fromLatin1(c.oldest), c.atLeast);
        ASSERT_EQ(months.size(), c.size) << c.oldest;
        EXPECT_EQ(months.first(), QStringLiteral("2026-01")) << c.oldest;
        EXPECT_EQ(months[1], QStringLiteral("2025-12")) << c.oldest;
        EXPECT_EQ(months.last(), QString::fromLatin1(c.last)) << c.oldest;
    }
    EXPECT_EQ(monthShortWithYear(QStringLiteral("2025-12")), QStringLiteral("Dec 2025"));
    EXPECT_EQ(monthShortWithYear(QStringLiteral("later")), QStringLiteral("later"));
}

// There are 18 currencies with INR first. A type without a color gives an empty result. Month name
// tables are indexed 1 to 12, with slot 0 empty.
TEST(Constants, TablesInOrder)
{
    ASSERT_EQ(kCurrencies().size(), 18);
    EXPECT_EQ(kCurrencies().first().code, QStringLiteral("INR"));
    EXPECT_EQ(kCurrencies().last().symbol, QStringLiteral("฿"));
    EXPECT_EQ(typeColor(QStringLiteral("Non Essential")), 0xFFFFA726u);
    EXPECT_FALSE(typeColor(QStringLiteral("Other")));
    EXPECT_EQ(kMonthShortNames()[12], QStringLiteral("Dec"));
    EXPECT_EQ(kMonthNames()[0], QString());
}

// Only a whole leading folder is replaced: a trailing slash on home is ignored, an empty home
// changes nothing, and "annabel" does not match "anna". Case is matched as the third argument
// says, and a root home turns every path under it into "~/…".
TEST(HomeShortened, WholeLeadingFolderBecomesTilde)
{
    const struct {
        const char* path;
        const char* home;
        Qt::CaseSensitivity caseSensitivity;
        const char* shown;
    } cases[] = {
        {"/home/anna/Money", "/home/anna", Qt::CaseSensitive, "~/Money"},
        {"/home/anna", "/home/anna/", Qt::CaseSensitive, "~"},
        {"/home/anna/Money", "", Qt::CaseSensitive, "/home/anna/Money"},
        {"/home/annabel/Money", "/home/anna", Qt::CaseSensitive, "/home/annabel/Money"},
        {"/home/Anna/Money", "/home/anna", Qt::CaseSensitive, "/home/Anna/Money"},
        {"/srv/Money", "/", Qt::CaseSensitive, "~/srv/Money"},
        // Windows: the profile folder, drive letters and names in any case.
        {"C:/Users/Anna/Documents/Money", "C:/Users/Anna", Qt::CaseInsensitive, "~/Documents/Money"},
        {"c:/users/anna/Money", "C:/Users/Anna/", Qt::CaseInsensitive, "~/Money"},
        {"C:/Users/ANNA", "C:/Users/Anna", Qt::CaseInsensitive, "~"},
        {"C:/Users/Annabel/Money", "C:/Users/Anna", Qt::CaseInsensitive, "C:/Users/Annabel/Money"},
        {"D:/Users/Anna/Money", "C:/Users/Anna", Qt::CaseInsensitive, "D:/Users/Anna/Money"},
        {"C:/Money", "C:/", Qt::CaseInsensitive, "~/Money"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(homeShortened(QString::fromUtf8(c.path), QString::fromUtf8(c.home), c.caseSensitivity)
                      .toStdString(),
                  c.shown)
            << c.path << " with home " << c.home;
}

// Text up to kShownTextLimit characters is kept whole. Longer text is cut to the limit and ends
// with an ellipsis (U+2026). A surrogate pair that would straddle the cut is dropped whole,
// leaving limit − 1 characters before the ellipsis.
TEST(ShownText, LongTextsAreCutForViewsOnly)
{
    const QString limit(kShownTextLimit, u'a');
    EXPECT_EQ(shownText(limit), limit);
    EXPECT_EQ(shownText(QStringLiteral("short")), QStringLiteral("short"));
    const QString longer = limit + QStringLiteral("bc");
    EXPECT_EQ(shownText(longer), limit + QChar(0x2026));
    // A character outside the basic plane is never cut in half.
    const QString pair = QString(kShownTextLimit - 1, u'a') + QStringLiteral("\U0001F600tail");
    EXPECT_EQ(shownText(pair), QString(kShownTextLimit - 1, u'a') + QChar(0x2026));
}

// While amounts are hidden every amount, in every currency and of any value,
// is the same mark: no digit, sign or symbol tells anything; months stay.
TEST(FormatAmount, HiddenAmountsGiveNothingAway)
{
    // The hidden switch is global; it is turned off again at the end, so the later checks and
    // other tests see real amounts.
    setAmountsHidden(true);
    for (const char* code : {"INR", "USD", "EUR", "NOK"}) {
        CurrencyScope currency(QString::fromLatin1(code));
        for (const double value :
             {0.0, 999.0, -84500.0, 12500000.0, 2.5e9, std::numeric_limits<double>::quiet_NaN()})
            EXPECT_EQ(formatAmount(value), kHiddenAmount) << code << " " << value;
    }
    EXPECT_EQ(monthLabel(QStringLiteral("2026-04")), QStringLiteral("April 2026"));
    // spokenAmounts replaces the hidden mark with the words "amount hidden", and leaves visible
    // amounts as they are.
    EXPECT_EQ(spokenAmounts(QStringLiteral("Rent, ") + formatAmount(1200)),
              QStringLiteral("Rent, amount hidden"));
    setAmountsHidden(false);
    EXPECT_EQ(formatAmount(1200), QStringLiteral("₹1.2K"));
    EXPECT_EQ(spokenAmounts(QStringLiteral("Rent, ₹1.2K")), QStringLiteral("Rent, ₹1.2K"));
}
