#include "data_files.h"
#include "faulty_file_system.h"
#include "saver.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <future>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

const QString kSuffix = u"_20260412_093015"_s;

StorageData dataWithEntries(int count)
{
    StorageData data;
    for (int i = 0; i < count; ++i)
        data.expItems.append({i, u"Essential"_s, u"Food"_s, u"item %1"_s.arg(i), double(i), u"2024-01"_s});
    return data;
}

StorageData readBack(const QString& folder, const QString& suffix)
{
    return decodeDataFiles([&](const char* baseName) -> std::optional<QByteArray> {
        QFile file(dataFilePath(folder, baseName, suffix));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    });
}

class SaverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ensureApp();
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path() + u"/data"_s;
    }

    QString path(const char* baseName) const { return dataFilePath(m_folder, baseName, kSuffix); }
    // Every entry of the folder, hidden ones too.
    QStringList entries() const
    {
        return QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir m_dir;
    QString m_folder;
    FileLedger m_ledger;
    test::FaultyFileSystem m_fs;
};

TEST_F(SaverTest, CreatesTheFolderAndWritesAllNineFiles)
{
    m_folder = m_dir.path() + u"/a/b/c"_s;
    Saver saver(m_fs, m_ledger);
    const StorageData data = test::awkwardData();
    EXPECT_EQ(saver.saveAndWait(m_folder, kSuffix, data), std::nullopt);
    QStringList expected;
    for (const char* baseName : kDataFileBaseNames)
        expected.append(QLatin1String(baseName) + kSuffix + u".csv"_s);
    expected.sort();
    // Nothing else is left: no temporary file, no commit record.
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(readBack(m_folder, kSuffix), data);
    EXPECT_FALSE(test::readFile(path("networth")).startsWith("\xEF\xBB\xBF"));
}

// Encoded ahead (with cores to spare) or in line, each file is asked for once
// and its pieces hold what encoding it on its own gives.
TEST(DataSetEncoder, AheadOrInLineGivesEveryFileAsEncodedAlone)
{
    const StorageData data = test::awkwardData();
    for (const bool ahead : {false, true}) {
        const DataFileEncoder encode = dataSetEncoder(data, ahead);
        for (size_t i = 0; i < kDataFileBaseNames.size(); ++i) {
            QByteArray bytes;
            encode(i, [&bytes](QByteArrayView piece) { bytes.append(piece); });
            EXPECT_EQ(bytes, encodeDataFile(data, kDataFileBaseNames[i])) << kDataFileBaseNames[i] << ahead;
        }
    }
}

TEST_F(SaverTest, ManyQuickSavesEndWithTheNewestData)
{
    const QString other = m_dir.path() + u"/other"_s;
    {
        Saver saver(m_fs, m_ledger);
        for (int i = 1; i <= 300; ++i) {
            saver.save(m_folder, kSuffix, dataWithEntries(i));
            if (i % 3 == 0)
                saver.save(other, kSuffix, dataWithEntries(1000 + i));
        }
        EXPECT_TRUE(saver.flush(-1));
        EXPECT_EQ(readBack(m_folder, kSuffix), dataWithEntries(300));
        EXPECT_EQ(readBack(other, kSuffix), dataWithEntries(1300));
        EXPECT_EQ(saver.status().unsaved, 0);
        saver.save(m_folder, kSuffix, dataWithEntries(301));
    }
    // Destroying the saver writes what was still queued.
    EXPECT_EQ(readBack(m_folder, kSuffix), dataWithEntries(301));
}

// Holds the first save at its first step until released, so the queue can be
// filled while a save is under way.
class Gate {
public:
    explicit Gate(test::FaultyFileSystem& fs)
    {
        fs.setHook([this](test::FaultyFileSystem::Step, const QString&) {
            if (m_first.exchange(false)) {
                m_entered.set_value();
                m_release.get_future().wait();
            }
        });
    }
    void waitUntilHeld() { m_entered.get_future().wait(); }
    void release() { m_release.set_value(); }

private:
    std::atomic<bool> m_first{true};
    std::promise<void> m_entered;
    std::promise<void> m_release;
};

