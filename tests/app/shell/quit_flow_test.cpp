#include "fake_storage.h"
#include "quit_flow.h"
#include "shell_flow.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace aurelo;
using aurelo::testing::FakeStorage;

namespace {

void ensureApp()
{
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

const QDateTime kSince(QDate(2026, 12, 16), QTime(17, 42));

TEST(QuitFlow, NothingUnsavedQuitsAtOnce)
{
    ensureApp();
    FakeStorage storage;
    int quits = 0;
    QuitFlow flow(&storage, [&] { ++quits; });
    EXPECT_TRUE(flow.requestQuit());
    EXPECT_FALSE(flow.saving());
    // The window closing after that is no second request.
    EXPECT_TRUE(flow.requestQuit());
    EXPECT_EQ(quits, 0);
}

TEST(QuitFlow, WaitsForTheLastSaveThenQuitsOnce)
{
    ensureApp();
    FakeStorage storage;
    storage.status = {1, kSince, std::nullopt, {}};
    int quits = 0;
    QuitFlow flow(&storage, [&] { ++quits; });
    EXPECT_FALSE(flow.requestQuit());
    EXPECT_TRUE(flow.saving());
    EXPECT_EQ(storage.retries, 1);
    // Pressed again while saving: still one wait, one quit.
    EXPECT_FALSE(flow.requestQuit());
    storage.status = {};
    ASSERT_TRUE(QTest::qWaitFor([&] { return quits > 0; }, 2000));
    QTest::qWait(3 * QuitFlow::kPollMs);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(flow.saving());
}

TEST(QuitFlow, FailingSaveAsksAndEitherRetriesOrGivesUp)
{
    ensureApp();
    FakeStorage storage;
    storage.status = {3, kSince, QStringLiteral("cannot write expense.csv: disk full"), {}};
    int quits = 0;
    QuitFlow flow(&storage, [&] { ++quits; });
    EXPECT_FALSE(flow.requestQuit());
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.asking(); }, 5000));
    EXPECT_FALSE(flow.saving());
    EXPECT_EQ(flow.details(),
              QStringLiteral("3 changes made since 17:42 are not saved. The last attempt failed: "
                             "cannot write expense.csv: disk full. Quitting now loses them."));
    EXPECT_EQ(quits, 0);

    flow.tryAgain();
    EXPECT_TRUE(flow.saving());
    EXPECT_EQ(storage.retries, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.asking(); }, 5000));

    flow.quitWithoutSaving();
    EXPECT_EQ(storage.discards, 1);
    EXPECT_EQ(quits, 1);
    flow.quitWithoutSaving();
    EXPECT_EQ(quits, 1);
}

TEST(QuitFlow, TheQuestionClosesAndTheProgramEndsOnceASaveGetsThrough)
{
    ensureApp();
    FakeStorage storage;
    storage.status = {2, kSince, QStringLiteral("disk full"), {}};
    int quits = 0;
    QuitFlow flow(&storage, [&] { ++quits; });
    EXPECT_FALSE(flow.requestQuit());
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.asking(); }, 5000));
    // Nobody answers; the saver's next attempt succeeds.
    storage.status = {};
    ASSERT_TRUE(QTest::qWaitFor([&] { return quits == 1; }, 2000));
    EXPECT_FALSE(flow.asking());
    EXPECT_EQ(storage.discards, 0);
    EXPECT_TRUE(storage.kept.isEmpty());
}

TEST(QuitFlow, AnUnattendedQuitKeepsWhatIsUnsavedAtTheSecondSignalOrItsLimit)
{
    ensureApp();
    for (const bool secondSignal : {true, false}) {
        SCOPED_TRACE(secondSignal ? "a second signal" : "the limit");
        FakeStorage storage;
        storage.status = {3, kSince, QStringLiteral("the data folder is gone"), {}};
        int quits = 0;
        QuitFlow flow(&storage, [&] { ++quits; });
        flow.setUnattendedLimitMs(secondSignal ? 60000 : 3000);
        flow.requestUnattendedQuit();
        ASSERT_TRUE(QTest::qWaitFor([&] { return flow.asking(); }, 5000));
        EXPECT_EQ(quits, 0);
        if (secondSignal)
            flow.requestUnattendedQuit();
        ASSERT_TRUE(QTest::qWaitFor([&] { return quits > 0; }, 10000));
        EXPECT_EQ(storage.kept, QList<int>{3});
        EXPECT_EQ(storage.discards, 1);
        EXPECT_FALSE(flow.asking());
        flow.requestUnattendedQuit();
        QTest::qWait(3 * QuitFlow::kPollMs);
        EXPECT_EQ(quits, 1);
    }
}

