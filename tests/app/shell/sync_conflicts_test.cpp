#include "app_state.h"
#include "sync_conflicts.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace Qt::Literals::StringLiterals;

namespace {

ExpenseItem expense(qint64 id, double amount)
{
    return {id, u"Essential"_s, u"Rent"_s, {}, amount, u"2026-04"_s};
}

StorageData withExpenses(const QList<ExpenseItem>& items)
{
    StorageData data;
    data.expItems = EntryList<ExpenseItem>(items);
    return data;
}

// A data folder with one conflict copy of the expense file.
class CopyStorage : public DataStorage {
public:
    bool hasData() const override { return true; }
    LoadResult load() override { return {mine, std::nullopt, {}}; }
    void save(const StorageData& data) override { saved = data; }
    StorageError saveAndWait(const StorageData&) override { return std::nullopt; }
    bool flush(int) override { return true; }
    std::optional<QString> pickFolder() override { return std::nullopt; }
    StorageError setFolder(const QString&) override { return std::nullopt; }
    QString folderDisplay() const override { return {}; }
    void setSaveStatusHandler(std::function<void(const SaveStatus&)>) override {}
    QList<ConflictCopy> conflictCopies() const override { return copies; }
    ConflictCopyContents readConflictCopy(const QString& fileName) override
    {
        ++reads;
        if (fileName == u"expense_S (1).csv"_s)
            return {StorageData(), std::nullopt, u"its first row names none of its columns"_s};
        return {theirs, origin, std::nullopt};
    }
    StorageError moveConflictCopyAway(const QString& fileName, QString& movedTo) override
    {
        moved.append(fileName);
        copies.removeIf([&](const ConflictCopy& copy) { return copy.fileName == fileName; });
        movedTo = u"~/.local/share/Aurelo/backups/conflict copies/Money/"_s + fileName;
        return std::nullopt;
    }

    StorageData mine = withExpenses({expense(1, 10), expense(2, 20), expense(3, 30)});
    StorageData theirs = withExpenses({expense(1, 11), expense(2, 22), expense(4, 40)});
    // The window read 1, 2 and 3, then changed 2; the copy was written after that.
    std::optional<CopyOrigin> origin = [] {
        const QDateTime start = QDateTime::currentDateTime();
        RecordHistory history;
        history.note(withExpenses({expense(1, 10), expense(2, 21), expense(3, 30)}),
                     RecordHistory::Source::Read, start);
        history.note(withExpenses({expense(1, 10), expense(2, 20), expense(3, 30)}),
                     RecordHistory::Source::Written, start.addSecs(60));
        return CopyOrigin{history.file(u"expense"_s), start.addSecs(90)};
    }();
    QList<ConflictCopy> copies = {
        {u"expense_S (Ana's conflicted copy 2026-12-01).csv"_s, u"expense"_s, u"Dropbox"_s, u"Ana"_s}};
    QStringList moved;
    std::optional<StorageData> saved;
    int reads = 0;
};

void ensureApp()
{
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

TEST(SyncConflicts, NoticeCountsTheDifferencesAndMergeIsOneUndoableChange)
{
    ensureApp();
    CopyStorage storage;
    AppState state;
    ASSERT_EQ(state.init(&storage), std::nullopt);
    SyncConflicts conflicts(&state, &storage);
    // 1: changed only in the copy, 2: changed on both, 3: removed in the copy, 4: added in the copy.
    EXPECT_EQ(conflicts.notice(),
              u"Another computer (Ana) changed Expenses at the same time: 4 entries differ."_s);
    ASSERT_TRUE(conflicts.canReview());
    conflicts.openReview();
    ASSERT_TRUE(conflicts.reviewing());
    const QVariantList rows = conflicts.rows();
    ASSERT_EQ(rows.size(), 4);
    // What asks for a choice comes first, shown as the card shows it.
    const QVariantMap first = rows[0].toMap();
    EXPECT_TRUE(first[u"ask"_s].toBool());
    EXPECT_EQ(first[u"id"_s].toString(), u"2"_s);
    EXPECT_TRUE(first[u"mine"_s].toString().contains(u"Rent"_s)) << first[u"mine"_s].toString().toStdString();
    EXPECT_EQ(conflicts.undecided(), 1);

    conflicts.choose(u"2"_s, true);
    conflicts.merge();
    conflicts.merge(); // a second press merges nothing again
    QList<qint64> ids;
    for (const ExpenseItem& item : state.snapshot().expItems)
        ids.append(item.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<qint64>{1, 2, 4}));
    EXPECT_EQ(state.snapshot().expItems.findById(1)->amount, 11);
    EXPECT_EQ(state.snapshot().expItems.findById(2)->amount, 22);
    EXPECT_EQ(storage.moved, QStringList{u"expense_S (Ana's conflicted copy 2026-12-01).csv"_s});
    EXPECT_TRUE(conflicts.notice().contains(u"Merged 4 changes"_s)) << conflicts.notice().toStdString();
    EXPECT_TRUE(conflicts.notice().contains(u"conflict copies/Money"_s));
    EXPECT_FALSE(conflicts.reviewing());

    state.undo();
    EXPECT_EQ(state.snapshot(), storage.mine);
    conflicts.dismiss();
    EXPECT_EQ(conflicts.notice(), QString());
}

TEST(SyncConflicts, KeepMineTakesNothingAndAnUnreadableCopyIsNamedAndLeftAlone)
{
    ensureApp();
    CopyStorage storage;
    storage.copies.prepend({u"expense_S (1).csv"_s, u"expense"_s, u"Google Drive"_s, {}});
    AppState state;
    ASSERT_EQ(state.init(&storage), std::nullopt);
    SyncConflicts conflicts(&state, &storage);
    EXPECT_TRUE(conflicts.notice().contains(u"expense_S (1).csv"_s)) << conflicts.notice().toStdString();
    EXPECT_TRUE(conflicts.notice().contains(u"left in the data folder"_s));
    EXPECT_FALSE(conflicts.canReview());
    conflicts.keepMine(); // not for a copy that cannot be read
    EXPECT_TRUE(storage.moved.isEmpty());

    conflicts.dismiss(); // the next copy comes up; the unreadable one stays where it is
    EXPECT_TRUE(conflicts.canReview());
    conflicts.keepMine();
    EXPECT_EQ(state.snapshot(), storage.mine);
    EXPECT_EQ(storage.moved, QStringList{u"expense_S (Ana's conflicted copy 2026-12-01).csv"_s});
    EXPECT_TRUE(conflicts.notice().startsWith(u"Kept this computer's version. The copy was moved to"_s))
        << conflicts.notice().toStdString();
    EXPECT_EQ(storage.copies.size(), 1);
}

} // namespace