// The contents written for one base name, in order, and the folders they went to.
QList<QPair<QString, QByteArray>> writesOf(const test::FaultyFileSystem& fs, const QString& baseName)
{
    QList<QPair<QString, QByteArray>> result;
    for (const auto& write : fs.writes()) {
        if (write.first.contains(u"/."_s + baseName + u"_"_s))
            result.append(write);
    }
    return result;
}

TEST_F(SaverTest, DropsSnapshotsSupersededForTheSameTargetOnly)
{
    Gate gate(m_fs);
    Saver saver(m_fs, m_ledger);
    const QString other = m_dir.path() + u"/other"_s;
    saver.save(m_folder, kSuffix, dataWithEntries(1));
    gate.waitUntilHeld();
    saver.save(m_folder, kSuffix, dataWithEntries(2));
    saver.save(other, kSuffix, dataWithEntries(10));
    saver.save(m_folder, kSuffix, dataWithEntries(3));
    // Same folder spelled differently is the same target.
    saver.save(m_folder + u"/./"_s, kSuffix, dataWithEntries(4));
    saver.save(m_folder, u"_20260412_093016"_s, dataWithEntries(20));
    EXPECT_FALSE(saver.flush(50));
    gate.release();
    EXPECT_TRUE(saver.flush(-1));

    const auto expense = writesOf(m_fs, u"expense"_s);
    ASSERT_EQ(expense.size(), 4);
    EXPECT_EQ(expense[0].second, encodeDataFile(dataWithEntries(1), "expense"));
    EXPECT_EQ(expense[1].second, encodeDataFile(dataWithEntries(4), "expense"));
    EXPECT_EQ(expense[2].second, encodeDataFile(dataWithEntries(10), "expense"));
    EXPECT_EQ(expense[3].second, encodeDataFile(dataWithEntries(20), "expense"));
    EXPECT_TRUE(expense[2].first.startsWith(other));
    EXPECT_EQ(readBack(m_folder, kSuffix), dataWithEntries(4));
}

TEST_F(SaverTest, SaveAndWaitOfASupersededSnapshotWaitsForTheNewerOne)
{
    Gate gate(m_fs);
    Saver saver(m_fs, m_ledger);
    saver.save(m_folder, kSuffix, dataWithEntries(1));
    gate.waitUntilHeld();
    auto waiting = std::async(std::launch::async,
                              [&] { return saver.saveAndWait(m_folder, kSuffix, dataWithEntries(2)); });
    ASSERT_TRUE(test::waitUntil([&] { return saver.queuedJobs() == 1; }));
    saver.save(m_folder, kSuffix, dataWithEntries(3));
    gate.release();
    EXPECT_EQ(waiting.get(), std::nullopt);
    EXPECT_TRUE(saver.flush(-1));
    EXPECT_EQ(writesOf(m_fs, u"transfer_rules"_s).size(), 2);
    EXPECT_EQ(readBack(m_folder, kSuffix), dataWithEntries(3));
}

