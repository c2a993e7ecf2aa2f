#include "window_size.h"

#include <gtest/gtest.h>

using namespace aurelo;

TEST(WindowSize, FitsTheScreenAndNeverGrowsPastThePreferredSize)
{
    struct Case {
        const char* what;
        QSizeF available;
        QSizeF expected;
    };
    const Case cases[] = {
        {"a large screen", {2560, 1400}, {1280, 800}},
        {"1280 x 800 at 1.5x scaling", {853, 505}, {767, 454}},
        {"a 1366 x 768 laptop with a panel", {1366, 728}, {1229, 655}},
        {"no screen known", {0, 0}, {1280, 800}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(initialWindowSize(c.available), c.expected) << c.what;
}
