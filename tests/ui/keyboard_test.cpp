// Keyboard use of the real views: Tab reaches every control of every page at
// both widths and each focused control shows on screen; every editor can be
// filled in and saved with keys alone; the window's shortcuts are the listed ones.
#include "keyboard_shortcuts.h"
#include "ui_test_support.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

// Returns the item with the active keyboard focus in the harness window, or null when no item has
// it.
QQuickItem* focused(ViewHarness& harness)
{
    return harness.window()->activeFocusItem();
}

// A control's name, or that of the item it makes a button of.
QString controlName(QQuickItem* item)
{
    // A null item gives an empty name, so callers can compare names without checking for null
    // first.
    if (!item)
        return {};
    // Unnamed items, such as a button inside a named wrapper, report their parent's name. Only one
    // level up is tried, so an unnamed item with an unnamed parent still gives an empty string.
    if (item->objectName().isEmpty() && item->parentItem())
        return item->parentItem()->objectName();
    return item->objectName();
}

QString focusedName(ViewHarness& harness)
{
    return controlName(focused(harness));
}

// Wait::frame waits a single frame, which is enough for a focus move. The default waits until the
// view is still, so opening or closing sheets have finished before the next check.
void press(ViewHarness& harness, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           Wait wait = Wait::still)
{
    QTest::keyClick(harness.window(), key, modifiers);
    if (wait == Wait::frame)
        harness.waitForFrame();
    else
        harness.waitUntilStill();
}

void type(ViewHarness& harness, const QString& text)
{
    // Each character is sent as a Latin-1 key click, so only characters with a Latin-1 form arrive
    // as typed. There is one wait after the whole string rather than one per key.
    for (const QChar c : text)
        QTest::keyClick(harness.window(), c.toLatin1());
    harness.waitUntilStill();
}

// Presses Tab until the focus is on `objectName`; false when it never gets there.
bool tabTo(ViewHarness& harness, const QString& objectName, int limit = 120)
{
    // The focus is checked before each press, so no Tab is sent when the focus already sits there.
    // With a limit of 4, up to four Tabs are sent and the focus is checked once more after the
    // last one.
    for (int i = 0; i < limit; ++i) {
        if (focusedName(harness) == objectName)
            return true;
        press(harness, Qt::Key_Tab, Qt::NoModifier, Wait::frame);
    }
    return focusedName(harness) == objectName;
}

// Why the item cannot be seen: outside the window, or cut off by a view that
// clips it; empty when it shows.
QString whyHidden(QQuickItem* item)
{
    // The item's box and the window rectangle are both in scene coordinates, so they can be
    // compared directly.
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF window(0, 0, item->window()->width(), item->window()->height());
    // Shrinking the box by one pixel per side tolerates fractional edges that touch a border. For
    // example, a 100x40 box at (0,0) becomes 98x38 at (1,1), which still fits a window starting at
    // 0.
    const QRectF loose = box.adjusted(1, 1, -1, -1);
    if (!window.contains(loose))
        return QStringLiteral("outside the window");
    // Every ancestor is walked, not only the nearest one, because any clipping view on the way up
    // can hide the item.
    for (QQuickItem* clip = item->parentItem(); clip; clip = clip->parentItem()) {
        if (!clip->clip())
            continue;
        const QRectF shown = clip->mapRectToScene(QRectF(0, 0, clip->width(), clip->height()));
        if (!shown.contains(loose))
            return QStringLiteral("cut off by ") + QString::fromLatin1(clip->metaObject()->className()) +
                   QLatin1Char(' ') + clip->objectName();
    }
    return {};
}

struct TabRound {
    QSet<QString> names; // object names of the controls Tab reached
    QStringList hidden;  // controls that had the focus while not on screen
};

