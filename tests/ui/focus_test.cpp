// Where the keyboard focus goes as a person works: a page shown takes it, a
// control hidden or removed passes it to its nearest neighbour, a sheet that
// closes gives it back to something that shows, Enter saves from every field
// of a form and unfolds a card, and the tour starts on its main button.
#include "keyboard_shortcuts.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

QQuickItem* focused(ViewHarness& harness)
{
    return harness.window()->activeFocusItem();
}

void press(ViewHarness& harness, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           Wait wait = Wait::still)
{
    QTest::keyClick(harness.window(), key, modifiers);
    if (wait == Wait::frame)
        harness.waitForFrame();
    else
        harness.waitUntilStill();
}

bool within(const QQuickItem* item, const QObject* scope)
{
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up == scope)
            return true;
    }
    return false;
}

// The focus is on a control a person can see and use with Tab.
bool onAVisibleControl(ViewHarness& harness)
{
    QQuickItem* item = focused(harness);
    return item && item->isVisible() && item->activeFocusOnTab();
}

std::string describe(QQuickItem* item)
{
    if (!item)
        return "nothing";
    std::string where;
    for (QQuickItem* up = item->parentItem(); up && where.empty(); up = up->parentItem())
        where = up->objectName().toStdString();
    return std::string(item->metaObject()->className()) + " " + item->objectName().toStdString() + " in " +
           where + (item->activeFocusOnTab() ? " (a control)" : " (not a control)");
}

// Presses Tab until the focused control (or the item it fills) has a name
// starting with `prefix`; false when it never gets there.
bool tabTo(ViewHarness& harness, const QString& prefix, int limit = 150)
{
    for (int i = 0; i < limit; ++i) {
        QQuickItem* item = focused(harness);
        if (item && (item->objectName().startsWith(prefix) ||
                     (item->parentItem() && item->parentItem()->objectName().startsWith(prefix))))
            return true;
        press(harness, Qt::Key_Tab, Qt::NoModifier, Wait::frame);
    }
    return false;
}

} // namespace

// Every page shortcut, from a control of the page before: the new page's
// first control takes the focus, never a control of the page left.
TEST(Focus, APageShownTakesTheFocusOnItsFirstControl)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    struct Step {
        Qt::Key key;
        QString page;
    };
    std::vector<Step> steps;
    for (int digit = 2; !pageForDigit(digit).isEmpty(); ++digit)
        steps.push_back({Qt::Key(Qt::Key_0 + digit), pageForDigit(digit)});
    steps.push_back({Qt::Key_Comma, QStringLiteral("settings")});
    steps.push_back({Qt::Key_1, QStringLiteral("dashboard")});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page.toStdString());
        // Into the page first, so the focus starts on a control that will be hidden.
        press(harness, Qt::Key_Tab);
        press(harness, Qt::Key_Tab);
        press(harness, step.key, Qt::ControlModifier);
        ASSERT_EQ(harness.session().state().page(), step.page);
        EXPECT_TRUE(onAVisibleControl(harness)) << describe(focused(harness));
        EXPECT_TRUE(within(focused(harness), harness.find(QStringLiteral("page_") + step.page)))
            << describe(focused(harness));
        EXPECT_TRUE(focused(harness)->hasActiveFocus());
    }
}

// Enter unfolds a card; its Delete, hidden by the question it asks, passes the
// focus to the question's buttons where it was.
TEST(Focus, StaysNextToTheControlUsedWhenItIsHidden)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    harness.session().state().setPage(QStringLiteral("expense"));
    harness.waitUntilStill();

    ASSERT_TRUE(tabTo(harness, QStringLiteral("entryCard_")));
    const QString cardName = focused(harness)->objectName();
    press(harness, Qt::Key_Return);
    EXPECT_TRUE(focused(harness)->property("expanded").toBool()) << "Enter unfolds the card";
    press(harness, Qt::Key_Tab);
    press(harness, Qt::Key_Tab);
    ASSERT_EQ(focused(harness)->objectName(), QStringLiteral("cardDeleteButton"))
        << describe(focused(harness));
    press(harness, Qt::Key_Return);
    EXPECT_TRUE(onAVisibleControl(harness)) << describe(focused(harness));
    // On the question's Delete or its Cancel, where Delete was.
    ASSERT_EQ(focused(harness)->parentItem()->objectName(), QStringLiteral("cardConfirm"))
        << describe(focused(harness));
    if (focused(harness)->objectName() != QStringLiteral("cardConfirmDeleteButton"))
        press(harness, Qt::Key_Backtab);
    ASSERT_EQ(focused(harness)->objectName(), QStringLiteral("cardConfirmDeleteButton"))
        << describe(focused(harness));
    press(harness, Qt::Key_Return);
    EXPECT_EQ(harness.find(cardName), nullptr);
}

// The goal editor closes on save; the button that opened it is still there or
// has gone with the empty list: either way the focus is on the goals page,
// not on a hidden page's control behind it.
TEST(Focus, AClosingSheetGivesTheFocusBackToThePageShown)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    harness.session().state().setPage(QStringLiteral("expense"));
    harness.waitUntilStill();
    press(harness, Qt::Key_5, Qt::ControlModifier);
    press(harness, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("goalEditorSheet"), true));
    for (const QChar c : QStringLiteral("Bike"))
        QTest::keyClick(harness.window(), c.toLatin1());
    ASSERT_TRUE(tabTo(harness, QStringLiteral("goalTargetField"), 6));
    for (const QChar c : QStringLiteral("900"))
        QTest::keyClick(harness.window(), c.toLatin1());
    press(harness, Qt::Key_Return);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("goalEditorSheet"), false));
    EXPECT_TRUE(onAVisibleControl(harness)) << describe(focused(harness));
    EXPECT_TRUE(within(focused(harness), harness.find(QStringLiteral("page_goals"))))
        << describe(focused(harness));
}

