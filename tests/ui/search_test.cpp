// Search across every month in the real views, with keys alone: Ctrl+F opens
// it with the focus in the field, Enter opens the chosen entry in its month
// with its editor, Escape goes back to the page and month it began on.
#include "ui_test_support.h"

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

bool popupOpen(ViewHarness& harness, const QString& name)
{
    QObject* popup = harness.find(name);
    return popup && popup->property("visible").toBool();
}

void typeText(ViewHarness& harness, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(harness.window(), c.toLatin1());
    harness.waitUntilStill();
}

TEST(Search, EnterOpensTheEntryInItsMonthWithItsEditor)
{
    ViewHarness harness({fixtureDir()});
    harness.session().state().setPage(QStringLiteral("dashboard"));
    harness.waitUntilStill();
    QTest::keyClick(harness.window(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen(harness, QStringLiteral("searchSheet")); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem* focused = harness.window()->activeFocusItem();
            return focused && focused->objectName() == QLatin1String("searchField");
        },
        3000));
    typeText(harness, QStringLiteral("rent 2026-06"));
    QObject* results = harness.find(QStringLiteral("searchResults"));
    ASSERT_TRUE(results);
    EXPECT_EQ(results->property("count").toInt(), 1);
    QTest::keyClick(harness.window(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen(harness, QStringLiteral("entryFormPopup")); }, 3000));
    EXPECT_FALSE(popupOpen(harness, QStringLiteral("searchSheet")));
    EXPECT_EQ(harness.session().state().page(), QStringLiteral("expense"));
    EXPECT_EQ(harness.session().state().curMonth(), QStringLiteral("2026-06"));
}

TEST(Search, EscapeGoesBackToWhereItBegan)
{
    ViewHarness harness({fixtureDir()});
    AppState& state = harness.session().state();
    state.setPage(QStringLiteral("goals"));
    state.setMonthIdx(3);
    harness.waitUntilStill();
    QTest::keyClick(harness.window(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen(harness, QStringLiteral("searchSheet")); }, 3000));
    typeText(harness, QStringLiteral("rent"));
    QTest::keyClick(harness.window(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popupOpen(harness, QStringLiteral("searchSheet")); }, 3000));
    EXPECT_EQ(state.page(), QStringLiteral("goals"));
    EXPECT_EQ(state.monthIdx(), 3);
}

} // namespace