// Tabs once round the window (or `limit` times), noting every control reached.
TabRound tabRound(ViewHarness& harness, int limit = 260)
{
    TabRound round;
    // The first focused control is remembered so the loop stops when Tab comes back to it, which
    // makes one full cycle.
    QQuickItem* first = nullptr;
    for (int i = 0; i < limit; ++i) {
        press(harness, Qt::Key_Tab, Qt::NoModifier, Wait::frame);
        QQuickItem* item = focused(harness);
        // Presses that leave no item focused are skipped but still count toward the limit.
        if (!item)
            continue;
        if (item == first)
            break;
        if (!first)
            first = item;
        // The extra frame lets a scrolling view bring the newly focused control into place before
        // its position is measured.
        harness.waitForFrame();
        // Names go into a set, so a control reached twice counts once. Controls that resolve to an
        // empty name all collapse into one entry.
        round.names.insert(controlName(item));
        const QString why = whyHidden(item);
        if (!why.isEmpty())
            round.hidden.append(controlName(item) + QStringLiteral(" (") +
                                QString::fromLatin1(item->metaObject()->className()) + QStringLiteral("): ") +
                                why);
    }
    return round;
}

// Returns the text of the first file in the data folder matching prefix_*.csv, in entryList's
// order. The result is empty when no file matches or the file cannot be opened.
QString fileText(ViewHarness& harness, const QString& prefix)
{
    const QStringList files =
        QDir(harness.dataFolder()).entryList({prefix + QStringLiteral("_*.csv")}, QDir::Files);
    if (files.isEmpty())
        return {};
    QFile file(QDir(harness.dataFolder()).filePath(files.first()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Waits for the saver to write `text` into the data file named by `prefix`.
bool fileGains(ViewHarness& harness, const QString& prefix, const QString& text)
{
    // The file is reread on every poll for up to 4000 ms, so a write that lands some time after
    // the keys were pressed is still seen.
    return QTest::qWaitFor([&] { return fileText(harness, prefix).contains(text); }, 4000);
}

} // namespace

// Runs one Tab round per page at 1280 and at 400 pixels wide. Each round must reach the page's
// listed controls plus the navigation for that width, and no control may hold the focus while it
// is off screen or clipped.
TEST(Keyboard, TabReachesEveryControlOfEveryPageOnScreenAtBothWidths)
{
    ViewHarness harness({fixtureDir()});
    ASSERT_TRUE(harness.window());
    // What each page must offer the keyboard, by object name.
    const QList<std::pair<QString, QStringList>> pages{
        {QStringLiteral("dashboard"),
         {QStringLiteral("monthOlderButton"), QStringLiteral("netWorthCard_networth"),
          QStringLiteral("range_6M"), QStringLiteral("range_All"), QStringLiteral("allocationEdit"),
          QStringLiteral("savingsCard_income"), QStringLiteral("savingsCard_expense"),
          QStringLiteral("savingsCard_stat0_tap"), QStringLiteral("goalsSummaryCard_add"),
          QStringLiteral("efCardButton")}},
        {QStringLiteral("networth"), {QStringLiteral("copyMonthButton"), QStringLiteral("monthOlderButton")}},
        {QStringLiteral("income"), {QStringLiteral("copyMonthButton")}},
        {QStringLiteral("expense"), {QStringLiteral("copyMonthButton")}},
        {QStringLiteral("goals"),
         {QStringLiteral("goalEditButton"), QStringLiteral("goalDeleteButton"),
          QStringLiteral("quickAddExtended")}},
        {QStringLiteral("accounts"),
         {QStringLiteral("quickAddExtended"), QStringLiteral("accountCardToggle")}},
        {QStringLiteral("transfers"),
         {QStringLiteral("quickAddExtended"), QStringLiteral("transferRuleRowArea"),
          QStringLiteral("transferRuleDelete")}},
        {QStringLiteral("plan"),
         {QStringLiteral("planField_return"), QStringLiteral("planField_saving"),
          QStringLiteral("planRealSwitch")}},
        {QStringLiteral("emergency"),
         {QStringLiteral("efAddEntryButton"), QStringLiteral("efTargetSlider"), QStringLiteral("range_1Y")}},
        {QStringLiteral("settings"),
         {QStringLiteral("currency_INR"), QStringLiteral("currency_USD"), QStringLiteral("accent_0"),
          QStringLiteral("changeFolderButton"), QStringLiteral("openBackupsButton"),
          QStringLiteral("shortcutsRow_button"), QStringLiteral("legalLink_0_button")}},
    };
    QStringList navigation;
    // Tiles are collected for digits 1, 2, … until pageForDigit returns an empty name. The
    // settings tile is then added on its own.
    for (int digit = 1; !pageForDigit(digit).isEmpty(); ++digit)
        navigation.append(QStringLiteral("navTile_") + pageForDigit(digit));
    navigation.append(QStringLiteral("navTile_settings"));

    // 1280 is at least 900, so the side navigation tiles are expected. 400 is below both 900 and
    // 420, so the drawer button and the round add button are expected instead.
    for (const int width : {1280, 400}) {
        harness.resize(width, 800);
        for (const auto& [page, expected] : pages) {
            harness.session().state().setPage(page);
            harness.waitUntilStill();
            // Each round starts from wherever the previous page left the focus.
            const TabRound round = tabRound(harness);
            QStringList wanted = expected;
            wanted += width >= 900 ? navigation : QStringList{QStringLiteral("drawerMenuButton")};
            // The add button is round below 420 pixels.
            if (width < 420)
                wanted.replaceInStrings(QStringLiteral("quickAddExtended"), QStringLiteral("quickAddRound"));
            // Only presence is checked, so controls reached beyond the listed ones do not fail the
            // test.
            for (const QString& name : wanted)
                EXPECT_TRUE(round.names.contains(name))
                    << page.toStdString() << " at " << width << ": " << name.toStdString()
                    << " not reached; reached: "
                    << QStringList(round.names.values()).join(u' ').toStdString();
            EXPECT_TRUE(round.hidden.isEmpty())
                << page.toStdString() << " at " << width << ": " << round.hidden.join(u'\n').toStdString();
        }
    }
}

// At 400 pixels, opening the drawer from its menu button must put the focus on the current page's
// tile. Tab reaches every tile and the close button, arrows move between tiles, and Return
// switches page and closes the drawer. Escape closes it without changing page, and each close
// returns the focus to the menu button.
TEST(Keyboard, DrawerTakesTheFocusMovesWithArrowsAndGivesItBack)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    harness.session().state().setPage(QStringLiteral("income"));
    harness.waitUntilStill();
    ASSERT_TRUE(tabTo(harness, QStringLiteral("drawerMenuButton")));
    press(harness, Qt::Key_Space);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("navigationDrawer"), true));
    // The drawer focuses the tile of the page already shown, income here, rather than the first
    // tile.
    EXPECT_EQ(focusedName(harness), QStringLiteral("navTile_income"));

    const TabRound round = tabRound(harness);
    for (int digit = 1; !pageForDigit(digit).isEmpty(); ++digit)
        EXPECT_TRUE(round.names.contains(QStringLiteral("navTile_") + pageForDigit(digit))) << digit;
    EXPECT_TRUE(round.names.contains(QStringLiteral("drawerCloseButton")));
    EXPECT_TRUE(round.hidden.isEmpty()) << round.hidden.join(u'\n').toStdString();

    ASSERT_TRUE(tabTo(harness, QStringLiteral("navTile_income")));
    // Down from income reaches expense, and Up twice goes back through income to networth. This
    // only holds while the drawer lists networth, income and expense in that order.
    press(harness, Qt::Key_Down);
    EXPECT_EQ(focusedName(harness), QStringLiteral("navTile_expense"));
    press(harness, Qt::Key_Up);
    press(harness, Qt::Key_Up);
    EXPECT_EQ(focusedName(harness), QStringLiteral("navTile_networth"));
    press(harness, Qt::Key_Return);
    EXPECT_EQ(harness.session().state().page(), QStringLiteral("networth"));
    EXPECT_TRUE(popupBecomes(harness, QStringLiteral("navigationDrawer"), false));
    // Closing the drawer hands the focus back to the button that opened it.
    EXPECT_EQ(focusedName(harness), QStringLiteral("drawerMenuButton"));

    press(harness, Qt::Key_Space);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("navigationDrawer"), true));
    press(harness, Qt::Key_Escape);
    EXPECT_TRUE(popupBecomes(harness, QStringLiteral("navigationDrawer"), false));
    EXPECT_EQ(harness.session().state().page(), QStringLiteral("networth"));
}

