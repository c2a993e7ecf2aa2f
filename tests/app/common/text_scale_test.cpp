#include "text_scale.h"

#include <gtest/gtest.h>

#include <limits>

using namespace aurelo;

TEST(TextScale, FollowsALargerSystemFontAndKeepsTheDesignedSizesOtherwise)
{
    struct Case {
        double points;
        double scale;
    };
    const Case cases[] = {
        {10, 1.0},
        {11, 1.1},
        {15, 1.5},
        {9, 1.0},
        {40, 2.5},
        {0, 1.0},
        {-3, 1.0},
        {std::numeric_limits<double>::quiet_NaN(), 1.0},
        {std::numeric_limits<double>::infinity(), 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(textScale(c.points), c.scale) << c.points;
}

TEST(TextScale, ScaledSizesAreWholePixelsOfAtLeastOne)
{
    EXPECT_EQ(scaledTextSize(13, 1.0), 13);
    EXPECT_EQ(scaledTextSize(13, 1.5), 20); // 19.5 rounds up
    EXPECT_EQ(scaledTextSize(11, 1.1), 12);
    EXPECT_EQ(scaledTextSize(0.2, 1.0), 1);
}