TEST(QuitFlow, AnUnattendedQuitWithNothingUnsavedEndsAtOnce)
{
    ensureApp();
    FakeStorage storage;
    int quits = 0;
    QuitFlow flow(&storage, [&] { ++quits; });
    flow.requestUnattendedQuit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(storage.kept.isEmpty());
}

TEST(QuitFlow, FilesGoneAtQuitAreSavedAgainFirst)
{
    ensureApp();
    FakeStorage storage;
    storage.filesGone = true;
    int savedAgain = 0;
    QuitFlow flow(&storage, [] {});
    flow.setSaveAgain([&] {
        ++savedAgain;
        storage.status = {1, kSince, std::nullopt, {}}; // handed to the saver
    });
    EXPECT_FALSE(flow.requestQuit());
    EXPECT_EQ(savedAgain, 1);
    EXPECT_TRUE(flow.saving());
}

TEST(QuitFlow, KeepWorkingLeavesTheWindowOpenAndAQuitLaterAsksAgain)
{
    ensureApp();
    FakeStorage storage;
    storage.status = {1, kSince, QStringLiteral("disk full"), {}};
    int quits = 0;
    QuitFlow flow(&storage, [&] { ++quits; });
    EXPECT_FALSE(flow.requestQuit());
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.asking(); }, 5000));

    flow.keepWorking();
    EXPECT_FALSE(flow.asking());
    EXPECT_FALSE(flow.saving());
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(storage.discards, 0) << "nothing is given up";

    EXPECT_FALSE(flow.requestQuit());
    EXPECT_TRUE(flow.saving());
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.asking(); }, 5000));
    storage.status = {};
    flow.tryAgain();
    ASSERT_TRUE(QTest::qWaitFor([&] { return quits == 1; }, 5000)) << "saved at last, the quit goes through";
}

TEST(QuitFlow, TextsNameWhatIsNotSaved)
{
    EXPECT_EQ(unsavedChangesText({1, kSince, std::nullopt, {}}),
              QStringLiteral("1 change made since 17:42 is not saved. Quitting now loses it."));
    EXPECT_EQ(saveNoticeText({}), QString());
    EXPECT_EQ(saveNoticeText({2, kSince, std::nullopt, {}}), QString()); // saving, not failing
    EXPECT_EQ(
        saveNoticeText({1, kSince, QStringLiteral("disk full"), {}}),
        QStringLiteral("Not saved: 1 change is kept in this window only (disk full). Aurelo keeps trying."));
    EXPECT_EQ(saveNoticeText({4, kSince, QStringLiteral("disk full"), {}}),
              QStringLiteral(
                  "Not saved: 4 changes are kept in this window only (disk full). Aurelo keeps trying."));
    EXPECT_EQ(
        saveNoticeText({1,
                        kSince,
                        QStringLiteral("cannot write /srv/money/.goals.csv.aurelo-saving: Permission denied"),
                        {}}),
        QStringLiteral("Not saved: 1 change is kept in this window only (/srv/money is read-only: check its "
                       "permissions). Aurelo keeps trying."));
}

} // namespace

namespace {

TEST(ShellTexts, TheReloadMessageSaysWhatBecameOfTheWindowsChanges)
{
    EXPECT_EQ(reloadMessage({}), QStringLiteral("Data reloaded: files changed outside Aurelo"));
    EXPECT_EQ(reloadMessage({2, 0, {}}),
              QStringLiteral("Data reloaded: files changed outside Aurelo. 2 changes made in this window are "
                             "kept on top (Undo takes them back)"));
    EXPECT_EQ(reloadMessage({1, 1, {QStringLiteral("window-version_20261216_093000_expense_x.csv")}}),
              QStringLiteral("Data reloaded: files changed outside Aurelo. 1 change made in this window is "
                             "kept on top (Undo takes it back). Records changed outside and here keep the "
                             "outside version; this window's version is kept as "
                             "window-version_20261216_093000_expense_x.csv"));
}

} // namespace