// Compares the shortcuts registered in QML with the listed ones, then drives them. Ctrl+digit and
// Ctrl+comma switch pages, Ctrl+N opens each page's editor and is ignored where none is listed,
// and the shortcuts sheet opens from settings and lists every entry.
TEST(Keyboard, WindowRegistersTheListedShortcutsAndTheyWork)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    QList<QObject*> shortcuts;
    // Every descendant of every root object is gathered and only QQuickShortcut objects are kept,
    // so shortcuts anywhere in the QML tree are found.
    for (QObject* root : harness.engine().rootObjects())
        shortcuts += root->findChildren<QObject*>();
    QStringList registered;
    for (QObject* object : shortcuts) {
        if (!object || !object->inherits("QQuickShortcut"))
            continue;
        // A shortcut may carry several sequences, and each one becomes a separate string.
        for (const QVariant& sequence : object->property("sequences").toList())
            registered.append(sequence.toString());
    }
    QStringList listed;
    for (const KeyboardShortcut& shortcut : keyboardShortcuts())
        listed += shortcut.sequences;
    // Sorting both lists and joining them makes the comparison ignore order while still catching
    // missing, extra or duplicated sequences.
    registered.sort();
    listed.sort();
    EXPECT_EQ(registered.join(u' ').toStdString(), listed.join(u' ').toStdString());

    AppState& state = harness.session().state();
    for (int digit = 1; !pageForDigit(digit).isEmpty(); ++digit) {
        // Qt's key codes for 0 to 9 are consecutive, so Key_0 plus the digit gives that digit's
        // key; for example, digit 3 gives Key_3.
        press(harness, Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier);
        EXPECT_EQ(state.page(), pageForDigit(digit));
    }
    press(harness, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(state.page(), QStringLiteral("settings"));

    // Ctrl+N makes what the page lists; while a sheet is open the page keys do nothing.
    const std::pair<const char*, const char*> news[] = {
        {"dashboard", "entryFormPopup"},
        {"expense", "entryFormPopup"},
        {"goals", "goalEditorSheet"},
        {"accounts", "accountEditorSheet"},
        {"transfers", "transferRuleEditorSheet"},
    };
    // For each page, Ctrl+N must open the named sheet, and Ctrl+1 must leave the page unchanged
    // while the sheet is open. Escape must then close the sheet.
    for (const auto& [page, popup] : news) {
        state.setPage(QString::fromLatin1(page));
        harness.waitUntilStill();
        press(harness, Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(popupBecomes(harness, QString::fromLatin1(popup), true)) << page;
        press(harness, Qt::Key_1, Qt::ControlModifier);
        EXPECT_EQ(state.page(), QString::fromLatin1(page)) << "Ctrl+1 under the sheet";
        press(harness, Qt::Key_Escape);
        EXPECT_TRUE(popupBecomes(harness, QString::fromLatin1(popup), false)) << page;
    }
    state.setPage(QStringLiteral("emergency"));
    harness.waitUntilStill();
    // The emergency page has no entry in the list; this only checks that Ctrl+N there does not
    // open the entry form.
    press(harness, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(popupBecomes(harness, QStringLiteral("entryFormPopup"), false));

    state.setPage(QStringLiteral("settings"));
    harness.waitUntilStill();
    ASSERT_TRUE(tabTo(harness, QStringLiteral("shortcutsRow_button")));
    press(harness, Qt::Key_Return);
    EXPECT_TRUE(popupBecomes(harness, QStringLiteral("keyboardShortcutsSheet"), true));
    EXPECT_EQ(focusedName(harness), QStringLiteral("keyboardShortcutsClose"));
    QObject* sheet = harness.find(QStringLiteral("keyboardShortcutsSheet"));
    // With lines numbered from zero, finding shortcutLine_ at the list's size minus one shows that
    // the sheet reaches the last listed shortcut.
    EXPECT_TRUE(findNamed(sheet->property("contentItem").value<QObject*>(),
                          QStringLiteral("shortcutLine_%1").arg(keyboardShortcuts().size() - 1)));
    press(harness, Qt::Key_Escape);
    EXPECT_TRUE(popupBecomes(harness, QStringLiteral("keyboardShortcutsSheet"), false));
    EXPECT_EQ(focusedName(harness), QStringLiteral("shortcutsRow_button")) << "the focus goes back";
}

// Opens the expense form with Ctrl+N, then fills in the description and amount using only the
// keyboard. Return must close the form and the entry must reach the expense file.
TEST(KeyboardEditors, EntryFormSavesWithKeysAlone)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    harness.session().state().setPage(QStringLiteral("expense"));
    harness.waitUntilStill();
    press(harness, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("entryFormPopup"), true));
    EXPECT_EQ(focusedName(harness), QStringLiteral("categoryBox"));
    // Down changes the selected category before the focus moves on.
    press(harness, Qt::Key_Down);
    // The limit of 4 stops the walk early instead of letting it wander the whole form if the field
    // order changes.
    ASSERT_TRUE(tabTo(harness, QStringLiteral("descriptionField"), 4));
    type(harness, QStringLiteral("Keyboard lunch"));
    ASSERT_TRUE(tabTo(harness, QStringLiteral("amountField"), 4));
    type(harness, QStringLiteral("123"));
    press(harness, Qt::Key_Return);
    EXPECT_TRUE(popupBecomes(harness, QStringLiteral("entryFormPopup"), false));
    EXPECT_TRUE(fileGains(harness, QStringLiteral("expense"), QStringLiteral("Keyboard lunch")));
}

