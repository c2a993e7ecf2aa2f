/*
 * Drives the expense, income and net worth list pages and the entry form through a ViewHarness
 * built on the fixture data, then checks what shows on screen and what AppState holds. Each test
 * makes its own harness, sizes the window, picks a page through the session's state and calls
 * waitUntilStill after each change before it reads properties of named QML objects. A card is
 * found by the name "entryCard_" followed by its entry id, and idText reads that id from the
 * page's cardModel, so the card helpers work only once a page is showing. One test also flushes
 * storage and reads the written CSV file back to count the saved entry.
 */
#include "entry_card.h"
#include "ui_test_support.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

// The entry id of a list page's card in `row`, as text.
QString idText(QObject* page, int row)
{
    // The id comes from column 0 through EntryCardModel::IdRole. A row past the end gives an
    // invalid index whose empty QVariant converts to 0, so the result is "0" and no error is
    // raised.
    const auto* cards = page->property("cardModel").value<QAbstractItemModel*>();
    return QString::number(cards->index(row, 0).data(EntryCardModel::IdRole).toLongLong());
}

// Counts the rows of the page's cardModel, which is what the page lists; this can differ from the
// number of card delegates the view has made.
int cardCount(QObject* page)
{
    return page->property("cardModel").value<QAbstractItemModel*>()->rowCount();
}

// A null result means no item has that name; tests use this to show that a deleted entry's card is
// gone.
QObject* card(ViewHarness& harness, const QString& id)
{
    return harness.find(QStringLiteral("entryCard_") + id);
}

// Looks up `child` only inside the card for `id`. Every card has children with the same names
// (cardTapArea, cardDeleteButton and so on), so a lookup across the whole window could land in the
// wrong card.
QObject* inCard(ViewHarness& harness, const QString& id, const QString& child)
{
    return findIn(harness, QStringLiteral("entryCard_") + id, child);
}

