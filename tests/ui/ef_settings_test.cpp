/*
 * Tests the emergency fund and settings pages in two ways. FolderChangeTest drives
 * SettingsPage::changeFolder directly against a real CsvStorage, with preferences in a temporary
 * file and a ScriptedFolderPicker whose answer stands in for the user's choice. The ViewHarness
 * tests load the QML pages at two widths, click and type into named items, and then read the
 * results back from AppState, the storage files, the shell's message signal and the clipboard.
 * Helpers scroll a page so that an item is near its top, walk the item tree for log rows that
 * exist, and snapshot a folder so its files can be compared before and after. formatAmount follows
 * the active currency, so tests that change it set it back with setActiveCurrency before they end.
 */
#include "app_constants.h"
#include "clipboard.h"
#include "csv_storage.h"
#include "ef_page.h"
#include "formatters.h"
#include "settings_page.h"
#include "ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

// Types plain ASCII text into the focused field, key by key.
void typeText(QWindow* window, const QString& text)
{
    // Each QChar becomes one key click through toLatin1, which maps characters outside Latin-1 to
    // 0.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Scrolls a page (the emergency fund page unless named) until `name` is near
// the top, as a person would before tapping it.
QObject* scrolledTo(ViewHarness& harness, const QString& name,
                    const QString& page = QStringLiteral("efScreen"))
{
    auto* screen = qobject_cast<QQuickItem*>(harness.find(page));
    auto* item = qobject_cast<QQuickItem*>(harness.find(name));
    // When the page or the item is missing, the item is returned unscrolled, possibly null, and
    // the caller's click assertion fails.
    if (!screen || !item)
        return item;
    // The item's y is measured in the content item's coordinates, which do not depend on the
    // current scroll.
    auto* content = qvariant_cast<QQuickItem*>(screen->property("contentItem"));
    // A list's content begins above 0 by its header's height.
    const double origin = screen->property("originY").toDouble();
    // end is the largest contentY. With origin -100, contentHeight 2000 and height 800 it is 1100.
    const double end = origin + screen->property("contentHeight").toDouble() - screen->height();
    // The target leaves 40 pixels above the item: an item at content y 600 gives 560.
    const double top = item->mapToItem(content, QPointF()).y() - 40;
    // max(origin, end) keeps the upper bound from falling below the lower one when the content is
    // shorter than the page, because std::clamp needs lo ≤ hi.
    screen->setProperty("contentY", std::clamp(top, origin, std::max(origin, end)));
    harness.waitUntilStill();
    return item;
}

// The log rows built at the moment, by index.
QMap<int, QQuickItem*> builtLogRows(ViewHarness& harness)
{
    QMap<int, QQuickItem*> rows;
    QList<QQuickItem*> items{harness.window()->contentItem()};
    // Depth-first walk using a stack: takeLast pops an item and its children are pushed. Only
    // delegates that exist are reached, so the size counts the rows actually built.
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        if (item->objectName().startsWith(QStringLiteral("efLogRow_")))
            rows.insert(item->objectName().mid(9).toInt(), item);
        items.append(item->childItems());
    }
    return rows;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of a folder with its contents.
QMap<QString, QByteArray> folderContents(const QString& path)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(path);
    // Only plain files are listed, and the map is keyed by name, so comparing two snapshots does
    // not depend on listing order.
    for (const QString& name : dir.entryList(QDir::Files))
        contents.insert(name, readAll(dir.filePath(name)));
    return contents;
}

