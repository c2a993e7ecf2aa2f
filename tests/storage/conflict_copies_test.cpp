#include "clock.h"
#include "conflict_copies.h"
#include "conflict_review.h"
#include "csv_storage.h"
#include "data_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

struct CopyNameCase {
    QString fileName;
    QString original;
    QString client;
    QString from;
};

TEST(ConflictCopyNames, EachClientsNameIsRecognisedWithTheFileItCopies)
{
    const QList<CopyNameCase> cases = {
        {u"expense_S (Ana's conflicted copy 2026-12-01).csv"_s, u"expense_S.csv"_s, u"Dropbox"_s, u"Ana"_s},
        {u"expense_S (Ana Lima's conflicted copy 2026-12-01 (1)).csv"_s, u"expense_S.csv"_s, u"Dropbox"_s,
         u"Ana Lima"_s},
        {u"expense_S (conflicted copy 2026-12-01 101010).csv"_s,
         u"expense_S.csv"_s,
         u"Dropbox, Nextcloud or ownCloud"_s,
         {}},
        {u"expense_S (conflicted copy 2026-12-01).csv"_s,
         u"expense_S.csv"_s,
         u"Dropbox, Nextcloud or ownCloud"_s,
         {}},
        {u"expense_S_conflict-20261201-101010.csv"_s, u"expense_S.csv"_s, u"ownCloud"_s, {}},
        {u"expense_S.sync-conflict-20261201-101010-ABCDEFG.csv"_s, u"expense_S.csv"_s, u"Syncthing"_s,
         u"ABCDEFG"_s},
        {u"expense_S-LAPTOP.csv"_s, u"expense_S.csv"_s, u"OneDrive"_s, u"LAPTOP"_s},
        {u"expense_S-DESKTOP-4K2J9.csv"_s, u"expense_S.csv"_s, u"OneDrive"_s, u"DESKTOP-4K2J9"_s},
        {u"expense_my-set-LAPTOP.csv"_s, u"expense_my-set.csv"_s, u"OneDrive"_s, u"LAPTOP"_s},
        {u"expense_S (1).csv"_s, u"expense_S.csv"_s, u"Google Drive"_s, {}},
        {u"networth_20240615_083000 (12).csv"_s, u"networth_20240615_083000.csv"_s, u"Google Drive"_s, {}},
    };
    const QStringList there = {u"expense_S.csv"_s, u"expense_my-set.csv"_s,
                               u"networth_20240615_083000.csv"_s};
    const auto exists = [&](const QString& name) { return there.contains(name); };
    for (const CopyNameCase& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        const std::optional<ConflictCopyName> parsed = parseConflictCopyName(c.fileName, exists);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->original, c.original);
        EXPECT_EQ(parsed->client, c.client);
        EXPECT_EQ(parsed->from, c.from);
    }
}

TEST(ConflictCopyNames, NamesAPersonGivesAreNotCopies)
{
    // A hyphenated name is a copy only beside the file it would copy.
    const QStringList plain = {u"expense_S.csv"_s,         u"expense_home-2024.csv"_s,
                               u"expense_S (draft).csv"_s, u"expense_S-LAPTOP.txt"_s,
                               u"expense_S (1).csv.bak"_s, u"expense_S ().csv"_s};
    for (const QString& name : plain) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(parseConflictCopyName(name, [](const QString&) { return false; }));
    }
}

// Every order a folder might list these files in gives the same set.
void expectSetInAnyOrder(QList<ListedFile> files, const std::optional<QString>& expected)
{
    std::mt19937 random(7);
    for (int round = 0; round < 24; ++round) {
        std::shuffle(files.begin(), files.end(), random);
        EXPECT_EQ(chooseDataSet(files), expected) << "round " << round;
    }
}

QList<ListedFile> nineFiles(const QString& suffix, const QDateTime& modified, const QString& marker = {})
{
    QList<ListedFile> files;
    for (const char* baseName : kDataFileBaseNames)
        files.append({QLatin1String(baseName) + suffix + marker + u".csv"_s, modified});
    return files;
}

