#include "app_state.h"
#include "backups.h"
#include "clock.h"
#include "csv_storage.h"
#include "data_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

const QString kSuffix = u"_20260101_090000"_s;

TEST(Backups, KeepFourteenDaysAndTheFirstBackupOfTwelveMonths)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(u"data"_s);
    ASSERT_TRUE(QDir().mkpath(data));
    test::writeFile(dataFilePath(data, "networth", kSuffix), "id");
    Backups backups(dir.filePath(u"backups"_s));
    // A backup every day for fifteen months, at the first save of the day.
    const QDateTime start(QDate(2025, 9, 1), QTime(8, 15));
    for (int day = 0; day < 480; ++day) {
        const QDateTime now = start.addDays(day);
        ASSERT_EQ(backups.backUpIfDue(FileSystem::real(), data, kSuffix, now), std::nullopt);
        ASSERT_EQ(backups.backUpIfDue(FileSystem::real(), data, kSuffix, now.addSecs(3600)), std::nullopt);
    }
    const QDate today = start.addDays(479).date(); // 23 Dec 2026
    QList<QDate> kept;
    for (const BackupInfo& backup : backups.list())
        kept.append(backup.time.date());
    QList<QDate> expected;
    for (int day = 0; day < Backups::kDaysKept; ++day)
        expected.append(today.addDays(-day));
    for (int month = 0; month < Backups::kMonthsKept; ++month) {
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-month);
        if (!expected.contains(first))
            expected.append(first);
    }
    EXPECT_EQ(kept, expected);
    const BackupInfo newest = backups.list().first();
    EXPECT_EQ(newest.time, QDateTime(today, QTime(8, 15)));
    EXPECT_EQ(test::readFile(newest.path + u"/networth"_s + kSuffix + u".csv"_s), "id");
}

// Two data folders backed up under one root: each lists its own backups
// (and the older ones that do not say where they came from), each gets its
// own backup of the day, and each keeps its own history through rotation.
TEST(Backups, EachDataFolderListsItsOwnBackups)
{
    QTemporaryDir dir;
    const QString home = dir.filePath(u"home"_s);
    const QString shop = dir.filePath(u"shop"_s);
    for (const QString& folder : {home, shop}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        test::writeFile(dataFilePath(folder, "networth", kSuffix), folder.toUtf8());
    }
    const QString root = dir.filePath(u"backups"_s);
    // A backup made before backups named their folder.
    ASSERT_TRUE(QDir().mkpath(root + u"/2026-12-01_080000"_s));
    test::writeFile(root + u"/2026-12-01_080000/networth"_s + kSuffix + u".csv"_s, "old");
    Backups backups(root);
    const QDateTime morning(QDate(2026, 12, 16), QTime(9, 30));
    ASSERT_EQ(backups.backUpIfDue(FileSystem::real(), home, kSuffix, morning), std::nullopt);
    ASSERT_EQ(backups.backUpIfDue(FileSystem::real(), shop, kSuffix, morning), std::nullopt)
        << "the home folder's backup of the day is not the shop's";
    ASSERT_EQ(backups.backUpIfDue(FileSystem::real(), shop, kSuffix, morning.addSecs(60)), std::nullopt);
    EXPECT_EQ(backups.list().size(), 3);

    for (const QString& folder : {home, shop}) {
        SCOPED_TRACE(folder.toStdString());
        const QList<BackupInfo> own = backups.list(folder + u"/./"_s);
        ASSERT_EQ(own.size(), 2);
        EXPECT_EQ(own[0].folder, QDir::cleanPath(folder));
        EXPECT_EQ(test::readFile(own[0].path + u"/networth"_s + kSuffix + u".csv"_s), folder.toUtf8());
        EXPECT_TRUE(own[1].folder.isEmpty()) << "an old backup stays listed";
        EXPECT_EQ(own[1].time.date(), QDate(2026, 12, 1));
    }
    EXPECT_EQ(backups.list(dir.filePath(u"elsewhere"_s)).size(), 1);

    // A month later each folder still has the first backup of December.
    backups.rotate(QDate(2027, 1, 20));
    EXPECT_EQ(backups.list(home).size(), 2);
    EXPECT_EQ(backups.list(shop).size(), 2);
}