// Returns the first file by name order whose name starts with baseName and ends in ".csv".
QString readDataFile(const QString& folder, const QString& baseName)
{
    const QStringList files =
        QDir(folder).entryList({baseName + QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    // Returns an empty string when no file matches or the file won't open, so the caller's counts
    // come out as 0 and fail the test rather than crash it.
    if (files.isEmpty())
        return {};
    QFile file(QDir(folder).filePath(files.first()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Types `text` into the focused item, key by key.
void typeText(ViewHarness& harness, const QString& text)
{
    // Each character is sent as one Latin-1 key press to whatever item has focus, so this helper
    // can type only Latin-1 text.
    for (const QChar c : text)
        QTest::keyClick(harness.window(), c.toLatin1());
}

} // namespace

TEST(EntryViews, CardKeepsItsUnfoldedStateWhenTheEntryAboveIsDeleted)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    harness.session().state().setPage(QStringLiteral("expense"));
    harness.waitUntilStill();
    QObject* page = harness.find(QStringLiteral("transactionPage"));
    ASSERT_TRUE(page);
    // Needs at least two cards so one can sit directly above the other.
    ASSERT_GE(cardCount(page), 2);
    const QString above = idText(page, 0);
    const QString below = idText(page, 1);

    // Unfolds the lower card first and then the upper one. The check that follows shows that
    // opening a second card leaves the first unfolded.
    ASSERT_TRUE(click(harness, inCard(harness, below, QStringLiteral("cardTapArea"))));
    ASSERT_TRUE(click(harness, inCard(harness, above, QStringLiteral("cardTapArea"))));
    // Keeps the delegate pointer so the test can later prove that the same object, and not a new
    // one, moved into the deleted card's place.
    QObject* belowCard = card(harness, below);
    EXPECT_TRUE(belowCard->property("expanded").toBool());

    ASSERT_TRUE(click(harness, inCard(harness, above, QStringLiteral("cardDeleteButton"))));
    EXPECT_TRUE(isShown(inCard(harness, above, QStringLiteral("cardConfirm"))));
    // Counted after the delete question appears and before it is answered, so the drop of exactly
    // one entry comes from the confirm press alone.
    const qsizetype before = harness.session().state().curExpItems().size();
    ASSERT_TRUE(click(harness, inCard(harness, above, QStringLiteral("cardConfirmDeleteButton"))));

    EXPECT_EQ(harness.session().state().curExpItems().size(), before - 1);
    EXPECT_FALSE(card(harness, above));
    // The same delegate moved up, still unfolded with its actions, not asking to delete.
    EXPECT_EQ(card(harness, below), belowCard);
    EXPECT_TRUE(belowCard->property("expanded").toBool());
    EXPECT_TRUE(isShown(inCard(harness, below, QStringLiteral("cardActions"))));
    EXPECT_FALSE(isShown(inCard(harness, below, QStringLiteral("cardConfirm"))));
}

// Another month's cards take the list's delegates: they show that month's
// entries and type totals, from the top of the list.
TEST(EntryViews, AnotherMonthShowsItsCardsAndTotalsFromTheTop)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    state.setPage(QStringLiteral("expense"));
    harness.waitUntilStill();
    QObject* page = harness.find(QStringLiteral("transactionPage"));
    QObject* list = harness.find(QStringLiteral("entryList"));
    ASSERT_TRUE(page && list);
    ASSERT_GE(cardCount(page), 2);
    // Finds the first of months 1 to 11 that has expense entries. curExpItems is read straight
    // after setMonthIdx with no wait, so the state must update at once. If none is found, other
    // stays 0 and the ASSERT below ends the test.
    int other = 0;
    for (int month = 1; month < 12 && other == 0; ++month) {
        state.setMonthIdx(month);
        if (!state.curExpItems().isEmpty())
            other = month;
    }
    ASSERT_NE(other, 0);
    // Goes back to month 0 and scrolls 150 pixels below originY. The check at the end then shows
    // that moving to another month brings the list back to its top.
    state.setMonthIdx(0);
    harness.waitUntilStill();
    list->setProperty("contentY", list->property("originY").toDouble() + 150);
    harness.waitUntilStill();

    state.setMonthIdx(other);
    harness.waitUntilStill();
    // The new month's card count has to match its entries, so the delegates are not left holding
    // month 0's rows.
    ASSERT_EQ(cardCount(page), state.curExpItems().size());
    // Only the first three rows are checked, since those fit on screen at 800 pixels high.
    for (int row = 0; row < cardCount(page) && row < 3; ++row)
        EXPECT_TRUE(isShown(card(harness, idText(page, row)))) << row;
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), list->property("originY").toDouble());
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("typeTotals"))));
}

TEST(EntryViews, FormAddsExactlyOneEntryAndTheDataFilesHoldIt)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    state.setPage(QStringLiteral("expense"));
    harness.waitUntilStill();
    // Counts every expense item, not just the current month's, because a new entry is appended to
    // expItems.
    const qsizetype before = state.expItems().size();

    // Ctrl+N opens the entry form popup on the expense page.
    QTest::keyClick(harness.window(), Qt::Key_N, Qt::ControlModifier);
    harness.waitUntilStill();
    QObject* popup = harness.find(QStringLiteral("entryFormPopup"));
    ASSERT_TRUE(popup && popup->property("visible").toBool());

    // Saving the untouched form only marks the fields.
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("saveEntryAction"))));
    EXPECT_TRUE(popup->property("visible").toBool());
    QObject* form = harness.find(QStringLiteral("entryForm"));
    // The errors map has one key per marked field; the blank form marks three of them.
    EXPECT_EQ(form->property("errors").toMap().size(), 3);

    auto* categoryBox = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("categoryBox")));
    ASSERT_TRUE(categoryBox);
    // value(0) on an empty list gives an empty map and so an empty string, which the later
    // category check would then expect.
    const QString firstCategory =
        form->property("categoryItems").toList().value(0).toMap().value(QStringLiteral("value")).toString();
    categoryBox->forceActiveFocus();
    // One Down press on the focused, still empty category box must pick the first item; the saved
    // entry's category is later compared with firstCategory.
    QTest::keyClick(harness.window(), Qt::Key_Down);
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("descriptionField"))));
    typeText(harness, QStringLiteral("Farm eggs"));
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("amountField"))));
    // The amount is typed with spaces on both sides, and the stored amount of 420.5 shows that the
    // form trims them before it parses the number.
    typeText(harness, QStringLiteral(" 420.5 "));
    // Return from the amount field saves, and the popup closes.
    QTest::keyClick(harness.window(), Qt::Key_Return);
    harness.waitUntilStill();

    EXPECT_FALSE(popup->property("visible").toBool());
    ASSERT_EQ(state.expItems().size(), before + 1);
    const ExpenseItem added = state.expItems().last();
    EXPECT_EQ(added.description, QStringLiteral("Farm eggs"));
    EXPECT_EQ(added.amount, 420.5);
    EXPECT_EQ(added.category, firstCategory);
    // The new entry takes months().value(0), the month index 0 that the page opened on.
    EXPECT_EQ(added.monthYear, state.months().value(0));

    // Writes pending changes before reading the file; the ASSERT stops the test if flush returns
    // false within 5000 ms.
    ASSERT_TRUE(harness.session().storage().flush(5000));
    const QString onDisk = readDataFile(harness.dataFolder(), QStringLiteral("expense"));
    // Exactly one occurrence, so a save that writes the entry twice also fails.
    EXPECT_EQ(onDisk.count(QStringLiteral("Farm eggs")), 1);
    EXPECT_TRUE(onDisk.contains(QString::number(added.id)));
}

