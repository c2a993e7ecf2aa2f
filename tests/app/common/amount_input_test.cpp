#include "amount_input.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace aurelo;

namespace {

TEST(AmountInput, SaysWhatIsWrongAndAcceptsTheCurrencysGrouping)
{
    struct Case {
        const char* text;
        const char* currency;
        double value; // read when `error` is empty
        const char* error;
    };
    const Case cases[] = {
        {"1450", "INR", 1450, ""},
        {" 1,450 ", "INR", 1450, ""},
        {"1,45,000", "INR", 145000, ""}, // lakh style, as the program shows it
        {"12,34,56,789.50", "INR", 123456789.5, ""},
        {"145,000", "INR", 145000, ""}, // thousands style is fine in rupees too
        {"1,234,567.25", "USD", 1234567.25, ""},
        {"1,45,000", "USD", 0, "Not a number"}, // lakh style is not the dollar's
        {"1,4500", "INR", 0, "Not a number"},
        {"14,50", "EUR", 0, "Not a number"},
        {",450", "INR", 0, "Not a number"},
        {"1,450.5,0", "INR", 0, "Not a number"},
        {"", "INR", 0, "Required"},
        {"   ", "INR", 0, "Required"},
        {"abc", "INR", 0, "Not a number"},
        {"12abc", "INR", 0, "Not a number"},
        {"nan", "INR", 0, "Not a number"},
        {"1e999", "INR", 0, "Too large"},
        {"-1e999", "INR", 0, "Too large"},
        {"2e15", "INR", 0, "Too large"},
        {"1e15", "INR", 1e15, ""},
        {"0", "INR", 0, "Must be more than 0"},
        {"-5", "INR", 0, "Must be more than 0"},
        {"-1,450", "INR", 0, "Must be more than 0"},
        {"1.5e3", "INR", 1500, ""},
    };
    for (const Case& c : cases) {
        const AmountInput read = readAmount(QString::fromUtf8(c.text), QString::fromLatin1(c.currency));
        EXPECT_EQ(read.error, QString::fromLatin1(c.error)) << c.text << " " << c.currency;
        EXPECT_EQ(read.value.has_value(), read.error.isEmpty()) << c.text;
        if (read.value) {
            EXPECT_DOUBLE_EQ(*read.value, c.value) << c.text;
        }
    }
}

TEST(AmountInput, GroupedWholeReadsBack)
{
    const std::tuple<qint64, const char*, const char*> cases[] = {
        {0, "INR", "0"},
        {999, "INR", "999"},
        {1000, "INR", "1,000"},
        {144200, "INR", "1,44,200"},
        {12345678, "INR", "1,23,45,678"},
        {144200, "USD", "144,200"},
        {1234567, "EUR", "1,234,567"},
        {-41200, "INR", "-41,200"},
    };
    for (const auto& [value, currency, text] : cases) {
        EXPECT_EQ(groupedWhole(value, QString::fromLatin1(currency)), QString::fromLatin1(text));
        EXPECT_EQ(withoutGrouping(QString::fromLatin1(text), QString::fromLatin1(currency)),
                  QString::number(value));
    }
}

TEST(AmountInput, ZeroOrMoreAllowsZeroOnly)
{
    EXPECT_EQ(readAmount(QStringLiteral("0"), QStringLiteral("INR"), AmountRule::zeroOrMore).value, 0.0);
    EXPECT_EQ(readAmount(QStringLiteral("-0"), QStringLiteral("INR"), AmountRule::zeroOrMore).value, 0.0);
    EXPECT_EQ(readAmount(QStringLiteral("-3"), QStringLiteral("INR"), AmountRule::zeroOrMore).error,
              QStringLiteral("Must be 0 or more"));
}

} // namespace
