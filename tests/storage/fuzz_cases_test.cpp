// Replays the inputs kept from fuzzing the reader (tests/storage/fuzz_cases):
// each must load, save and load again to the same data and the same bytes.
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

} // namespace
} // namespace aurelo
