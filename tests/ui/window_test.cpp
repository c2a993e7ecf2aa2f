// The window as a person's desktop sees it: where it was left is remembered
// in the preferences, and its texts follow the system font size.
#include "preferences.h"
#include "ui_test_support.h"
#include "window_placement.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

std::optional<WindowPlace> rememberedPlace(ViewHarness& harness)
{
    const std::optional<QString> text =
        harness.session().storage().preferences().text(WindowPlacement::kPlaceKey);
    return text ? readWindowPlace(*text) : std::nullopt;
}

} // namespace

// A move and a resize are written to the preferences once they stop, and a
// maximised window is remembered as maximised over its last normal geometry.
TEST(Window, RemembersWhereItWasLeft)
{
    ViewHarness harness({fixtureDir()});
    ASSERT_TRUE(harness.window());
    harness.window()->setGeometry(40, 30, 900, 640);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto place = rememberedPlace(harness);
            return place && place->geometry == QRect(40, 30, 900, 640);
        },
        5000))
        << (rememberedPlace(harness) ? windowPlaceText(*rememberedPlace(harness)).toStdString() : "nothing");
    EXPECT_FALSE(rememberedPlace(harness)->maximized);

    harness.window()->setWindowStates(Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto place = rememberedPlace(harness);
            return place && place->maximized;
        },
        5000));
    EXPECT_EQ(rememberedPlace(harness)->geometry, QRect(40, 30, 900, 640));
}

// At a system font half as large again every text of the views is drawn half
// as large again, the controls' own font too.
TEST(Window, TextsFollowTheSystemFontSize)
{
    int designed = 0;
    {
        ViewHarness harness({fixtureDir()});
        harness.resize(1280, 800);
        harness.session().state().setPage(QStringLiteral("settings"));
        harness.waitUntilStill();
        auto* title = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("versionLabel")));
        ASSERT_TRUE(title);
        designed = title->property("font").value<QFont>().pixelSize();
        EXPECT_EQ(QGuiApplication::font().pixelSize(), 14);
    }
    ViewHarness harness({fixtureDir(), true, 1.5});
    harness.resize(1280, 800);
    harness.session().state().setPage(QStringLiteral("settings"));
    harness.waitUntilStill();
    auto* title = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("versionLabel")));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("font").value<QFont>().pixelSize(), std::lround(designed * 1.5));
    EXPECT_EQ(QGuiApplication::font().pixelSize(), 21);
}
