#include "scroll_reveal.h"

#include <gtest/gtest.h>

using namespace aurelo;

TEST(ScrollReveal, MovesAsLittleAsNeededAndStaysWithinTheContent)
{
    struct Case {
        const char* what;
        ScrollReveal reveal;
        double expected;
    };
    // A view 400 high over 2000 of content, scrolled to 600, keeping 10 of room.
    const Case cases[] = {
        {"already in view", {600, 400, 2000, 700, 740, 10}, 600},
        {"below: bottom edge plus margin", {600, 400, 2000, 1100, 1140, 10}, 750},
        {"above: top edge minus margin", {600, 400, 2000, 300, 340, 10}, 290},
        {"partly above", {600, 400, 2000, 590, 630, 10}, 580},
        {"taller than the view: its top", {600, 400, 2000, 800, 1500, 10}, 790},
        {"near the start: not before it", {600, 400, 2000, 4, 40, 10}, 0},
        {"near the end: not past it", {600, 400, 2000, 1980, 2000, 30}, 1600},
        {"content shorter than the view", {0, 400, 300, 250, 290, 10}, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(revealedContentY(c.reveal), c.expected) << c.what;
}