TEST(ChooseDataSet, NeverACopyAndTheNewestCompleteSetWhateverTheOrder)
{
    const QDateTime older(QDate(2024, 6, 15), QTime(8, 30));
    const QDateTime newer(QDate(2024, 7, 1), QTime(9, 0));
    const QString set = u"_20240615_083000"_s;

    // Copies of every kind, each newer than the set and complete.
    for (const QString& marker :
         {u" (1)"_s, u" (Ana's conflicted copy 2026-12-01)"_s, u" (conflicted copy 2026-12-01 101010)"_s,
          u".sync-conflict-20261201-101010-ABCDEFG"_s, u"-LAPTOP"_s}) {
        SCOPED_TRACE(marker.toStdString());
        expectSetInAnyOrder(nineFiles(set, older) + nineFiles(set, newer, marker), set);
    }
    // Something added after Aurelo's time is never a set, even without its original.
    expectSetInAnyOrder(nineFiles(set, newer, u"-LAPTOP"_s), std::nullopt);

    // Two sets: the complete one wins over a newer partial one, the newer of two complete ones wins.
    const QString partial = u"_20250101_000000"_s;
    expectSetInAnyOrder(nineFiles(set, older) + nineFiles(partial, newer).mid(0, 4), set);
    expectSetInAnyOrder(nineFiles(set, older) + nineFiles(u"_20230101_000000"_s, newer),
                        u"_20230101_000000"_s);
    // A name a person gave on purpose is a set; one that could reach outside the folder is not.
    expectSetInAnyOrder({{u"goals_home.csv"_s, older}, {u"networth_..evil.csv"_s, newer}}, u"_home"_s);
    expectSetInAnyOrder({{u"notes.csv"_s, older}, {u"networthy.csv"_s, older}}, std::nullopt);
}

TEST(FindConflictCopies, CopiesOfTheSetsFilesOnly)
{
    const QString s = u"_20240615_083000"_s;
    const QStringList names = {
        u"expense"_s + s + u".csv"_s,
        u"expense"_s + s + u" (1).csv"_s,
        u"goals"_s + s + u".sync-conflict-20261201-101010-ABCDEFG.csv"_s,
        u"income"_s + s + u" (1) (conflicted copy 2026-12-01 101010).csv"_s, // a copy of a copy
        u"expense_20230101_000000 (1).csv"_s,                                // another set's copy
        u"photo (1).csv"_s,
        u"accounts"_s + s + u"-LAPTOP.csv"_s, // its original is gone: a copy still, by the time form
    };
    const QList<ConflictCopy> found = findConflictCopies(names, s);
    QStringList foundNames;
    QStringList bases;
    for (const ConflictCopy& copy : found) {
        foundNames.append(copy.fileName);
        bases.append(copy.baseName);
    }
    EXPECT_EQ(foundNames, (QStringList{names[6], names[1], names[2], names[3]}));
    EXPECT_EQ(bases, (QStringList{u"accounts"_s, u"expense"_s, u"goals"_s, u"income"_s}));
    EXPECT_EQ(found[2].client, u"Syncthing"_s);
}

class ConflictCopiesInStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ensureApp();
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path() + u"/data"_s;
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }
    std::unique_ptr<CsvStorage> openStorage()
    {
        const QString ini = m_dir.path() + u"/prefs.ini"_s;
        EXPECT_EQ(SettingsPreferences(ini).setText(CsvStorage::kFolderKey, m_folder), std::nullopt);
        auto storage = std::make_unique<CsvStorage>(std::make_unique<SettingsPreferences>(ini));
        storage->setBackupFolder(m_dir.path() + u"/backups"_s);
        EXPECT_EQ(storage->init(), std::nullopt);
        return storage;
    }
    QTemporaryDir m_dir;
    QString m_folder;
};