TEST(EntryViews, EditFromACardReplacesTheEntryInPlace)
{
    ViewHarness harness({fixtureDir()});
    // Uses the narrow 400-pixel width, so the edit flow is tested in the small layout.
    harness.resize(400, 800);
    AppState& state = harness.session().state();
    state.setPage(QStringLiteral("networth"));
    harness.waitUntilStill();
    QObject* page = harness.find(QStringLiteral("transactionPage"));
    ASSERT_GT(cardCount(page), 0);
    const QString id = idText(page, 0);
    // A full copy of the list before the edit, so the expected entry is built from the old data.
    const QList<NetWorthItem> before = state.nwItems().toList();

    ASSERT_TRUE(click(harness, inCard(harness, id, QStringLiteral("cardTapArea"))));
    ASSERT_TRUE(click(harness, inCard(harness, id, QStringLiteral("cardEditButton"))));
    QObject* form = harness.find(QStringLiteral("entryForm"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->property("isEdit").toBool());
    // Sets the description property on the form directly instead of typing it in.
    form->setProperty("description", QStringLiteral("Renamed"));
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("submitEntryButton"))));

    ASSERT_EQ(state.nwItems().size(), before.size());
    // The entry's position in the old list. Comparing the entry at that same position fails both
    // when the edit moves the entry and when it changes any field other than the description.
    const auto index =
        std::find_if(before.cbegin(), before.cend(),
                     [&](const NetWorthItem& item) { return QString::number(item.id) == id; }) -
        before.cbegin();
    NetWorthItem expected = before[index];
    expected.description = QStringLiteral("Renamed");
    EXPECT_EQ(state.nwItems()[index], expected);
}