// A store on the real storage, with preferences in a temporary file and a
// scripted folder dialog, set up on a first folder that holds some data.
class FolderChangeTest : public ::testing::Test {
protected:
    // Order matters here. Storage is initialised and pointed at the first folder before the state
    // loads from it. The tweaks and one entry are then saved and flushed so the files exist on
    // disk before any test snapshots them. The page gets the state last.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_first = m_root.filePath(QStringLiteral("first"));
        // Storage owns its preferences in prefs.ini under the temporary root and holds a pointer
        // to the member picker. picker is declared before storage, so it outlives it.
        storage = std::make_unique<CsvStorage>(
            std::make_unique<SettingsPreferences>(m_root.filePath(QStringLiteral("prefs.ini"))), &picker);
        ASSERT_EQ(storage->init(), std::nullopt);
        ASSERT_EQ(storage->setFolder(m_first), std::nullopt);
        ASSERT_EQ(state.init(storage.get()), std::nullopt);
        // USD and this accent differ from what a fresh folder gives (INR and another accent), so a
        // reset can be seen and a failed change can be seen to keep them.
        state.setTweaks(AppTweaks{0xFF7E57C2, QStringLiteral("USD")});
        // A single entry lets the reset test expect an empty list and the cancel test expect
        // exactly one entry.
        state.addEfEntry({1, QStringLiteral("2026-11"), 5000, 0, std::nullopt});
        ASSERT_TRUE(storage->flush(5000));
        page.setState(&state);
    }
    void TearDown() override
    {
        // Pending writes are flushed before the temporary root is removed. The currency is set
        // back to INR for the tests that follow.
        storage->flush(5000);
        setActiveCurrency(QStringLiteral("INR"));
    }

    // The one message the page asked for, as text and colour; empty when none.
    QStringList changeFolderTo(const std::optional<QString>& answer)
    {
        // A nullopt answer stands for a cancelled dialog.
        picker.answer = answer;
        QSignalSpy spy(&page, &SettingsPage::message);
        page.changeFolder();
        storage->flush(5000);
        // Anything other than exactly one message gives an empty list, so a cancel with no message
        // reads as empty.
        if (spy.count() != 1)
            return {};
        // The three arguments are text, colour and duration; the duration is turned into a string
        // such as "3000" so one list compares all three.
        return {spy.first().at(0).toString(), spy.first().at(1).toString(),
                QString::number(spy.first().at(2).toInt())};
    }

    QTemporaryDir m_root;
    QString m_first;
    ScriptedFolderPicker picker;
    std::unique_ptr<CsvStorage> storage;
    AppState state;
    SettingsPage page;
};

} // namespace

TEST_F(FolderChangeTest, EmptyFolderResetsTheDataAndLeavesTheOldFilesAlone)
{
    const QMap<QString, QByteArray> before = folderContents(m_first);
    // The first folder holds nine files after SetUp's flush.
    ASSERT_EQ(before.size(), 9);
    const QString fresh = m_root.filePath(QStringLiteral("fresh"));

    EXPECT_EQ(changeFolderTo(fresh), (QStringList{QStringLiteral("New folder ready — no existing data found"),
                                                  QStringLiteral("#ff546e7a"), QStringLiteral("3000")}));
    EXPECT_EQ(storage->folder(), fresh);
    EXPECT_EQ(state.currency(), QStringLiteral("INR"));
    EXPECT_EQ(state.tweaks().accentColor, 0xFF546E7Au);
    EXPECT_TRUE(state.efEntries().isEmpty());
    // The fresh folder gets its own nine csv files, and the first folder stays unchanged byte for
    // byte.
    EXPECT_EQ(QDir(fresh).entryList({QStringLiteral("*.csv")}, QDir::Files).size(), 9);
    EXPECT_EQ(folderContents(m_first), before);
}

TEST_F(FolderChangeTest, FolderWithDataIsLoaded)
{
    const QString other = m_root.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    const QDir fixture(fixtureDir());
    // The fixture files are copied so that the new folder already holds data.
    for (const QString& name : fixture.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(fixture.filePath(name), other + QLatin1Char('/') + name));

    EXPECT_EQ(changeFolderTo(other), (QStringList{QStringLiteral("Data loaded from new folder"),
                                                  QStringLiteral("#ff26a69a"), QStringLiteral("3000")}));
    EXPECT_EQ(state.efEntries().size(), 9);
    // The currency comes from the copied settings, not from the USD set in SetUp.
    EXPECT_EQ(state.currency(), QStringLiteral("INR"));
    EXPECT_FALSE(state.expItems().isEmpty());
}

TEST_F(FolderChangeTest, CancelSaysNothingAndAFailureSaysWhyInRed)
{
    EXPECT_EQ(changeFolderTo(std::nullopt), QStringList());
    EXPECT_EQ(storage->folder(), m_first);
    EXPECT_EQ(state.efEntries().size(), 1);

    const QString blocker = m_root.filePath(QStringLiteral("file"));
    // Opening for writing creates an empty plain file named "file", and the temporary QFile closes
    // it. A folder below it then cannot be made.
    QFile(blocker).open(QIODevice::WriteOnly);
    const QStringList failed = changeFolderTo(blocker + QStringLiteral("/data"));
    ASSERT_EQ(failed.size(), 3);
    EXPECT_TRUE(failed[0].startsWith(QStringLiteral("Could not change the data folder: ")))
        << failed[0].toStdString();
    // The message must carry a reason after the prefix, not just the prefix.
    EXPECT_GT(failed[0].size(), QStringLiteral("Could not change the data folder: ").size());
    EXPECT_EQ(failed[1], QStringLiteral("#ffef5350"));
    EXPECT_EQ(state.efEntries().size(), 1);
    // The failed change keeps SetUp's data and currency.
    EXPECT_EQ(state.currency(), QStringLiteral("USD"));
}

