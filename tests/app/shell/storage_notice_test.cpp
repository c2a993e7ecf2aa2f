#include "app_state.h"
#include "fake_storage.h"
#include "shell_flow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace aurelo;
using aurelo::testing::FakeStorage;
using namespace Qt::Literals::StringLiterals;

namespace {

// Files that hold one expense.
StorageData oneExpense()
{
    StorageData data;
    data.expItems.append({1, u"Essential"_s, u"Rent"_s, {}, 900, u"2026-04"_s});
    return data;
}

void ensureApp()
{
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

TEST(StorageNotice, StartNoticeIsShownUntilDismissed)
{
    ensureApp();
    FakeStorage storage;
    storage.stored = oneExpense();
    storage.notice = u"Aurelo finished a save that was cut short."_s;
    AppState state;
    ASSERT_EQ(state.init(&storage), std::nullopt);
    ShellFlow shell(&state, &storage, true, {});
    EXPECT_EQ(shell.storageNotice(), storage.notice);
    EXPECT_TRUE(shell.storageNoticeDismissable());
    shell.dismissStorageNotice();
    EXPECT_EQ(shell.storageNotice(), QString());
    EXPECT_FALSE(shell.storageNoticeDismissable());
}

TEST(StorageNotice, ReadOnlyFolderSaysWhyAndRefusesEveryChange)
{
    ensureApp();
    FakeStorage storage;
    storage.stored = oneExpense();
    storage.readOnly = u"The data folder ~/Money is open read-only: it cannot be written."_s;
    AppState state;
    ASSERT_EQ(state.init(&storage), std::nullopt);
    ShellFlow shell(&state, &storage, true, {});
    QStringList messages;
    QObject::connect(&shell, &ShellFlow::message,
                     [&](const QString& text, const QString&, int) { messages.append(text); });
    int deletions = 0;
    QObject::connect(&state, &AppState::deleted, [&] { ++deletions; });
    EXPECT_EQ(shell.storageNotice(), storage.readOnly);
    EXPECT_FALSE(shell.storageNoticeDismissable());

    const StorageData before = state.snapshot();
    state.addExpItem({2, u"Essential"_s, u"Food"_s, {}, 50, u"2026-04"_s});
    state.deleteExpItem(1);
    state.beginChangeGroup(u"two changes"_s);
    state.setEfTargetMonths(9);
    state.addGoal({3, u"Car"_s, 1000, 0, std::nullopt, {}, 0xFF039BE5});
    state.endChangeGroup();
    EXPECT_EQ(state.snapshot(), before);
    EXPECT_FALSE(state.canUndo());
    EXPECT_EQ(storage.saves.size(), 0);
    EXPECT_EQ(deletions, 0); // no "Entry deleted" with an Undo for what was not deleted
    ASSERT_EQ(messages.size(), 4);
    EXPECT_EQ(messages.first(), changeRefusedMessage(storage.readOnly));

    // Writable again: changes are made and saved.
    storage.readOnly.clear();
    state.addExpItem({2, u"Essential"_s, u"Food"_s, {}, 50, u"2026-04"_s});
    EXPECT_EQ(state.snapshot().expItems.size(), 2);
    EXPECT_EQ(storage.saves.size(), 1);
}

} // namespace
