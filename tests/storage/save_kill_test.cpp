#include "data_files.h"
#include "data_set_commit.h"
#include "kill_test_data.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <random>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

StorageData readSet(const QString& folder)
{
    return decodeDataFiles([&](const char* baseName) -> std::optional<QByteArray> {
        QByteArray bytes;
        if (FileSystem::real().read(dataFilePath(folder, baseName, killtest::kSuffix), bytes))
            return std::nullopt;
        return bytes;
    });
}

// A real saver in a child process is killed at random moments while it
// writes linked changes; after the recovery a start makes, every file of
// the folder must come from one and the same save. More rounds:
// AURELO_KILL_ROUNDS=2000.
TEST(SaveKill, KilledSavesLeaveOneWholeSet)
{
    test::ensureApp();
    const int rounds = qEnvironmentVariableIsSet("AURELO_KILL_ROUNDS")
                           ? qEnvironmentVariableIntValue("AURELO_KILL_ROUNDS")
                           : 40;
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/data"_s;
    std::mt19937 random(20261216);
    int generation = 1;
    int mixed = 0;
    int recovered = 0;
    std::set<int> seen;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.start(QStringLiteral(AURELO_SAVE_KILL_CHILD), {folder, QString::number(generation)});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
        ASSERT_EQ(child.readLine().trimmed(), "ready");
        QThread::usleep(random() % 40000);
        child.kill(); // SIGKILL, or TerminateProcess on Windows: no chance to tidy up
        ASSERT_TRUE(child.waitForFinished());

        const Recovery recovery = recoverFolder(FileSystem::real(), folder);
        ASSERT_EQ(recovery.error, std::nullopt);
        recovered += recovery.completed.isEmpty() ? 0 : 1;
        const killtest::Origin origin = killtest::originOf(readSet(folder));
        if (origin.generations.size() != 1 || !origin.linksHold)
            ++mixed;
        ASSERT_FALSE(origin.generations.empty());
        seen.insert(*origin.generations.rbegin());
        generation = *origin.generations.rbegin() + 1000;
        // Only the data set is left: no temporary file, no record, no copy.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 9)
            << QDir(folder).entryList(QDir::Files | QDir::Hidden).join(u" "_s).toStdString();
    }
    EXPECT_EQ(mixed, 0);
    std::printf("kill rounds: %d, mixed sets: %d, saves completed from their record: %d\n", rounds, mixed,
                recovered);
}

} // namespace
} // namespace aurelo