TEST(EfSettingsViews, BothPagesLoadWithoutQmlWarningsAtBothWidths)
{
    ViewHarness harness({fixtureDir()});
    ASSERT_TRUE(harness.window());
    for (const int width : {1280, 400}) {
        harness.resize(width, 800);
        harness.session().state().setPage(QStringLiteral("emergency"));
        harness.waitUntilStill();
        EXPECT_TRUE(isShown(harness.find(QStringLiteral("efRing"))));
        EXPECT_TRUE(isShown(harness.find(QStringLiteral("efHistoryChart"))));
        auto* addButton = qobject_cast<QQuickItem*>(scrolledTo(harness, QStringLiteral("efAddEntryButton")));
        ASSERT_TRUE(addButton);
        // Nothing spills out of the window at the side.
        EXPECT_LE(addButton->mapToScene(QPointF(addButton->width(), 0)).x(), width);
        ASSERT_TRUE(click(harness, addButton));
        EXPECT_TRUE(isShown(harness.find(QStringLiteral("efForm"))));

        harness.session().state().setPage(QStringLiteral("settings"));
        harness.waitUntilStill();
        EXPECT_TRUE(isShown(harness.find(QStringLiteral("currency_THB"))));
        auto* button = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("changeFolderButton")));
        ASSERT_TRUE(button);
        EXPECT_LE(button->mapToScene(QPointF(button->width(), 0)).x(), width);
    }
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST(EfSettingsViews, ChoosingUsdChangesTheStoreAndTheSettingsFile)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    harness.session().state().setPage(QStringLiteral("settings"));
    harness.waitUntilStill();
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("currency_USD"))));
    EXPECT_EQ(harness.session().state().currency(), QStringLiteral("USD"));
    // formatAmount follows the newly chosen currency.
    EXPECT_EQ(formatAmount(2500000), QStringLiteral("$2.5M"));

    ASSERT_TRUE(harness.session().storage().flush(5000));
    // The settings file name is built from the storage's suffix.
    const QString settingsFile = QDir(harness.dataFolder())
                                     .filePath(QStringLiteral("settings") +
                                               harness.session().storage().suffix() + QStringLiteral(".csv"));
    EXPECT_TRUE(readAll(settingsFile).contains("currency,USD")) << readAll(settingsFile).toStdString();
    // Resets the currency, since it stays set after the harness is gone.
    setActiveCurrency(QStringLiteral("INR"));
}

TEST(EfSettingsViews, FolderButtonAndLegalLinksReachTheShellAndTheClipboard)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    harness.session().state().setPage(QStringLiteral("settings"));
    harness.waitUntilStill();
    QSignalSpy messages(&harness.session().shell(), &ShellFlow::message);

    // No answer means a cancelled dialog, which sends no message.
    harness.picker().answer.reset();
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("changeFolderButton"))));
    EXPECT_EQ(messages.count(), 0);

    QTemporaryDir fresh;
    harness.picker().answer = fresh.path();
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("changeFolderButton"))));
    ASSERT_EQ(messages.count(), 1);
    // takeFirst empties the spy, so the count of 1 after the legal link click is the link's own
    // message.
    const QList<QVariant> reset = messages.takeFirst();
    EXPECT_EQ(reset.at(0).toString(), QStringLiteral("New folder ready — no existing data found"));
    EXPECT_EQ(reset.at(2).toInt(), 3000);

    ASSERT_TRUE(
        click(harness, scrolledTo(harness, QStringLiteral("legalLink_0"), QStringLiteral("settingsScreen"))));
    EXPECT_EQ(Clipboard().text(), QStringLiteral("https://aurelo.app/terms.html"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.first().at(0).toString(),
              QStringLiteral("Terms and Conditions link copied: https://aurelo.app/terms.html"));
    harness.session().storage().flush(5000);
}