TEST_F(ConflictCopiesInStorageTest, FoundAtStartAndWhenTheFolderListingChanges)
{
    const QString s = u"_20240615_083000"_s;
    test::writeFile(m_folder + u"/networth"_s + s + u".csv"_s, "id\n");
    test::writeFile(m_folder + u"/networth"_s + s + u" (1).csv"_s, "id\n");
    auto storage = openStorage();
    EXPECT_EQ(storage->suffix(), s);
    ASSERT_EQ(storage->conflictCopies().size(), 1);
    EXPECT_EQ(storage->conflictCopies()[0].fileName, u"networth"_s + s + u" (1).csv"_s);

    // A copy that appears while the folder is open: none of the nine files changes.
    test::writeFile(m_folder + u"/expense"_s + s + u" (Ana's conflicted copy 2026-12-01).csv"_s, "id\n");
    EXPECT_TRUE(test::waitUntil([&] { return storage->conflictCopies().size() == 2; }));
    QFile::remove(m_folder + u"/networth"_s + s + u" (1).csv"_s);
    EXPECT_TRUE(test::waitUntil([&] { return storage->conflictCopies().size() == 1; }));
    EXPECT_EQ(storage->conflictCopies()[0].from, u"Ana"_s);
}

TEST_F(ConflictCopiesInStorageTest, ACopyIsReadWithTheWindowsHistoryAndMovedToTheBackupsUnderItsName)
{
    const QString s = u"_20240615_083000"_s;
    const QByteArray header = "id,type,category,description,amount,monthYear\n";
    test::writeFile(m_folder + u"/expense"_s + s + u".csv"_s,
                    header + "1,Essential,Rent,,900.0,2026-04\n2,Essential,Food,,50.0,2026-04\n");
    auto storage = openStorage();
    const LoadResult loaded = storage->load();
    ASSERT_TRUE(loaded.error == std::nullopt);

    // Written after the set was read.
    const QString copyName = u"expense"_s + s + u".sync-conflict-20261201-101010-ABCDEFG.csv"_s;
    const QString badName = u"expense"_s + s + u" (1).csv"_s;
    test::writeFile(m_folder + u'/' + copyName,
                    header + "1,Essential,Rent,,950.0,2026-04\n3,Essential,Books,,20.0,2026-04\n");
    test::writeFile(m_folder + u'/' + badName, "\x89PNG\r\n\x1a\n");
    for (const QString& name : {copyName, badName}) {
        QFile file(m_folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    storage->checkForOutsideChanges();
    ASSERT_EQ(storage->conflictCopies().size(), 2);

    const ConflictCopyContents bad = storage->readConflictCopy(badName);
    ASSERT_TRUE(bad.error.has_value());
    EXPECT_TRUE(bad.error->contains(badName)) << bad.error->toStdString();

    const ConflictCopyContents read = storage->readConflictCopy(copyName);
    ASSERT_EQ(read.error, std::nullopt);
    EXPECT_EQ(read.theirs.expItems.size(), 2);
    // With it comes what the window held of the file since it read it: entry 2 was there before the copy.
    ASSERT_TRUE(read.origin.has_value());
    EXPECT_TRUE(read.origin->reaches());
    const FileReview review = reviewConflictCopy(u"expense"_s, loaded.data, read.theirs, read.origin);
    QHash<qint64, RowDifference> byId;
    for (const ReviewRow& row : review.rows)
        byId.insert(row.id, row.difference);
    const QHash<qint64, RowDifference> expected = {
        {1, RowDifference::CopyAdded}, {2, RowDifference::CopyRemoved}, {3, RowDifference::CopyAdded}};
    EXPECT_EQ(byId, expected);

    // Only a listed copy is read or moved: no name reaches outside the folder.
    EXPECT_TRUE(storage->readConflictCopy(u"../prefs.ini"_s).error.has_value());
    QString movedTo;
    EXPECT_TRUE(storage->moveConflictCopyAway(u"expense"_s + s + u".csv"_s, movedTo).has_value());
    EXPECT_TRUE(QFileInfo::exists(m_folder + u"/expense"_s + s + u".csv"_s));

    ASSERT_EQ(storage->moveConflictCopyAway(copyName, movedTo), std::nullopt);
    const QString target = m_dir.path() + u"/backups/conflict copies/data/"_s + copyName;
    EXPECT_TRUE(QFileInfo::exists(target)) << movedTo.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_folder + u'/' + copyName));
    ASSERT_EQ(storage->conflictCopies().size(), 1); // the unreadable one stays where it was
    EXPECT_EQ(storage->conflictCopies()[0].fileName, badName);
}

} // namespace
} // namespace aurelo
