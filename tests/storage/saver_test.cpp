#include "data_files.h"
#include "saver.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <future>
#include <sys/resource.h>
#include <unistd.h>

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

    QTemporaryDir m_dir;
    QString m_folder;
};

TEST_F(SaverTest, CreatesTheFolderAndWritesAllNineFiles)
{
    m_folder = m_dir.path() + u"/a/b/c"_s;
    Saver saver;
    const StorageData data = test::awkwardData();
    EXPECT_EQ(saver.saveAndWait(m_folder, kSuffix, data), std::nullopt);
    QStringList names = QDir(m_folder).entryList(QDir::Files);
    names.sort();
    QStringList expected;
    for (const char* baseName : kDataFileBaseNames)
        expected.append(QLatin1String(baseName) + kSuffix + u".csv"_s);
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(readBack(m_folder, kSuffix), data);
    EXPECT_FALSE(test::readFile(path("networth")).startsWith("\xEF\xBB\xBF"));
}

TEST_F(SaverTest, ManyQuickSavesEndWithTheNewestData)
{
    const QString other = m_dir.path() + u"/other"_s;
    {
        Saver saver;
        for (int i = 1; i <= 300; ++i) {
            saver.save(m_folder, kSuffix, dataWithEntries(i));
            if (i % 3 == 0)
                saver.save(other, kSuffix, dataWithEntries(1000 + i));
        }
        EXPECT_TRUE(saver.flush(-1));
        EXPECT_EQ(readBack(m_folder, kSuffix), dataWithEntries(300));
        EXPECT_EQ(readBack(other, kSuffix), dataWithEntries(1300));
        saver.save(m_folder, kSuffix, dataWithEntries(301));
    }
    // Destroying the saver writes what was still queued.
    EXPECT_EQ(readBack(m_folder, kSuffix), dataWithEntries(301));
}

// A writer that holds the first write until released, so the queue can be
// filled while a save is under way.
class GatedWriter {
public:
    FileWriter writer()
    {
        return [this](const QString& path, const QByteArray& contents) -> StorageError {
            if (m_first.exchange(false)) {
                m_entered.set_value();
                m_release.get_future().wait();
            }
            std::lock_guard lock(m_mutex);
            m_writes.append({path, contents});
            return std::nullopt;
        };
    }
    void waitUntilHeld() { m_entered.get_future().wait(); }
    void release() { m_release.set_value(); }
    QList<QPair<QString, QByteArray>> writes()
    {
        std::lock_guard lock(m_mutex);
        return m_writes;
    }

private:
    std::atomic<bool> m_first{true};
    std::promise<void> m_entered;
    std::promise<void> m_release;
    std::mutex m_mutex;
    QList<QPair<QString, QByteArray>> m_writes;
};

TEST_F(SaverTest, DropsSnapshotsSupersededForTheSameTargetOnly)
{
    GatedWriter gate;
    Saver saver(nullptr, gate.writer());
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

    QList<QByteArray> expenseFiles;
    QStringList expensePaths;
    for (const auto& [filePath, contents] : gate.writes()) {
        if (filePath.contains(u"/expense_"_s)) {
            expensePaths.append(filePath);
            expenseFiles.append(contents);
        }
    }
    ASSERT_EQ(expenseFiles.size(), 4);
    EXPECT_EQ(expenseFiles[0], encodeDataFile(dataWithEntries(1), "expense"));
    EXPECT_EQ(expenseFiles[1], encodeDataFile(dataWithEntries(4), "expense"));
    EXPECT_EQ(expenseFiles[2], encodeDataFile(dataWithEntries(10), "expense"));
    EXPECT_EQ(expenseFiles[3], encodeDataFile(dataWithEntries(20), "expense"));
    EXPECT_TRUE(expensePaths[2].startsWith(other));
    EXPECT_EQ(gate.writes().size(), 4 * 9);
}