TEST(EfSettingsViews, SavingTheFormStoresExactlyOneEntry)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    AppState& state = harness.session().state();
    state.setPage(QStringLiteral("emergency"));
    harness.waitUntilStill();
    const qsizetype before = state.efEntries().size();

    ASSERT_TRUE(click(harness, scrolledTo(harness, QStringLiteral("efAddEntryButton"))));
    auto* month = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("efMonthFieldText")));
    ASSERT_TRUE(month);
    // The newest month without a log line; the fixture logs December back to April.
    const QString startMonth = efFirstUnloggedMonth(kMonths(), state.efEntries());
    EXPECT_EQ(startMonth, QStringLiteral("2026-03"));
    EXPECT_EQ(month->property("text").toString(), QStringLiteral("Mar 2026"));

    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("efBalanceFieldInput"))));
    typeText(harness.window(), QStringLiteral("325000"));
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("efNoteFieldInput"))));
    typeText(harness.window(), QStringLiteral("Year end"));
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("efSaveEntryButton"))));

    ASSERT_EQ(state.efEntries().size(), before + 1);
    const EFEntry& added = state.efEntries().last();
    EXPECT_EQ(added.monthYear, startMonth);
    EXPECT_EQ(added.balance, 325000);
    // No contribution is typed, so it is stored as 0.
    EXPECT_EQ(added.contribution, 0);
    EXPECT_EQ(added.note, QStringLiteral("Year end"));
    // Saving hides the form.
    EXPECT_FALSE(isShown(harness.find(QStringLiteral("efForm"))));
    // The first of two entries of the month stays the balance shown.
    EXPECT_EQ(harness.find(QStringLiteral("efPage"))->property("balanceText").toString(),
              formatAmount(312000));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

// Twenty years of monthly lines: the page builds the rows in view, not the
// whole log, and scrolling reaches the oldest month with its row drawn in the
// window.
TEST(EfSettingsViews, ALongLogBuildsTheRowsInViewAndScrollsToItsOldestMonth)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    for (int i = 0; i < 240; ++i) {
        // i / 12 gives the year offset and i % 12 + 1 the zero-padded month, so i = 13 gives the
        // second month of the second year. Ids start at 5000 plus i.
        const QString month =
            QStringLiteral("%1-%2").arg(1990 + i / 12).arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
        state.addEfEntry({5000 + i, month, 1000.0 + i, 10, std::nullopt});
    }
    state.setPage(QStringLiteral("emergency"));
    harness.waitUntilStill();
    const QVariantList logRows = harness.find(QStringLiteral("efPage"))->property("logRows").toList();
    // At least 240 rows: the fixture's entries plus the 240 added ones.
    ASSERT_GE(logRows.size(), 240);

    auto* screen = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("efScreen")));
    ASSERT_TRUE(screen);
    // Fewer than 40 built rows out of more than 240 shows that rows are created lazily.
    EXPECT_LT(builtLogRows(harness).size(), 40);
    // The page opens at its top, on the fund's status.
    EXPECT_EQ(screen->property("contentY").toDouble(), screen->property("originY").toDouble());

    const int last = int(logRows.size()) - 1;
    QQuickItem* oldest = nullptr;
    // The list learns its full height as it builds rows: scroll to the end until it stays there.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // qWaitFor repeats the jump within its default timeout, because the content height grows
        // as new rows are built.
        QMetaObject::invokeMethod(screen, "positionViewAtEnd");
        harness.waitUntilStill();
        oldest = builtLogRows(harness).value(last);
        return oldest && screen->property("atYEnd").toBool();
    }));
    ASSERT_TRUE(oldest);
    EXPECT_TRUE(oldest->isVisible());
    // The oldest row's scene rectangle must lie fully inside the window vertically.
    const QRectF place = oldest->mapRectToScene(QRectF(0, 0, oldest->width(), oldest->height()));
    EXPECT_GE(place.top(), 0);
    EXPECT_LE(place.bottom(), harness.window()->height());
    // The built row at the last index must show the month of the last logRows entry.
    EXPECT_EQ(oldest->property("modelData").toMap().value(QStringLiteral("month")),
              logRows.last().toMap().value(QStringLiteral("month")));
    EXPECT_LT(builtLogRows(harness).size(), 40);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}