TEST(EntryViews, FormDialogAndListPagesShowWithoutQmlWarningsAtBothWidths)
{
    ViewHarness harness({fixtureDir()});
    AppState& state = harness.session().state();
    // Each page, the copy-month dialog and the entry form are shown at the wide and then the
    // narrow width, and any QML warning logged along the way fails the test at the end.
    for (const int width : {1280, 400}) {
        harness.resize(width, 800);
        for (const QString& key :
             {QStringLiteral("networth"), QStringLiteral("income"), QStringLiteral("expense")}) {
            state.setPage(key);
            harness.waitUntilStill();
            QObject* dialog = harness.find(QStringLiteral("copyMonthDialog"));
            ASSERT_TRUE(dialog);
            QMetaObject::invokeMethod(dialog, "open");
            harness.waitUntilStill();
            EXPECT_TRUE(dialog->property("visible").toBool());
            QMetaObject::invokeMethod(dialog, "close");
            harness.waitUntilStill();

            // Opens the form for the current page's key with an empty second argument, as for a
            // new entry.
            harness.session().shell().openEntryForm(key, {});
            harness.waitUntilStill();
            QObject* form = harness.find(QStringLiteral("entryForm"));
            ASSERT_TRUE(form);
            // Calling handleSave on the empty form marks its fields, and setting addingCategory
            // shows the new-category field, so those states are drawn as well.
            QMetaObject::invokeMethod(form, "handleSave");
            form->setProperty("addingCategory", true);
            harness.waitUntilStill();
            // The first Escape leaves the new-category field, the second the form.
            QTest::keyClick(harness.window(), Qt::Key_Escape);
            harness.waitUntilStill();
            EXPECT_FALSE(form->property("addingCategory").toBool());
            QTest::keyClick(harness.window(), Qt::Key_Escape);
            harness.waitUntilStill();
        }
        // Showing month 11 and then month 0 again redraws every page's lists before the width
        // changes.
        state.setMonthIdx(11);
        harness.waitUntilStill();
        state.setMonthIdx(0);
    }
    // After the second Escape on the last page, the form popup must be closed.
    EXPECT_FALSE(harness.find(QStringLiteral("entryFormPopup"))->property("visible").toBool());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST(EntryViews, ChipsUnderThePointerStayPutWhenOneIsPressed)
{
    ViewHarness harness({fixtureDir()});
    harness.session().state().setPage(QStringLiteral("expense"));
    QObject* page = harness.find(QStringLiteral("transactionPage"));
    ASSERT_TRUE(page);
    // Read once before any width changes. The chip objects are looked up again on every pass, but
    // the category names stay the same.
    const QStringList categories = page->property("filterCategories").toStringList();
    // Where each shown category chip stands. The chips are made afresh on
    // every change, so each look finds them again.
    const auto shownChips = [&] {
        QList<std::pair<QString, QPointF>> tops;
        for (const QString& category : categories) {
            auto* chip = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("categoryChip_") + category));
            if (isShown(chip))
                tops.append({category, chip->mapToScene(QPointF(0, 0))});
        }
        return tops;
    };
    // Both flags must become true at some width, so the range of widths is shown to cover both a
    // "+N more" chip and a second line of chips.
    bool overflowed = false;
    bool wrapped = false;
    // From widths where the demo's categories wrap behind a "+N more" chip to
    // widths where they all show on two lines.
    for (int width = 400; width <= 760; width += 24) {
        harness.resize(width, 800);
        // Scrolled a little, as a person reaching down to the chips leaves it.
        QObject* list = harness.find(QStringLiteral("entryList"));
        // Every other width is scrolled: 400 % 48 is 16, so 400 is not scrolled, while 432 % 48 is
        // 0, so 432, 480 and so on up to 720 are scrolled by 120 pixels.
        const bool scrolled = width % 48 == 0;
        list->setProperty("contentY", list->property("originY").toDouble() + (scrolled ? 120 : 0));
        harness.waitUntilStill();
        const QList<std::pair<QString, QPointF>> idle = shownChips();
        ASSERT_FALSE(idle.isEmpty()) << "width " << width;
        overflowed |= isShown(harness.find(QStringLiteral("filterMoreChip")));
        // The chips have wrapped when the first and last shown chips have different tops.
        wrapped |= idle.first().second.y() != idle.last().second.y();
        // The last chip shown ends the second line: the first to move were the
        // selected chip, with its bold label and cross, or the clear button to take more room.
        const QString pressed = idle.last().first;
        // The first press selects the chip and the second clears it. After each press every shown
        // chip must keep both its name and its exact scene position.
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(click(harness, harness.find(QStringLiteral("categoryChip_") + pressed)));
            EXPECT_EQ(shownChips(), idle) << "press " << press << " of " << pressed.toStdString()
                                          << " at width " << width << (scrolled ? ", scrolled" : "");
        }
    }
    EXPECT_TRUE(overflowed) << "no width put categories behind the more chip";
    EXPECT_TRUE(wrapped) << "no width took a second line of chips";
}

