#include "ui_test_support.h"

#include "instance_channel.h"
#include "quit_signals.h"
#include "recovery.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>
#include <future>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

QString expenseFile(ViewHarness& harness)
{
    return harness.dataFolder() + QStringLiteral("/expense_20260101_090000.csv");
}

// Puts a folder where the expense file is, so every save fails until it goes.
void blockSaving(ViewHarness& harness)
{
    ASSERT_TRUE(QFile::remove(expenseFile(harness)));
    ASSERT_TRUE(QDir().mkpath(expenseFile(harness)));
}

ExpenseItem rent()
{
    return {1,   QStringLiteral("Essential"), QStringLiteral("Rent"), QStringLiteral("May"),
            900, QStringLiteral("2026-05")};
}

} // namespace

TEST(SecondStart, HandsOverToTheWindowThatHasTheFolder)
{
    ViewHarness harness({fixtureDir()});
    int raised = 0;
    QObject::connect(&harness.session().instanceChannel(), &InstanceChannel::raiseRequested, harness.window(),
                     [&] { ++raised; });
    auto handedOver = std::async(std::launch::async, [folder = harness.dataFolder()] {
        return InstanceChannel::bringToFront(folder);
    });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return handedOver.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
    EXPECT_TRUE(handedOver.get());
    // The channel answers on its own thread; the window comes to the front on its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return raised == 1; }, 5000));
    // Nobody has this one open.
    EXPECT_FALSE(InstanceChannel::bringToFront(harness.dataFolder() + QStringLiteral("/other"), 300));
}

TEST(SaveNotice, StaysWhileSavingFailsAndGoesOnceItWorks)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    blockSaving(harness);
    harness.session().state().addExpItem(rent());
    QObject* notice = harness.find(QStringLiteral("saveNotice"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(notice); }, 5000));
    const QString text = harness.find(QStringLiteral("saveNoticeText"))->property("text").toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Not saved: 1 change is kept in this window only")))
        << text.toStdString();
    // Time passes on purpose: a passing message would be gone by now.
    harness.settle(1500);
    EXPECT_TRUE(isShown(notice)); // not a passing message

    ASSERT_TRUE(QDir(expenseFile(harness)).removeRecursively());
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("saveNoticeRetry"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isShown(notice); }, 10000));
    EXPECT_TRUE(QFile(expenseFile(harness)).open(QIODevice::ReadOnly));
}

TEST(LoadNotice, SaysWhatTheFilesHeldUntilDismissed)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    QObject* notice = harness.find(QStringLiteral("loadNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(isShown(notice));

    // A spreadsheet saved the expense file in Windows-1252, with an amount it could not read.
    QFile file(expenseFile(harness));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("id,type,category,description,amount,monthYear\n1,Essential,Caf\xE9,x,\"1,234.56\",2026-05");
    file.close();
    harness.session().state().reloadFromOutside();
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(notice); }, 5000));
    EXPECT_EQ(harness.find(QStringLiteral("loadNoticeText"))->property("text").toString(),
              QStringLiteral("Expenses was saved in an older text encoding; Aurelo will write it as UTF-8\n"
                             "1 cell in Expenses could not be read (row 2, amount: \"1,234.56\")"));

    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("loadNoticeDismiss"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isShown(notice); }, 5000));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST(Quit, ClosingWaitsForTheLastSaveAndAsksWhenItFails)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    blockSaving(harness);
    harness.session().state().addExpItem(rent());
    QuitFlow& quit = harness.session().quitFlow();
    harness.window()->close();
    EXPECT_TRUE(harness.window()->isVisible());
    EXPECT_TRUE(quit.saving());
    // Shown while the save is tried, before the question comes.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return isShown(harness.find(QStringLiteral("quitSavingText"))); }, 5000));

    ASSERT_TRUE(QTest::qWaitFor([&] { return quit.asking(); }, 10000));
    harness.waitUntilStill();
    const QString details = harness.find(QStringLiteral("quitDetails"))->property("text").toString();
    EXPECT_TRUE(details.startsWith(QStringLiteral("1 change made since "))) << details.toStdString();
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("quitWithoutSaving"))));

    // Whatever blocked the save is cleared; trying again saves, and the window may go.
    ASSERT_TRUE(QDir(expenseFile(harness)).removeRecursively());
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("quitTryAgain"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !quit.saving() && !quit.asking(); }, 10000));
    EXPECT_EQ(harness.session().storage().saveStatus().unsaved, 0);
    EXPECT_TRUE(quit.requestQuit());
}

TEST(Quit, TerminationSignalsBecomeAQuitRequest)
{
    ViewHarness harness({fixtureDir()});
    QuitSignals signals;
    int requests = 0;
    QObject::connect(&signals, &QuitSignals::quitRequested, [&] { ++requests; });
    for (const int signal : {SIGTERM, SIGINT}) {
        const int before = requests;
        ASSERT_EQ(::raise(signal), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return requests == before + 1; }, 5000));
    }
}