// A restore offers the open folder's backups only.
TEST(Backups, TheStorageListsTheOpenFoldersBackups)
{
    test::ensureApp();
    QTemporaryDir dir;
    const QString other = dir.filePath(u"other"_s);
    ASSERT_TRUE(QDir().mkpath(other));
    test::writeFile(dataFilePath(other, "networth", kSuffix), "id");
    Backups backups(dir.filePath(u"backups"_s));
    ASSERT_EQ(
        backups.backUpNow(FileSystem::real(), other, kSuffix, QDateTime(QDate(2026, 12, 15), QTime(9, 0))),
        std::nullopt);

    CsvStorage storage(std::make_unique<SettingsPreferences>(dir.filePath(u"prefs.ini"_s)));
    storage.setBackupFolder(dir.filePath(u"backups"_s));
    ASSERT_EQ(storage.setFolder(dir.filePath(u"data"_s)), std::nullopt);
    EXPECT_TRUE(storage.backups().isEmpty()) << "another folder's backup is not offered";
    test::writeFile(dataFilePath(storage.folder(), "networth", storage.suffix()), "id");
    ASSERT_EQ(backups.backUpNow(FileSystem::real(), storage.folder(), storage.suffix(),
                                QDateTime(QDate(2026, 12, 16), QTime(9, 0))),
              std::nullopt);
    const QList<BackupInfo> listed = storage.backups();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].time.date(), QDate(2026, 12, 16));
}

TEST(Backups, FirstSaveOfTheDayBacksUpAndARestoreCanBeTakenBack)
{
    test::ensureApp();
    QTemporaryDir dir;
    QDateTime now(QDate(2026, 12, 16), QTime(9, 30));
    clock::setNowForTesting([&] { return now; });
    CsvStorage storage(std::make_unique<SettingsPreferences>(dir.filePath(u"prefs.ini"_s)));
    storage.setBackupFolder(dir.filePath(u"backups"_s));
    ASSERT_EQ(storage.setFolder(dir.filePath(u"data"_s)), std::nullopt);
    AppState state;
    ASSERT_EQ(state.init(&storage), std::nullopt); // an empty folder: nothing to back up yet
    EXPECT_TRUE(storage.backups().isEmpty());

    state.addExpItem({1, u"Essential"_s, u"Rent"_s, u"December"_s, 900, u"2026-12"_s});
    ASSERT_TRUE(storage.flush(5000));
    ASSERT_EQ(storage.backups().size(), 1); // the empty set as it was before the first save
    state.addExpItem({2, u"Essential"_s, u"Food"_s, {}, 50, u"2026-12"_s});
    ASSERT_TRUE(storage.flush(5000));
    EXPECT_EQ(storage.backups().size(), 1);

    now = now.addDays(1);
    const StorageData yesterday = state.snapshot();
    state.deleteExpItem(1);
    ASSERT_TRUE(storage.flush(5000));
    ASSERT_EQ(storage.backups().size(), 2);

    now = now.addSecs(60);
    const LoadResult restored = storage.loadBackupForRestore(storage.backups().first().path);
    ASSERT_EQ(restored.error, std::nullopt);
    EXPECT_EQ(restored.data, yesterday);
    const StorageData beforeRestore = state.snapshot();
    const auto files = [&] {
        QList<QByteArray> bytes;
        for (const char* baseName : kDataFileBaseNames)
            bytes.append(test::readFile(dataFilePath(storage.folder(), baseName, storage.suffix())));
        return bytes;
    };
    const QList<QByteArray> filesBefore = files();
    state.replaceData(restored.data, u"restore the backup"_s);
    ASSERT_TRUE(storage.flush(5000));
    EXPECT_EQ(storage.backups().size(), 3); // what the restore replaces is kept too
    EXPECT_EQ(storage.load().data, yesterday);
    state.undo();
    ASSERT_TRUE(storage.flush(5000));
    EXPECT_EQ(storage.load().data, beforeRestore);
    // Taken back to the byte.
    EXPECT_EQ(files(), filesBefore);
    clock::resetForTesting();
}

