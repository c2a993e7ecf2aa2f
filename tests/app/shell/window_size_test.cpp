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

TEST(WindowSize, ARememberedPlaceReadsBackAndDamagedTextsReadAsNone)
{
    for (const WindowPlace& place :
         {WindowPlace{QRect(10, -20, 900, 700), false}, WindowPlace{QRect(-1910, 0, 1280, 800), true}})
        EXPECT_EQ(readWindowPlace(windowPlaceText(place)), place) << windowPlaceText(place).toStdString();
    EXPECT_EQ(readWindowPlace(QStringLiteral(" 5, 6 ,700,500")), (WindowPlace{QRect(5, 6, 700, 500), false}));
    for (const char* text : {"", "1,2,3", "1,2,3,4,5", "1,2,3,4,minimised", "a,2,3,4", "0,0,0,500",
                             "0,0,800,-1", "0,0,99999999,600", "1.5,2,800,600"})
        EXPECT_EQ(readWindowPlace(QString::fromLatin1(text)), std::nullopt) << text;
}

// The remembered geometry is kept where it still fits, moved onto the screen
// it overlapped most, shrunk to that screen, or centred on the primary screen
// when its screen has gone.
TEST(WindowSize, ARememberedGeometryIsClampedToTheScreensThereAreNow)
{
    const QRect laptop(0, 0, 1366, 728);
    const QRect leftMonitor(-1920, 0, 1920, 1040);
    const QSize minimum(360, 520);
    struct Case {
        const char* what;
        std::optional<QRect> remembered;
        QList<QRect> screens;
        QRect expected;
    };
    const Case cases[] = {
        {"fits where it was", QRect(100, 50, 900, 600), {laptop}, QRect(100, 50, 900, 600)},
        {"hanging off the right edge", QRect(1000, 50, 900, 600), {laptop}, QRect(466, 50, 900, 600)},
        {"above the top", QRect(100, -300, 900, 600), {laptop}, QRect(100, 0, 900, 600)},
        {"larger than the screen now", QRect(0, 0, 1920, 1040), {laptop}, QRect(0, 0, 1366, 728)},
        {"smaller than the window allows", QRect(10, 10, 100, 100), {laptop}, QRect(10, 10, 360, 520)},
        {"on the second screen",
         QRect(-1800, 100, 1280, 800),
         {laptop, leftMonitor},
         QRect(-1800, 100, 1280, 800)},
        {"mostly on the second screen",
         QRect(-1000, 100, 1280, 800),
         {laptop, leftMonitor},
         QRect(-1280, 100, 1280, 800)},
        {"its screen unplugged", QRect(-1800, 100, 1280, 800), {laptop}, QRect(43, 0, 1280, 728)},
        {"a screen smaller than the minimum",
         QRect(0, 0, 800, 600),
         {QRect(0, 0, 320, 480)},
         QRect(0, 0, 320, 480)},
        {"nothing remembered", std::nullopt, {laptop}, QRect()},
        {"no screen", QRect(0, 0, 800, 600), {}, QRect()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placedWindowGeometry(c.remembered, c.screens, minimum), c.expected) << c.what;
}