// The path the program takes: the session follows the termination signals.
TEST(Quit, ASignalAsksToSaveInFrontAndASecondKeepsARecoveryFolder)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    blockSaving(harness);
    harness.session().state().addExpItem(rent());
    QuitFlow& quit = harness.session().quitFlow();
    QuitSignals signals;
    harness.session().followQuitSignals(signals);
    harness.window()->hide();

    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quit.asking(); }, 10000));
    EXPECT_TRUE(harness.window()->isVisible()) << "the window comes to the front to ask";
    EXPECT_TRUE(harness.session().storage().pendingRecoveries().isEmpty());

    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !quit.asking(); }, 10000));
    EXPECT_EQ(harness.session().storage().saveStatus().unsaved, 0);
    EXPECT_EQ(harness.session().storage().pendingRecoveries().size(), 1);
}

TEST(Quit, TheQuestionIsAnsweredWithTheKeyboard)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    blockSaving(harness);
    harness.session().state().addExpItem(rent());
    QuitFlow& quit = harness.session().quitFlow();
    QTest::keyClick(harness.window(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(quit.saving());
    ASSERT_TRUE(QTest::qWaitFor([&] { return quit.asking(); }, 10000));
    harness.waitUntilStill();
    // "Try again" has the focus; Enter presses it, twice as fast as a person could.
    auto* tryAgain = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("quitTryAgain")));
    ASSERT_TRUE(tryAgain);
    EXPECT_TRUE(tryAgain->hasActiveFocus());
    ASSERT_TRUE(QDir(expenseFile(harness)).removeRecursively());
    QTest::keyClick(harness.window(), Qt::Key_Return);
    QTest::keyClick(harness.window(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !quit.saving() && !quit.asking(); }, 10000));
    EXPECT_EQ(harness.session().storage().saveStatus().unsaved, 0);
}

TEST(Quit, TheQuestionClosesAndTheProgramQuitsOnceTheFaultClears)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    blockSaving(harness);
    harness.session().state().addExpItem(rent());
    QuitFlow& quit = harness.session().quitFlow();
    harness.window()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return quit.asking(); }, 10000));
    // Nobody answers; whatever blocked the save goes away.
    ASSERT_TRUE(QDir(expenseFile(harness)).removeRecursively());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !quit.asking(); }, 20000));
    EXPECT_EQ(harness.session().storage().saveStatus().unsaved, 0);
    EXPECT_TRUE(quit.requestQuit());
    EXPECT_TRUE(QFile(expenseFile(harness)).open(QIODevice::ReadOnly));
}

TEST(Quit, APersistingFaultEndsInARecoveryFolderThatTheNextStartOffers)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    blockSaving(harness);
    AppState& state = harness.session().state();
    state.addExpItem(rent());
    const StorageData unsaved = state.snapshot();
    QuitFlow& quit = harness.session().quitFlow();
    // A logout sends SIGTERM, the question is shown, and nobody answers; then a second SIGTERM.
    quit.requestUnattendedQuit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return quit.asking(); }, 10000));
    quit.requestUnattendedQuit();
    EXPECT_FALSE(quit.asking());
    CsvStorage& storage = harness.session().storage();
    EXPECT_EQ(storage.saveStatus().unsaved, 0);
    const QStringList recoveries = storage.pendingRecoveries();
    ASSERT_EQ(recoveries.size(), 1);
    EXPECT_EQ(QDir(recoveries.first()).entryList({QStringLiteral("*.csv")}, QDir::Files).size(), 9);
    EXPECT_EQ(RecoveryFolders::dataFolderOf(recoveries.first()), harness.dataFolder());

    // The next start says where the changes are and puts them back as one change.
    ASSERT_TRUE(QDir(expenseFile(harness)).removeRecursively());
    ShellFlow next(&state, &storage, true, [] { return StorageError(); });
    EXPECT_TRUE(next.recoveryNotice().startsWith(QStringLiteral("Changes that could not be saved when Aurelo "
                                                                "last quit are kept in ")))
        << next.recoveryNotice().toStdString();
    EXPECT_EQ(next.recoveryFolderUrl(), QUrl::fromLocalFile(recoveries.first()));
    state.undo(); // the window no longer holds the change
    ASSERT_NE(state.snapshot(), unsaved);
    next.restoreRecovery();
    EXPECT_EQ(state.snapshot(), unsaved);
    EXPECT_EQ(next.recoveryNotice(), QString());
    EXPECT_TRUE(storage.pendingRecoveries().isEmpty());
    ASSERT_TRUE(storage.flush(10000));
}

TEST(Watch, AnEditInPlaceRightAfterTheStartIsReloaded)
{
    ViewHarness harness({fixtureDir()});
    AppState& state = harness.session().state();
    QSignalSpy reloaded(&state, &AppState::reloaded);
    // A spreadsheet saves over the file in place: no entry of the folder changes.
    QFile file(expenseFile(harness));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    bytes += "999,Essential,Spreadsheet,,5,2026-05\n";
    ASSERT_TRUE(file.resize(0));
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reloaded.count() > 0; }, 8000));
    EXPECT_TRUE(state.expItems().findById(999).has_value());
}