// Sets the time a folder was last changed to `age` ago.
void age(const QString& path, std::chrono::seconds age)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::last_write_time(fs::path(path.toStdU16String()), fs::file_time_type::clock::now() - age, error);
    ASSERT_FALSE(error) << error.message();
}

TEST(Backups, LeftoversOfBackupsCutShortAreRemoved)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(u"data"_s);
    const QString root = dir.filePath(u"backups"_s);
    ASSERT_TRUE(QDir().mkpath(data));
    test::writeFile(dataFilePath(data, "networth", kSuffix), "id");
    // Left by a program killed while copying, a month ago and a quarter of an hour ago;
    // one being made by another running program right now; and a folder of the person's own.
    const QString monthOld = root + u"/2026-11-16_080000.partial"_s;
    const QString killedToday = root + u"/2026-12-16_090000.partial"_s;
    const QString underWay = root + u"/2026-12-16_093000.partial"_s;
    const QString own = root + u"/notes.partial"_s;
    for (const QString& folder : {monthOld, killedToday, underWay, own}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        test::writeFile(folder + u"/networth"_s + kSuffix + u".csv"_s, "half");
    }
    age(monthOld, std::chrono::hours(24 * 30));
    age(killedToday, std::chrono::minutes(15));
    age(own, std::chrono::hours(24 * 30));

    Backups backups(root);
    ASSERT_EQ(
        backups.backUpIfDue(FileSystem::real(), data, kSuffix, QDateTime(QDate(2026, 12, 16), QTime(9, 31))),
        std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(monthOld));
    EXPECT_FALSE(QFileInfo::exists(killedToday));
    EXPECT_TRUE(QFileInfo::exists(underWay));
    EXPECT_TRUE(QFileInfo::exists(own));
    EXPECT_EQ(backups.list().size(), 1);

    // The rotation sees them too, as does a start (CsvStorage::init).
    age(underWay, std::chrono::hours(1));
    backups.rotate(QDate(2026, 12, 16));
    EXPECT_FALSE(QFileInfo::exists(underWay));
    EXPECT_TRUE(QFileInfo::exists(own));
}

#ifndef Q_OS_WIN
TEST(Backups, AreViewableOnlyByThePersonsAccount)
{
    const mode_t umaskBefore = ::umask(022);
    QTemporaryDir dir;
    const QString data = dir.filePath(u"data"_s);
    ASSERT_TRUE(QDir().mkpath(data));
    const QString networth = dataFilePath(data, "networth", kSuffix);
    test::writeFile(networth, "id");
    ASSERT_EQ(::chmod(QFile::encodeName(networth).constData(), 0644), 0);
    Backups backups(dir.filePath(u"backups"_s));
    const StorageError error =
        backups.backUpIfDue(FileSystem::real(), data, kSuffix, QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
    ::umask(umaskBefore);
    ASSERT_EQ(error, std::nullopt);
    ASSERT_EQ(backups.list().size(), 1);
    const QString backup = backups.list().first().path;
    EXPECT_EQ(test::modeOf(dir.filePath(u"backups"_s)), 0700);
    EXPECT_EQ(test::modeOf(backup), 0700);
    EXPECT_EQ(test::modeOf(backup + u"/networth"_s + kSuffix + u".csv"_s), 0600);
}
#endif

} // namespace
} // namespace aurelo
