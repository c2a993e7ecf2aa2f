/*
 * Checks that deleting an expense entry shows an undo offer in the snack bar and that taking it
 * restores the same entry at the front of the list. It then checks that Ctrl+Shift+Z, Ctrl+Z,
 * Ctrl+Y and the top bar's undo and redo buttons all step through one shared history. Finally it
 * checks that the view logged no warnings along the way.
 */
#include "ui_test_support.h"

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

TEST(History, DeleteOffersUndoAndTheKeysAndButtonsTakeChangesBack)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    QObject* undoButton = harness.find(QStringLiteral("undoButton"));
    ASSERT_TRUE(undoButton);
    // Nothing has been changed yet, so there is no step the button could take back.
    EXPECT_FALSE(undoButton->property("enabled").toBool());

    const qsizetype entries = state.expItems().size();
    const ExpenseItem first = state.expItems().first();
    state.deleteExpItem(first.id);
    // The snack bar only appears once the view settles, so its text is read after the wait.
    harness.waitUntilStill();
    EXPECT_EQ(harness.find(QStringLiteral("snackBarText"))->property("text").toString(),
              QStringLiteral("Entry deleted"));
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("snackBarAction"))));
    EXPECT_EQ(state.expItems().size(), entries);
    EXPECT_EQ(state.expItems().first(), first);

    // The keys and the top bar's buttons walk the same history.
    EXPECT_FALSE(undoButton->property("enabled").toBool());
    // The snack bar's undo left one redo step, so Ctrl+Shift+Z redoes the delete (count minus
    // one), Ctrl+Z takes it back (full count) and Ctrl+Y redoes it again.
    QTest::keyClick(harness.window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state.expItems().size(), entries - 1);
    QTest::keyClick(harness.window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state.expItems().size(), entries);
    QTest::keyClick(harness.window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(state.expItems().size(), entries - 1);
    // The button's enabled state follows the history only after the view updates, hence the wait
    // before checking it.
    harness.waitUntilStill();
    EXPECT_TRUE(undoButton->property("enabled").toBool());
    // Only the prefix is compared, because the rest of the text names the deleted entry.
    EXPECT_TRUE(state.undoText().startsWith(QStringLiteral("Undo: delete ")))
        << state.undoText().toStdString();
    ASSERT_TRUE(click(harness, undoButton));
    EXPECT_EQ(state.expItems().size(), entries);
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("redoButton"))));
    EXPECT_EQ(state.expItems().size(), entries - 1);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}
