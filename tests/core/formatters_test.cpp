#include "app_constants.h"
#include "formatters.h"

#include <gtest/gtest.h>

using namespace aurelo;

namespace {

struct CurrencyScope {
    explicit CurrencyScope(const QString& code) { setActiveCurrency(code); }
    ~CurrencyScope() { setActiveCurrency(QStringLiteral("INR")); }
};

} // namespace

TEST(FormatAmount, IndianStepsAndThousands)
{
    CurrencyScope inr(QStringLiteral("INR"));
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
    const std::pair<double, const char*> cases[] = {
        {1500000, "$1.5M"}, {25000000, "$25M"}, {2500000000, "$2.5B"},     {1000, "$1K"},
        {150000, "$150K"},  {-999.5, "-$1000"}, {12345678901.0, "$12.3B"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatAmount(value).toStdString(), text) << value;

    setActiveCurrency(QStringLiteral("NOK"));
    EXPECT_EQ(formatAmount(1500), QStringLiteral("NOK1.5K"));
    EXPECT_EQ(currencySymbol(), QStringLiteral("NOK"));
    EXPECT_EQ(currencySymbol(QStringLiteral("AED")), QStringLiteral("د.إ"));
}

TEST(FormatAmount, SpecialValuesDoNotCrash)
{
    CurrencyScope inr(QStringLiteral("INR"));
    EXPECT_EQ(formatAmount(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("₹NaN"));
    EXPECT_EQ(formatAmount(-std::numeric_limits<double>::infinity()), QStringLiteral("-₹Infinity Cr"));
}

TEST(StripZeros, RoundsTheExactBinaryValue)
{
    EXPECT_EQ(stripZeros(2, 1.005), QStringLiteral("1")); // 1.005 is stored just below 1.005
    EXPECT_EQ(stripZeros(1, 1.25), QStringLiteral("1.2"));
    EXPECT_EQ(stripZeros(2, 10.50), QStringLiteral("10.5"));
    EXPECT_EQ(stripZeros(1, 100.0), QStringLiteral("100"));
}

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
