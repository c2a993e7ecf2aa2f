#include "app_state.h"
#include "shell_flow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace Qt::Literals::StringLiterals;

namespace {

// A storage that holds one expense and says what the test sets about its folder.
class FolderStateStorage : public DataStorage {
public:
    bool hasData() const override { return true; }
    LoadResult load() override
    {
        LoadResult result;
        result.data.expItems.append({1, u"Essential"_s, u"Rent"_s, {}, 900, u"2026-04"_s});
        return result;
    }
    void save(const StorageData&) override { ++saves; }
    StorageError saveAndWait(const StorageData&) override { return std::nullopt; }
    bool flush(int) override { return true; }
    std::optional<QString> pickFolder() override { return std::nullopt; }
    StorageError setFolder(const QString&) override { return std::nullopt; }
    QString folderDisplay() const override { return {}; }
    void setSaveStatusHandler(std::function<void(const SaveStatus&)>) override {}
    QString readOnlyReason() const override { return readOnly; }
    QString startNotice() const override { return notice; }

    QString readOnly;
    QString notice;
    int saves = 0;
};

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
    FolderStateStorage storage;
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
    FolderStateStorage storage;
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
    EXPECT_EQ(storage.saves, 0);
    EXPECT_EQ(deletions, 0); // no "Entry deleted" with an Undo for what was not deleted
    ASSERT_EQ(messages.size(), 4);
    EXPECT_EQ(messages.first(), changeRefusedMessage(storage.readOnly));

    // Writable again: changes are made and saved.
    storage.readOnly.clear();
    state.addExpItem({2, u"Essential"_s, u"Food"_s, {}, 50, u"2026-04"_s});
    EXPECT_EQ(state.snapshot().expItems.size(), 2);
    EXPECT_EQ(storage.saves, 1);
}

} // namespace