// Fills the transfer rule sheet by fixed key counts rather than field names: Down, Tab, two Downs,
// Tab, then three typed values separated by Tabs. A change to the sheet's focus order breaks this
// sequence.
TEST(KeyboardEditors, TransferRuleSavesWithKeysAlone)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    harness.session().state().setPage(QStringLiteral("transfers"));
    harness.waitUntilStill();
    press(harness, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("transferRuleEditorSheet"), true));
    press(harness, Qt::Key_Down);
    press(harness, Qt::Key_Tab);
    press(harness, Qt::Key_Down);
    press(harness, Qt::Key_Down);
    press(harness, Qt::Key_Tab);
    type(harness, QStringLiteral("250"));
    press(harness, Qt::Key_Tab);
    type(harness, QStringLiteral("5"));
    press(harness, Qt::Key_Tab);
    type(harness, QStringLiteral("Keyboard rule"));
    press(harness, Qt::Key_Return);
    EXPECT_TRUE(popupBecomes(harness, QStringLiteral("transferRuleEditorSheet"), false));
    // The expected text shows the last two typed values as adjacent CSV columns, in the order they
    // were typed.
    EXPECT_TRUE(fileGains(harness, QStringLiteral("transfer_rules"), QStringLiteral(",5,Keyboard rule")))
        << fileText(harness, QStringLiteral("transfer_rules")).toStdString();
}