TEST(EntryViews, ManyCategoriesKeepToTwoLinesAndTheRestAreReachedByKeysFromTheMoreChip)
{
    // The "large" fixture has enough categories to spill behind the more chip even at 1280 pixels.
    ViewHarness harness({fixtureDir() + QStringLiteral("/../large")});
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    state.setPage(QStringLiteral("expense"));
    harness.waitUntilStill();
    QObject* page = harness.find(QStringLiteral("transactionPage"));
    ASSERT_TRUE(page);
    const QStringList categories = page->property("filterCategories").toStringList();
    ASSERT_GT(categories.size(), 30);

    auto* more = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("filterMoreChip")));
    ASSERT_TRUE(isShown(more));
    QStringList shown;
    for (const QString& category : categories) {
        if (isShown(harness.find(QStringLiteral("categoryChip_") + category)))
            shown.append(category);
    }
    // The label counts the hidden categories. With 34 categories and 20 shown chips, for example,
    // it reads "+14 more".
    EXPECT_EQ(more->property("chipData").toMap().value(QStringLiteral("label")).toString(),
              QStringLiteral("+%1 more").arg(categories.size() - shown.size()));
    ASSERT_FALSE(shown.isEmpty());
    // Two lines of chips: the more chip is no lower than the second line.
    auto* firstChip =
        qobject_cast<QQuickItem*>(harness.find(QStringLiteral("categoryChip_") + shown.first()));
    // The more chip's top may be at most one chip height plus 9 pixels below the first chip's top,
    // so it sits on the first or second line and no lower.
    EXPECT_LE(more->mapToScene(QPointF(0, 0)).y() - firstChip->mapToScene(QPointF(0, 0)).y(),
              more->height() + 8 + 1);

    // The more chip takes the focus and opens its menu with the keyboard; a choice filters.
    more->forceActiveFocus(Qt::TabFocusReason);
    harness.waitUntilStill();
    EXPECT_TRUE(more->hasActiveFocus());
    // Space on the focused more chip opens its menu.
    QTest::keyClick(harness.window(), Qt::Key_Space);
    harness.waitUntilStill();
    QObject* menu = harness.find(QStringLiteral("filterMoreMenu"));
    ASSERT_TRUE(menu && menu->property("opened").toBool());
    EXPECT_EQ(menu->property("count").toInt(), categories.size() - shown.size())
        << "the menu lists the categories behind the chip";
    QStringList listed;
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem* row = nullptr;
        // A row that itemAt returns as null adds an empty name, so the list comparison then fails
        // in a way that can be read.
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
        listed.append(row ? row->property("text").toString() : QString());
    }
    // Removes the shown names from all categories while keeping their order, which is the order
    // the menu must list them in.
    QStringList behind = categories;
    for (const QString& category : std::as_const(shown))
        behind.removeOne(category);
    EXPECT_EQ(listed.join(QStringLiteral(" | ")).toStdString(),
              behind.join(QStringLiteral(" | ")).toStdString())
        << "in the chips' order";
    // Down moves the menu's currentIndex, and the item at that index is the one that Return then
    // picks.
    QTest::keyClick(harness.window(), Qt::Key_Down);
    harness.waitUntilStill();
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item),
                              Q_ARG(int, menu->property("currentIndex").toInt()));
    ASSERT_TRUE(item);
    const QString chosen = item->property("text").toString();
    EXPECT_FALSE(shown.contains(chosen)) << "a category from behind the more chip: " << chosen.toStdString();
    QTest::keyClick(harness.window(), Qt::Key_Return);
    harness.waitUntilStill();
    EXPECT_FALSE(menu->property("opened").toBool());
    const QStringList selected = page->property("selectedCategories").toStringList();
    // The chosen category becomes the only selected one.
    ASSERT_EQ(selected, QStringList{chosen});
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("categoryChip_") + selected.first())))
        << "its chip comes into view, selected";
}

TEST(EntryViews, OptionsCardShowsOnlyForAnAssetWhoseOptionsItHolds)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    harness.session().state().setPage(QStringLiteral("networth"));
    harness.waitUntilStill();
    QTest::keyClick(harness.window(), Qt::Key_N, Qt::ControlModifier);
    harness.waitUntilStill();
    QObject* form = harness.find(QStringLiteral("entryForm"));
    ASSERT_TRUE(form);
    // Returns to Liability after Asset, so the section is shown to hide again and not only to
    // start hidden.
    const std::pair<const char*, bool> cases[] = {
        {"Liability", false}, {"Asset", true}, {"Liability", false}};
    for (const auto& [type, shown] : cases) {
        form->setProperty("type", QString::fromLatin1(type));
        harness.waitUntilStill();
        EXPECT_EQ(isShown(harness.find(QStringLiteral("optionsSection"))), shown) << type;
    }
}
