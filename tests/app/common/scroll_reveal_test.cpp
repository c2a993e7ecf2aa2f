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
    // Mostly a view 400 high over 2000 of content from 0, scrolled to 600, keeping 10 of room.
    const Case cases[] = {
        {"already in view", {600, 400, 2000, 0, 700, 740, 10}, 600},
        {"below: bottom edge plus margin", {600, 400, 2000, 0, 1100, 1140, 10}, 750},
        {"above: top edge minus margin", {600, 400, 2000, 0, 300, 340, 10}, 290},
        {"partly above", {600, 400, 2000, 0, 590, 630, 10}, 580},
        {"taller than the view: its top", {600, 400, 2000, 0, 800, 1500, 10}, 790},
        {"near the start: not before it", {600, 400, 2000, 0, 4, 40, 10}, 0},
        {"near the end: not past it", {600, 400, 2000, 0, 1980, 2000, 30}, 1600},
        {"content shorter than the view", {0, 400, 300, 0, 250, 290, 10}, 0},
        {"a list's header above 0", {0, 400, 2000, -120, -110, -80, 10}, -120},
        {"a list scrolled down to its header", {300, 400, 2000, -120, -60, -20, 10}, -70},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(revealedContentY(c.reveal), c.expected) << c.what;
}