TEST_F(SaverTest, SaveAndWaitOfASupersededSnapshotWaitsForTheNewerOne)
{
    GatedWriter gate;
    Saver saver(nullptr, gate.writer());
    saver.save(m_folder, kSuffix, dataWithEntries(1));
    gate.waitUntilHeld();
    auto waiting = std::async(std::launch::async,
                              [&] { return saver.saveAndWait(m_folder, kSuffix, dataWithEntries(2)); });
    ASSERT_TRUE(test::waitUntil([&] { return saver.queuedJobs() == 1; }));
    saver.save(m_folder, kSuffix, dataWithEntries(3));
    gate.release();
    EXPECT_EQ(waiting.get(), std::nullopt);
    EXPECT_TRUE(saver.flush(-1));
    EXPECT_EQ(gate.writes().last().second, encodeDataFile(dataWithEntries(3), "transfer_rules"));
    EXPECT_EQ(gate.writes().size(), 2 * 9);
}

TEST_F(SaverTest, DirectoryInPlaceOfAFileFailsThatFileOnly)
{
    Saver saver;
    ASSERT_TRUE(QDir().mkpath(path("expense")));
    test::LogCapture log;
    const StorageData data = test::awkwardData();
    const StorageError error = saver.saveAndWait(m_folder, kSuffix, data);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(path("expense"))) << error->toStdString();
    EXPECT_TRUE(log.contains(u"AURELO save error: "_s + *error));
    EXPECT_TRUE(QFileInfo(path("expense")).isDir());
    // The other eight files were still written.
    StorageData expected = data;
    expected.expItems.clear();
    EXPECT_EQ(readBack(m_folder, kSuffix), expected);
}

TEST_F(SaverTest, FailedWriteLeavesTheOldFileWhole)
{
    Saver saver;
    const StorageData old = dataWithEntries(3);
    ASSERT_EQ(saver.saveAndWait(m_folder, kSuffix, old), std::nullopt);
    const QByteArray oldExpense = test::readFile(path("expense"));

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
    EXPECT_TRUE(error->contains(path("expense"))) << error->toStdString();
    EXPECT_EQ(test::readFile(path("expense")), oldExpense);
    EXPECT_EQ(readBack(m_folder, kSuffix), old);
    // No temporary file is left beside the data.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).size(), 9);
}

TEST_F(SaverTest, ReadOnlyFolderIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    Saver saver;
    ASSERT_EQ(saver.saveAndWait(m_folder, kSuffix, dataWithEntries(1)), std::nullopt);
    const QByteArray oldExpense = test::readFile(path("expense"));
    ASSERT_TRUE(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
    const StorageError error = saver.saveAndWait(m_folder, kSuffix, dataWithEntries(2));
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(test::readFile(path("expense")), oldExpense);
}

TEST_F(SaverTest, FolderThatCannotBeCreatedIsReported)
{
    test::writeFile(m_dir.path() + u"/plain-file"_s, "x");
    Saver saver;
    const StorageError error = saver.saveAndWait(m_dir.path() + u"/plain-file/data"_s, kSuffix, {});
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(u"plain-file/data"_s));
}

TEST_F(SaverTest, SuffixThatLeavesTheFolderIsRefused)
{
    Saver saver;
    ASSERT_TRUE(QDir().mkpath(m_folder));
    for (const QString& suffix : {u"/../escaped"_s, u"_a\\b"_s, u".."_s}) {
        EXPECT_TRUE(saver.saveAndWait(m_folder, suffix, {}).has_value()) << suffix.toStdString();
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
}

TEST_F(SaverTest, BackgroundFailureReachesTheHandlerOnTheOwnerThread)
{
    test::writeFile(m_dir.path() + u"/plain-file"_s, "x");
    Saver saver;
    QStringList reasons;
    QThread* calledOn = nullptr;
    saver.setFailureHandler([&](const QString& reason) {
        reasons.append(reason);
        calledOn = QThread::currentThread();
    });
    saver.save(m_dir.path() + u"/plain-file/data"_s, kSuffix, {});
    saver.save(m_folder, kSuffix, {});
    ASSERT_TRUE(saver.flush(-1));
    ASSERT_TRUE(test::waitUntil([&] { return !reasons.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(reasons.size(), 1);
    EXPECT_EQ(calledOn, QThread::currentThread());
}

TEST_F(SaverTest, FlushWithNothingQueuedReturnsAtOnce)
{
    Saver saver;
    EXPECT_TRUE(saver.flush(0));
}

} // namespace
} // namespace aurelo