// Each step of a save failing: the folder, once a restart has recovered it,
// holds one whole save, the old one when the failure came before the commit
// record and the new one after it; and the save is retried until it succeeds.
TEST_F(SaverTest, EveryFailingStepLeavesOneWholeSetAndIsRetried)
{
    using Step = test::FaultyFileSystem::Step;
    const StorageData before = dataWithEntries(3);
    const StorageData after = test::awkwardData();
    const struct {
        Step step;
        int nth;
        bool committed; // the failure came after the commit record was in place
        const char* what;
    } cases[] = {
        {Step::CreateFolder, 1, false, "creating the folder"},
        {Step::Open, 3, false, "opening the third new file"},
        {Step::Write, 5, false, "writing the fifth new file"},
        {Step::Sync, 9, false, "syncing the last new file (EIO)"},
        {Step::Close, 2, false, "closing a new file"},
        {Step::Open, 10, false, "opening the commit record"},
        {Step::Rename, 1, false, "putting the commit record in place"},
        {Step::SyncFolder, 1, true, "syncing the folder after the record"},
        {Step::Rename, 5, true, "renaming the fourth data file"},
        {Step::SyncFolder, 2, true, "syncing the folder after the renames"},
        {Step::Remove, 1, true, "removing the commit record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_folder).removeRecursively();
        FileLedger ledger;
        test::FaultyFileSystem fs;
        SaveStatus reported;
        {
            Saver saver(fs, ledger);
            ASSERT_EQ(saver.saveAndWait(m_folder, kSuffix, before), std::nullopt);
            saver.setStatusHandler([&](const SaveStatus& status) { reported = status; });
            fs.failAt(c.step, c.nth, 1000);
            saver.save(m_folder, kSuffix, after);
            ASSERT_TRUE(test::waitUntil([&] { return reported.error.has_value(); }));
            EXPECT_EQ(reported.unsaved, 1);
            EXPECT_FALSE(saver.flush(0));
            // A crash now: what is on disk is all there is.
            saver.discardUnsaved();
        }
        const Recovery recovery = recoverFolder(FileSystem::real(), m_folder);
        EXPECT_EQ(recovery.error, std::nullopt);
        EXPECT_EQ(readBack(m_folder, kSuffix), c.committed ? after : before);
        EXPECT_EQ(entries().size(), 9) << entries().join(u" "_s).toStdString();

        // The same failure once, with the program running on: it is retried.
        QDir(m_folder).removeRecursively();
        reported = {};
        Saver saver(fs, ledger);
        fs.heal();
        ASSERT_EQ(saver.saveAndWait(m_folder, kSuffix, before), std::nullopt);
        saver.setStatusHandler([&](const SaveStatus& status) { reported = status; });
        fs.failAt(c.step, c.nth, 1);
        saver.save(m_folder, kSuffix, after);
        ASSERT_TRUE(saver.flush(5000));
        EXPECT_EQ(readBack(m_folder, kSuffix), after);
        EXPECT_EQ(entries().size(), 9) << entries().join(u" "_s).toStdString();
        ASSERT_TRUE(test::waitUntil([&] { return reported.unsaved == 0 && !reported.error; }));
    }
}

// Windows has no limit on the size of the files a process writes; the faulty
// file system's short writes stand for a full disk there.
#ifndef Q_OS_WIN
TEST_F(SaverTest, FullDiskLeavesTheOldSetWhole)
{
    Saver saver(m_fs, m_ledger);
    const StorageData old = dataWithEntries(3);
    ASSERT_EQ(saver.saveAndWait(m_folder, kSuffix, old), std::nullopt);

    // Limit the size of any file the process writes, as a full disk would.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    limited.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const StorageError error = saver.saveAndWait(m_folder, kSuffix, dataWithEntries(5000));
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);

    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(u"expense"_s)) << error->toStdString();
    EXPECT_EQ(readBack(m_folder, kSuffix), old);
    EXPECT_EQ(entries().size(), 9);
}
#endif

TEST_F(SaverTest, SomethingThatIsNotAFileInPlaceOfADataFileFailsTheWholeSave)
{
    Saver saver(m_fs, m_ledger);
    const StorageData old = dataWithEntries(2);
    ASSERT_EQ(saver.saveAndWait(m_folder, kSuffix, old), std::nullopt);
    QFile::remove(path("expense"));
    ASSERT_TRUE(QDir().mkpath(path("expense")));
    test::LogCapture log;
    const StorageError error = saver.saveAndWait(m_folder, kSuffix, test::awkwardData());
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(path("expense"))) << error->toStdString();
    EXPECT_TRUE(log.contains(u"AURELO save error: "_s + *error));
    EXPECT_TRUE(QFileInfo(path("expense")).isDir());
    StorageData expected = old;
    expected.expItems.clear();
    EXPECT_EQ(readBack(m_folder, kSuffix), expected);
}