// At 400 pixels, adds a goal from the round add button, picks its deadline in the month picker
// with arrow keys, and saves it. A second Ctrl+N must start again in the name field.
TEST(KeyboardEditors, GoalSavesWithKeysAloneAndItsDeadlineIsPickedWithArrows)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    harness.session().state().setPage(QStringLiteral("goals"));
    harness.waitUntilStill();
    ASSERT_TRUE(tabTo(harness, QStringLiteral("quickAddRound")));
    press(harness, Qt::Key_Return);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("goalEditorSheet"), true));
    // The focus sits on the input inside the named field wrapper, so the wrapper's name is
    // compared through the parent.
    EXPECT_EQ(focused(harness)->parentItem()->objectName(), QStringLiteral("goalNameField"));
    type(harness, QStringLiteral("Keyboard goal"));
    press(harness, Qt::Key_Tab);
    EXPECT_EQ(focusedName(harness), QStringLiteral("goalDeadlineButton"));
    // The picker's starting month is read before it opens, so the expected deadline can be worked
    // out from it.
    const QDate start = harness.find(QStringLiteral("goalEditorSheet"))
                            ->property("editor")
                            .value<QObject*>()
                            ->property("pickerInitialDate")
                            .toDate();
    press(harness, Qt::Key_Space);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("goalDeadlinePicker"), true));
    EXPECT_EQ(focusedName(harness), QStringLiteral("goalDeadlinePickerMonths"));
    // Down a row of three months five times from the picker's start, then one back.
    for (int i = 0; i < 5; ++i)
        press(harness, Qt::Key_Down);
    // On a three-column grid, five Downs move 15 months and one Left moves back one, giving 14
    // months after the start. This matches addMonths(14) below.
    press(harness, Qt::Key_Left);
    press(harness, Qt::Key_Return);
    EXPECT_TRUE(popupBecomes(harness, QStringLiteral("goalDeadlinePicker"), false));
    // The focus goes back once the picker has closed, a frame or two later on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusedName(harness) == u"goalDeadlineButton"; }, 5000))
        << focusedName(harness).toStdString();
    // The second check covers the case where the focused input carries its own name inside the
    // goalTargetField wrapper, which controlName does not map to the wrapper.
    ASSERT_TRUE(tabTo(harness, QStringLiteral("goalTargetField"), 3) ||
                focused(harness)->parentItem()->objectName() == QStringLiteral("goalTargetField"));
    type(harness, QStringLiteral("9000"));
    press(harness, Qt::Key_Return);
    EXPECT_TRUE(popupBecomes(harness, QStringLiteral("goalEditorSheet"), false));
    EXPECT_TRUE(fileGains(harness, QStringLiteral("goals"), QStringLiteral("Keyboard goal,9000")))
        << fileText(harness, QStringLiteral("goals")).toStdString();
    // The deadline is stored as yyyy-MM, so only the year and month of start plus 14 months are
    // looked for; a March start, for example, gives May of the following year.
    EXPECT_TRUE(fileText(harness, QStringLiteral("goals")).contains(start.addMonths(14).toString(u"yyyy-MM")))
        << fileText(harness, QStringLiteral("goals")).toStdString();

    // Adding another starts again in the name field, not where the last one ended.
    press(harness, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("goalEditorSheet"), true));
    EXPECT_EQ(focused(harness)->parentItem()->objectName(), QStringLiteral("goalNameField"));
}

