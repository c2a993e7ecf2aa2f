#include "data_files.h"
#include "data_set_commit.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

const QString kSuffix = u"_20260412_093015"_s;

TEST(DataSetRecovery, CompletesRecordedCommitsAndRemovesOnlyOurStrays)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString name = u"networth"_s + kSuffix + u".csv"_s;
    test::writeFile(folder + u"/"_s + name, "old");
    // A commit whose record was in place: its file goes in.
    test::writeFile(folder + u"/."_s + name + u".aurelo-saving"_s, "new");
    test::writeFile(folder + u"/.aurelo-commit"_s + kSuffix, "aurelo commit 1\n" + name.toUtf8() + "\nend\n");
    // A save that never reached its record, and a damaged record of another set.
    const QString otherName = u"income_20250101_000000.csv"_s;
    test::writeFile(folder + u"/"_s + otherName, "kept");
    test::writeFile(folder + u"/."_s + otherName + u".aurelo-saving"_s, "half");
    test::writeFile(folder + u"/.aurelo-commit_20250101_000000"_s, "aurelo commit 1\n" + otherName.toUtf8());
    test::writeFile(folder + u"/.aurelo-commit_x.aurelo-saving"_s, "aurelo");
    // A record may not reach outside the folder.
    test::writeFile(folder + u"/.aurelo-commit_evil"_s, "aurelo commit 1\n../outside.csv\nend\n");
    // Files that are not ours stay.
    test::writeFile(folder + u"/.hidden"_s, "x");
    test::writeFile(folder + u"/notes.csv"_s, "x");

    const Recovery recovery = recoverFolder(FileSystem::real(), folder);
    EXPECT_EQ(recovery.error, std::nullopt);
    EXPECT_EQ(recovery.completed, QStringList{name});
    EXPECT_EQ(test::readFile(folder + u"/"_s + name), "new");
    EXPECT_EQ(test::readFile(folder + u"/"_s + otherName), "kept");
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{u".hidden"_s, otherName, name, u"notes.csv"_s}));
}

TEST(DataSetCommit, FileChangedOutsideIsCopiedBeforeItIsReplaced)
{
    QTemporaryDir dir;
    FileLedger ledger;
    DataSetContents first;
    DataSetContents second;
    for (size_t i = 0; i < first.size(); ++i) {
        first[i] = QByteArray("first ") + kDataFileBaseNames[i];
        second[i] = QByteArray("second ") + kDataFileBaseNames[i];
    }
    ASSERT_EQ(commitDataSet(FileSystem::real(), ledger, dir.path(), kSuffix, first, u"s"_s).error,
              std::nullopt);
    const QString goals = dataFilePath(dir.path(), "goals", kSuffix);
    test::writeFile(goals, "edited elsewhere");
    // Touched but unchanged: nothing to keep.
    const QString income = dataFilePath(dir.path(), "income", kSuffix);
    test::writeFile(income, first[1]);

    const CommitOutcome outcome =
        commitDataSet(FileSystem::real(), ledger, dir.path(), kSuffix, second, u"s"_s);
    EXPECT_EQ(outcome.error, std::nullopt);
    const QString copy = outsideCopyName(u"s"_s, u"goals"_s + kSuffix + u".csv"_s);
    EXPECT_EQ(outcome.outsideCopies, QStringList{copy});
    EXPECT_EQ(test::readFile(dir.path() + u"/"_s + copy), "edited elsewhere");
    EXPECT_EQ(test::readFile(goals), second[3]);
    EXPECT_EQ(test::readFile(income), second[1]);
}

} // namespace
} // namespace aurelo