TEST_F(SaverTest, ReadOnlyFolderIsReported)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no owner permission bits on folders";
#else
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
#endif
    Saver saver(m_fs, m_ledger);
    ASSERT_EQ(saver.saveAndWait(m_folder, kSuffix, dataWithEntries(1)), std::nullopt);
    const QByteArray oldExpense = test::readFile(path("expense"));
    ASSERT_TRUE(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
    const StorageError error = saver.saveAndWait(m_folder, kSuffix, dataWithEntries(2));
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(test::readFile(path("expense")), oldExpense);
}

TEST_F(SaverTest, UnusableTargetsAreRefused)
{
    test::writeFile(m_dir.path() + u"/plain-file"_s, "x");
    Saver saver(m_fs, m_ledger);
    const StorageError error = saver.saveAndWait(m_dir.path() + u"/plain-file/data"_s, kSuffix, {});
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(u"plain-file/data"_s));
    ASSERT_TRUE(QDir().mkpath(m_folder));
    for (const QString& suffix : {u"/../escaped"_s, u"_a\\b"_s, u".."_s})
        EXPECT_TRUE(saver.saveAndWait(m_folder, suffix, {}).has_value()) << suffix.toStdString();
    // A relative folder would land wherever the program was started.
    EXPECT_TRUE(saver.saveAndWait(u"relative/data"_s, kSuffix, {}).has_value());
    EXPECT_FALSE(QFileInfo::exists(u"relative"_s));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 0);
}

TEST_F(SaverTest, StatusReachesTheHandlerOnTheOwnerThread)
{
    Saver saver(m_fs, m_ledger);
    QList<SaveStatus> reports;
    QThread* calledOn = nullptr;
    saver.setStatusHandler([&](const SaveStatus& status) {
        reports.append(status);
        calledOn = QThread::currentThread();
    });
    m_fs.failAt(test::FaultyFileSystem::Step::Open, 1);
    saver.save(m_folder, kSuffix, {});
    ASSERT_TRUE(saver.flush(5000));
    ASSERT_TRUE(test::waitUntil([&] { return reports.size() == 2; }));
    EXPECT_EQ(calledOn, QThread::currentThread());
    EXPECT_TRUE(reports[0].error.has_value());
    EXPECT_EQ(reports[0].unsaved, 1);
    EXPECT_TRUE(reports[0].unsavedSince.isValid());
    EXPECT_FALSE(reports[1].error.has_value());
    EXPECT_EQ(reports[1].unsaved, 0);
}

TEST_F(SaverTest, DiscardingGivesUpAFailingSave)
{
    Saver saver(m_fs, m_ledger);
    m_fs.failAt(test::FaultyFileSystem::Step::Open, 1, 1000);
    saver.save(m_folder, kSuffix, dataWithEntries(1));
    saver.save(m_folder, kSuffix, dataWithEntries(2));
    ASSERT_TRUE(test::waitUntil([&] { return saver.status().error.has_value(); }));
    EXPECT_EQ(saver.status().unsaved, 2);
    saver.discardUnsaved();
    EXPECT_TRUE(saver.flush(2000));
    EXPECT_EQ(saver.status().unsaved, 0);
    EXPECT_FALSE(QFileInfo::exists(path("networth")));
}

TEST_F(SaverTest, FlushWithNothingQueuedReturnsAtOnce)
{
    Saver saver(m_fs, m_ledger);
    EXPECT_TRUE(saver.flush(0));
    EXPECT_TRUE(saver.idle());
}

} // namespace
} // namespace aurelo
