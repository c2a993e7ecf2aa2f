#include "numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

using namespace aurelo;

TEST(Numbers, ParseDecimalAcceptsPlainNumbersOnly)
{
    struct Case {
        const char16_t* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {u"12", 12},
        {u" -3.5 ", -3.5},
        {u"+4", 4},
        {u".5", 0.5},
        {u"5.", 5},
        {u"1e3", 1000},
        {u"2.5E-2", 0.025},
        {u"\t7\n", 7},
        {u"1e400", INFINITY},
        {u"-1e400", -INFINITY},
        {u"1e-400", 0},
        {u"", std::nullopt},
        {u" ", std::nullopt},
        {u"1,000", std::nullopt},
        {u"₹5", std::nullopt},
        {u"0x10", std::nullopt},
        {u"NaN", std::nullopt},
        {u"Infinity", std::nullopt},
        {u"1e", std::nullopt},
        {u"-", std::nullopt},
        {u".", std::nullopt},
        {u"1 2", std::nullopt},
        {u"١٢", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(parseDecimal(text), c.value) << text.toStdString();
    }
}

TEST(Numbers, StoredDoublesAlsoReadTheSpecialValues)
{
    EXPECT_TRUE(std::isnan(*parseStoredDouble(u"NaN")));
    EXPECT_EQ(parseStoredDouble(u" Infinity"), INFINITY);
    EXPECT_EQ(parseStoredDouble(u"-Infinity"), -INFINITY);
    EXPECT_EQ(parseStoredDouble(u"1500.0"), 1500.0);
    EXPECT_FALSE(parseStoredDouble(u"inf"));
}

TEST(Numbers, ParseInteger)
{
    EXPECT_EQ(parseInteger(u" 42 "), 42);
    EXPECT_EQ(parseInteger(u"-7"), -7);
    EXPECT_EQ(parseInteger(u"0x1F"), 31);
    EXPECT_EQ(parseInteger(u"9223372036854775807"), std::numeric_limits<qint64>::max());
    EXPECT_FALSE(parseInteger(u"9223372036854775808"));
    EXPECT_FALSE(parseInteger(u"12.0"));
    EXPECT_FALSE(parseInteger(u""));
    EXPECT_FALSE(parseInteger(u"0x"));
}

TEST(Numbers, ShortestDoubleReadsBackExactly)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1500, "1500.0"},       {0, "0.0"},
        {-0.0, "-0.0"},         {0.1, "0.1"},
        {1e21, "1e+21"},        {1e20, "100000000000000000000.0"},
        {1e-7, "1e-7"},         {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"}, {-84500.25, "-84500.25"},
        {123.456, "123.456"},   {NAN, "NaN"},
        {INFINITY, "Infinity"}, {-INFINITY, "-Infinity"},
        {2.5e300, "2.5e+300"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortestDouble(c.value).toStdString(), c.text);

    for (double v : {0.1 + 0.2, 99.6, 1.0 / 3.0, 123456789.123456789, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(parseStoredDouble(shortestDouble(v)), v);
    EXPECT_EQ(editableDouble(5000), QStringLiteral("5000"));
    EXPECT_EQ(editableDouble(12.75), QStringLiteral("12.75"));
}

TEST(Numbers, FixedDecimalsRoundTheShownDecimal)
{
    const std::tuple<double, int, const char*> cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {1.005, 2, "1.01"},
        {99.95, 1, "100.0"},
        {0.04, 1, "0.0"},
        {-0.04, 1, "0.0"},
        {-0.0, 1, "0.0"},
        {0.0, 0, "0"},
        {5e-324, 1, "0.0"},
        {0.5, 0, "1"},
        {123456.0, 1, "123456.0"},
        {1e21, 1, "1000000000000000000000.0"},
        {33.333333333333336, 1, "33.3"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(fixedDecimals(value, decimals).toStdString(), text) << value << " " << decimals;
    EXPECT_EQ(fixedDecimals(std::numeric_limits<double>::infinity(), 1), QStringLiteral("Infinity"));
}

TEST(Numbers, RoundingAndCountWords)
{
    EXPECT_EQ(roundHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(roundHalfAwayFromZero(-2.5), -3);
    EXPECT_EQ(roundHalfAwayFromZero(0.49), 0);
    EXPECT_EQ(entriesWord(1), QStringLiteral("entry"));
    EXPECT_EQ(entriesWord(0), QStringLiteral("entries"));
    EXPECT_EQ(entriesWord(2), QStringLiteral("entries"));
}
