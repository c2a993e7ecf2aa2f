// Replays the inputs kept from fuzzing the reader (tests/storage/fuzz_cases):
// each must load, save and load again to the same data and the same bytes.
// And the seeds and findings of the recovery's fuzz target: each folder they
// build must come out of a start's recovery whole and untouched around it.
#include "recovery_oracle.h"
#include "round_trip_oracle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace aurelo {
namespace {

TEST(FuzzCases, EveryKeptInputSurvivesASaveAndALoad)
{
    const QDir folder(QStringLiteral(AURELO_FUZZ_CASES_DIR));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << AURELO_FUZZ_CASES_DIR;
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(fuzz::roundTripProblem(file.readAll()), "") << name.toStdString();
    }
}

TEST(FuzzCases, EveryKeptFolderImageRecoversToOneWholeSet)
{
    QStringList paths;
    for (const char* folder : {AURELO_RECOVERY_SEEDS_DIR, AURELO_RECOVERY_CASES_DIR}) {
        const QDir dir(QString::fromUtf8(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
            paths.append(dir.filePath(name));
    }
    ASSERT_FALSE(paths.isEmpty()) << AURELO_RECOVERY_SEEDS_DIR;
    for (const QString& path : paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(fuzz::recoveryProblem(file.readAll()), "") << path.toStdString();
    }
}

} // namespace
} // namespace aurelo