// Opens the allocation editor on the dashboard and sets the first field to 100 and every visible
// other field to 0. Return must save, give the focus back to the edit button, and the planned file
// must gain the first row with 100.
TEST(KeyboardEditors, AllocationSavesWithKeysAlone)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    harness.session().state().setPage(QStringLiteral("dashboard"));
    harness.waitUntilStill();
    ASSERT_TRUE(tabTo(harness, QStringLiteral("allocationEdit")));
    press(harness, Qt::Key_Space);
    EXPECT_EQ(focusedName(harness), QStringLiteral("allocationField_0"));
    // Ctrl+A selects the field's existing text, so the typed value replaces it instead of being
    // appended.
    press(harness, Qt::Key_A, Qt::ControlModifier);
    type(harness, QStringLiteral("100"));
    // The loop probes allocationField_1, _2, … and stops at the first name not found. Hidden
    // fields are skipped because Tab cannot reach them, so the visible values add up to 100.
    for (int k = 1;
         findIn(harness, QStringLiteral("allocationCard"), QStringLiteral("allocationField_%1").arg(k));
         ++k) {
        auto* field = qobject_cast<QQuickItem*>(
            findIn(harness, QStringLiteral("allocationCard"), QStringLiteral("allocationField_%1").arg(k)));
        if (!field->isVisible())
            continue;
        ASSERT_TRUE(tabTo(harness, field->objectName(), 4));
        press(harness, Qt::Key_A, Qt::ControlModifier);
        type(harness, QStringLiteral("0"));
    }
    // Return saves, and the focus goes back to the button that opened the editor.
    press(harness, Qt::Key_Return);
    EXPECT_EQ(focusedName(harness), QStringLiteral("allocationEdit"));
    EXPECT_TRUE(fileGains(harness, QStringLiteral("planned"), QStringLiteral("Mutual Fund,100")))
        << fileText(harness, QStringLiteral("planned")).toStdString();
}