// Enter saves the entry form from its check box and its drop-downs as from its
// text fields; Space still ticks the box.
TEST(Focus, EnterSavesTheEntryFormFromItsCheckBoxAndDropDowns)
{
    for (const char* from : {"emergencyFundBox", "goalBox"}) {
        SCOPED_TRACE(from);
        ViewHarness harness({fixtureDir()});
        harness.resize(1280, 800);
        // A net worth asset: the form with the check box and "Link to Goal".
        harness.session().state().setPage(QStringLiteral("networth"));
        harness.waitUntilStill();
        press(harness, Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(popupBecomes(harness, QStringLiteral("entryFormPopup"), true));
        press(harness, Qt::Key_Down);
        ASSERT_TRUE(tabTo(harness, QStringLiteral("descriptionField"), 12));
        for (const QChar c : QStringLiteral("Bonus"))
            QTest::keyClick(harness.window(), c.toLatin1());
        ASSERT_TRUE(tabTo(harness, QStringLiteral("amountField"), 12));
        for (const QChar c : QStringLiteral("77"))
            QTest::keyClick(harness.window(), c.toLatin1());
        ASSERT_TRUE(tabTo(harness, QString::fromLatin1(from), 12));
        if (QString::fromLatin1(from) == u"emergencyFundBox") {
            press(harness, Qt::Key_Space);
            EXPECT_TRUE(focused(harness)->property("checked").toBool()) << "Space ticks";
        }
        press(harness, Qt::Key_Return);
        EXPECT_TRUE(popupBecomes(harness, QStringLiteral("entryFormPopup"), false)) << "Enter saved";
    }
}

TEST(Focus, TheTourStartsOnItsMainButtonWithTheRing)
{
    ViewHarness harness({QString(), false});
    harness.resize(1280, 800);
    harness.waitUntilStill();
    ASSERT_TRUE(focused(harness));
    EXPECT_EQ(focused(harness)->objectName(), QStringLiteral("nextButton"));
    EXPECT_TRUE(focused(harness)->property("visualFocus").toBool());
}

// A toggle, a choice or a delete rebuilds the row or list the control was in:
// the focus stays on the control used (made anew under the same name) or on
// its neighbour in the same place, never on the list's header or the page top.
TEST(Focus, StaysOnOrNextToTheControlUsedWhenItsRowIsRebuilt)
{
    struct Case {
        const char* page;
        const char* control; // the name the used control starts with
        Qt::Key key;
        bool sameName; // the control itself is there again after the change
    };
    const Case cases[] = {
        {"expense", "typeChip_", Qt::Key_Space, true},
        {"expense", "categoryChip_", Qt::Key_Space, true},
        {"income", "categoryChip_", Qt::Key_Return, true},
        {"settings", "currency_", Qt::Key_Space, true},
        {"settings", "accent_", Qt::Key_Space, true},
        {"transfers", "transferRuleDelete", Qt::Key_Return, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.control);
        ViewHarness harness({fixtureDir()});
        harness.resize(1280, 800);
        harness.session().state().setPage(QString::fromLatin1(c.page));
        harness.waitUntilStill();
        // The second of its kind, so that a control before it and after it are both near.
        ASSERT_TRUE(tabTo(harness, QString::fromLatin1(c.control)));
        press(harness, Qt::Key_Tab, Qt::NoModifier, Wait::frame);
        ASSERT_TRUE(tabTo(harness, QString::fromLatin1(c.control), 3)) << describe(focused(harness));
        const QString name = focused(harness)->objectName();
        const QRectF place = focused(harness)->mapRectToScene(focused(harness)->boundingRect());
        press(harness, c.key);
        ASSERT_TRUE(onAVisibleControl(harness)) << describe(focused(harness));
        if (c.sameName) {
            EXPECT_EQ(focused(harness)->objectName(), name) << describe(focused(harness));
        }
        const QRectF now = focused(harness)->mapRectToScene(focused(harness)->boundingRect());
        EXPECT_LT(std::abs(now.center().y() - place.center().y()), 60) << describe(focused(harness));
        EXPECT_TRUE(focused(harness)->property("visualFocus").toBool()) << "the ring shows where it went";
    }
}

// A confirmed delete of an entry: the focus goes to the card now in its place
// (or the one before it), not to the list's header.
TEST(Focus, AConfirmedDeleteLeavesTheFocusOnTheNextCard)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    harness.session().state().setPage(QStringLiteral("expense"));
    harness.waitUntilStill();
    ASSERT_TRUE(tabTo(harness, QStringLiteral("entryCard_")));
    press(harness, Qt::Key_Tab, Qt::NoModifier, Wait::frame);
    ASSERT_TRUE(tabTo(harness, QStringLiteral("entryCard_"), 4));
    press(harness, Qt::Key_Return);
    ASSERT_TRUE(tabTo(harness, QStringLiteral("cardDeleteButton"), 4));
    press(harness, Qt::Key_Return);
    ASSERT_TRUE(tabTo(harness, QStringLiteral("cardConfirmDeleteButton"), 3));
    press(harness, Qt::Key_Return);
    ASSERT_TRUE(onAVisibleControl(harness)) << describe(focused(harness));
    EXPECT_TRUE(focused(harness)->objectName().startsWith(QStringLiteral("entryCard_")))
        << describe(focused(harness));
}