// At 400 pixels, adds an emergency fund entry from its add button. The balance input must be on
// screen while it has the focus, and the typed balance must reach the ef file.
TEST(KeyboardEditors, EmergencyFundEntrySavesWithKeysAloneInView)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    harness.session().state().setPage(QStringLiteral("emergency"));
    harness.waitUntilStill();
    ASSERT_TRUE(tabTo(harness, QStringLiteral("efAddEntryButton")));
    press(harness, Qt::Key_Return);
    EXPECT_EQ(focusedName(harness), QStringLiteral("efMonthFieldButton"));
    // The balance input is checked directly with whyHidden, since at this width it could sit
    // outside the window or be cut off by a scrolling view.
    ASSERT_TRUE(tabTo(harness, QStringLiteral("efBalanceFieldInput"), 3));
    EXPECT_TRUE(whyHidden(focused(harness)).isEmpty()) << whyHidden(focused(harness)).toStdString();
    type(harness, QStringLiteral("77777"));
    press(harness, Qt::Key_Return);
    // The leading comma ties the value to the start of a CSV column rather than to any text that
    // merely contains it.
    EXPECT_TRUE(fileGains(harness, QStringLiteral("ef"), QStringLiteral(",77777")))
        << fileText(harness, QStringLiteral("ef")).toStdString();
}

// At 400 pixels, adds an account from the round add button and saves it with Return. The focus
// must then return to that button.
TEST(KeyboardEditors, AccountSavesWithKeysAlone)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    harness.session().state().setPage(QStringLiteral("accounts"));
    harness.waitUntilStill();
    ASSERT_TRUE(tabTo(harness, QStringLiteral("quickAddRound")));
    press(harness, Qt::Key_Space);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("accountEditorSheet"), true));
    // No Tab comes first, so the sheet must open with the focus already in the name field.
    type(harness, QStringLiteral("Keyboard Bank"));
    press(harness, Qt::Key_Tab);
    type(harness, QStringLiteral("5000"));
    press(harness, Qt::Key_Return);
    EXPECT_TRUE(popupBecomes(harness, QStringLiteral("accountEditorSheet"), false));
    EXPECT_TRUE(fileGains(harness, QStringLiteral("accounts"), QStringLiteral("Keyboard Bank,5000")));
    EXPECT_EQ(focusedName(harness), QStringLiteral("quickAddRound")) << "the focus goes back";
}

// The comments field takes several lines, yet Tab must leave it for the save button instead of
// being typed in. The text must stay as typed and be saved.
TEST(KeyboardEditors, AccountCommentsLetTabMoveOn)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    harness.session().state().setPage(QStringLiteral("accounts"));
    harness.waitUntilStill();
    press(harness, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(popupBecomes(harness, QStringLiteral("accountEditorSheet"), true));
    type(harness, QStringLiteral("Notes Bank"));
    QObject* field = findIn(harness, QStringLiteral("accountEditorSheet"), QStringLiteral("field_comments"));
    ASSERT_TRUE(field);
    // The wrapper exposes its text area through the input property, and the focus is compared
    // against that item itself.
    auto* comments = field->property("input").value<QQuickItem*>();
    ASSERT_TRUE(comments);
    // Up to 12 Tabs are tried before giving up on reaching the comments input.
    for (int i = 0; i < 12 && focused(harness) != comments; ++i)
        press(harness, Qt::Key_Tab);
    ASSERT_EQ(focused(harness), comments);
    type(harness, QStringLiteral("Line one"));
    press(harness, Qt::Key_Tab);
    EXPECT_NE(focused(harness), comments);
    // The text is unchanged, which shows Tab moved the focus without adding a character.
    EXPECT_EQ(comments->property("text").toString(), QStringLiteral("Line one"));
    EXPECT_EQ(focusedName(harness), QStringLiteral("accountSaveButton"));
    press(harness, Qt::Key_Return);
    EXPECT_TRUE(fileGains(harness, QStringLiteral("accounts"), QStringLiteral("Line one")));
}
