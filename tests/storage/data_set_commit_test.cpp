/*
 * Tests that saving a data set replaces all of its files through a commit record, and that
 * recovery at start completes or rejects records left by a save that was cut short. Most tests run
 * commitDataSet twice with one FileLedger: the first save tells the ledger what was written, so
 * the second can tell a file edited elsewhere, which it keeps as an outside copy, from one only
 * touched. FaultyFileSystem hooks each step to inject edits, read temporaries before their rename
 * or fail a rename partway. The last tests cover ContentHash and FileLedger on their own.
 */
#include "data_files.h"
#include "data_set_commit.h"
#include "faulty_file_system.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

// Shared by every test, so fileName, dataFilePath and the commit record name
// .aurelo-commit<suffix> all refer to the same set.
const QString kSuffix = u"_20260412_093015"_s;

// The nine files of generation `mark`: "<mark> networth", "<mark> income", …
DataSetContents contents(const char* mark)
{
    // Indexed like kDataFileBaseNames; the tests rely on index 0 being networth, 1 income, 2
    // expense and 3 goals, so contents("new")[3] is "new goals".
    DataSetContents set;
    for (size_t i = 0; i < set.size(); ++i)
        set[i] = QByteArray(mark) + ' ' + kDataFileBaseNames[i];
    return set;
}

QString fileName(const char* baseName)
{
    // fileName("goals") gives "goals" + kSuffix + ".csv", the bare name that dataFilePath joins to
    // a folder.
    return QLatin1String(baseName) + kSuffix + u".csv"_s;
}

// Every file and link in `folder`, hidden ones too, sorted.
QStringList entriesOf(const QString& folder)
{
    // Hidden, System and Dirs are all listed so that no leftover escapes the comparison, whether a
    // dot-file, a link, a folder or a special entry.
    QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

TEST(DataSetRecovery, CompletesRecordedCommitsAndRemovesOnlyOurStrays)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString name = u"networth"_s + kSuffix + u".csv"_s;
    // The data file as it stood before the commit; the record says it should become the content of
    // its .aurelo-saving temporary.
    test::writeFile(folder + u"/"_s + name, "old");
    // A commit whose record was in place, in the record's older form: its
    // file that was not renamed yet goes in.
    test::writeFile(folder + u"/."_s + name + u".aurelo-saving"_s, "new");
    // Version 1 record: a header, one bare file name per line, then "end". The whole set is named,
    // but only networth has a temporary, so only networth is completed.
    QByteArray record = "aurelo commit 1\n";
    for (const char* baseName : kDataFileBaseNames)
        record += fileName(baseName).toUtf8() + '\n';
    test::writeFile(folder + u"/.aurelo-commit"_s + kSuffix, record + "end\n");
    // A save that never reached its record, and a damaged record of another set.
    const QString otherName = u"income_20250101_000000.csv"_s;
    test::writeFile(folder + u"/"_s + otherName, "kept");
    test::writeFile(folder + u"/."_s + otherName + u".aurelo-saving"_s, "half");
    // No "end" line: the record was cut off, so its income temporary is a stray and "kept" must
    // survive.
    test::writeFile(folder + u"/.aurelo-commit_20250101_000000"_s, "aurelo commit 1\n" + otherName.toUtf8());
    // A record's own temporary, never renamed into place; it counts as a stray too.
    test::writeFile(folder + u"/.aurelo-commit_x.aurelo-saving"_s, "aurelo");
    // A record may not reach outside the folder.
    test::writeFile(folder + u"/.aurelo-commit_evil"_s, "aurelo commit 1\n../outside.csv\nend\n");
    // Files that are not ours stay.
    test::writeFile(folder + u"/.hidden"_s, "x");
    // notes.csv matches no data file pattern, and .hidden matches no temporary pattern; both must
    // outlive recovery.
    test::writeFile(folder + u"/notes.csv"_s, "x");

    // Default stamp, since no outside copies are expected here.
    const Recovery recovery = recoverFolder(FileSystem::real(), folder);
    EXPECT_EQ(recovery.error, std::nullopt);
    EXPECT_EQ(recovery.completed, QStringList{name});
    EXPECT_EQ(test::readFile(folder + u"/"_s + name), "new");
    EXPECT_EQ(test::readFile(folder + u"/"_s + otherName), "kept");
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    // Every temporary and every record, whether followed, damaged or reaching outside the folder,
    // is gone; only the data files and the foreign files remain.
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
    // The first save records both files in the ledger; without it the second save would see
    // nothing to compare against.
    ASSERT_EQ(commitDataSet(FileSystem::real(), ledger, dir.path(), kSuffix, first, u"s"_s).error,
              std::nullopt);
    const QString goals = dataFilePath(dir.path(), "goals", kSuffix);
    test::writeFile(goals, "edited elsewhere");
    // Touched but unchanged: nothing to keep.
    const QString income = dataFilePath(dir.path(), "income", kSuffix);
    // Same bytes as the first save but a new modification time; the ledger must compare content,
    // not time, so income gets no copy.
    test::writeFile(income, first[1]);

    const CommitOutcome outcome =
        commitDataSet(FileSystem::real(), ledger, dir.path(), kSuffix, second, u"s"_s);
    EXPECT_EQ(outcome.error, std::nullopt);
    // Copies are named from the stamp passed to the commit and the file's bare name, and they sit
    // in the data folder.
    const QString copy = outsideCopyName(u"s"_s, u"goals"_s + kSuffix + u".csv"_s);
    EXPECT_EQ(outcome.outsideCopies, QStringList{copy});
    EXPECT_EQ(test::readFile(dir.path() + u"/"_s + copy), "edited elsewhere");
    // The copy is taken first, then the file is still replaced with the save's content.
    EXPECT_EQ(test::readFile(goals), second[3]);
    EXPECT_EQ(test::readFile(income), second[1]);
}

TEST(DataSetCommit, EditLandingJustBeforeItsRenameIsKeptAsACopy)
{
    // A busy machine: the renames are slowed, and the goals file is edited
    // after the save's first check, while the files before it are renamed.
    QTemporaryDir dir;
    FileLedger ledger;
    test::FaultyFileSystem fs;
    ASSERT_EQ(commitDataSet(fs, ledger, dir.path(), kSuffix, contents("first"), u"s"_s).error, std::nullopt);
    const QString goals = dataFilePath(dir.path(), "goals", kSuffix);
    // Fires when networth, index 0, is renamed, before goals at index 3, so the edit lands after
    // any check made at the start of the save. The copy appears only if goals is checked again
    // near its own rename.
    fs.setHook([&](test::FaultyFileSystem::Step step, const QString& path) {
        if (step == test::FaultyFileSystem::Step::Rename && path.endsWith(fileName("networth")))
            test::writeFile(goals, "edited while the save renamed");
    });
    const CommitOutcome outcome = commitDataSet(fs, ledger, dir.path(), kSuffix, contents("second"), u"s"_s);
    // Cleared so that the captured references cannot fire after this scope.
    fs.setHook({});
    EXPECT_EQ(outcome.error, std::nullopt);
    const QString copy = outsideCopyName(u"s"_s, fileName("goals"));
    EXPECT_EQ(outcome.outsideCopies, QStringList{copy});
    EXPECT_EQ(test::readFile(dir.path() + u"/"_s + copy), "edited while the save renamed");
    EXPECT_EQ(test::readFile(goals), contents("second")[3]);
}

TEST(DataSetRecovery, FileChangedBeforeAnInterruptedCommitIsCompletedIsKept)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    FileLedger ledger;
    test::FaultyFileSystem fs;
    ASSERT_EQ(commitDataSet(fs, ledger, folder, kSuffix, contents("old"), u"s"_s).error, std::nullopt);
    // The program dies after the record and two of the nine renames.
    fs.failAt(test::FaultyFileSystem::Step::Rename, 4, 1000);
    // The second save fails partway, leaving its record and the unrenamed temporaries on disk for
    // recovery.
    ASSERT_TRUE(commitDataSet(fs, ledger, folder, kSuffix, contents("new"), u"s"_s).error.has_value());
    // Later steps succeed again; recovery below runs on the real file system anyway.
    fs.heal();
    // While Aurelo is closed a spreadsheet saves the goals file, which the
    // commit has not replaced yet, and touches the expense file without changing it.
    const QString goals = dataFilePath(folder, "goals", kSuffix);
    test::writeFile(goals, "edited while closed");
    // Expense, at index 2, had not been renamed yet, so rewriting its old bytes is a touch with no
    // change and must produce no copy.
    test::writeFile(dataFilePath(folder, "expense", kSuffix), contents("old")[2]);

    // Recovery gets its own stamp, which names any outside copies it makes.
    const Recovery recovery = recoverFolder(FileSystem::real(), folder, u"20260413_080000"_s);
    EXPECT_EQ(recovery.error, std::nullopt);
    const QString copy = outsideCopyName(u"20260413_080000"_s, fileName("goals"));
    EXPECT_EQ(recovery.outsideCopies, QStringList{copy});
    EXPECT_EQ(test::readFile(folder + u"/"_s + copy), "edited while closed");
    for (size_t i = 0; i < kDataFileBaseNames.size(); ++i)
        EXPECT_EQ(test::readFile(dataFilePath(folder, kDataFileBaseNames[i], kSuffix)), contents("new")[i]);
    QStringList expected{copy};
    for (const char* baseName : kDataFileBaseNames)
        expected.append(fileName(baseName));
    expected.sort();
    // Only the nine data files and the one copy are left, so the record and all temporaries were
    // removed after completion.
    EXPECT_EQ(entriesOf(folder), expected);
}

TEST(DataSetRecovery, RecordsThatBreakTheRulesAreNotFollowed)
{
    // Each case is a whole record of the nine files with one line replaced.
    const QByteArray fields = "\t\t-\t0\n";
    const struct {
        const char* what;
        QByteArray line;
        int replaces = 0; // the index of the line it replaces
        // When set, the networth temporary is a link to a file outside the data folder, not a
        // regular file.
        bool plantLinkAsTemp = false;
    } cases[] = {
        {"a file of another data set", "networth_20250101_000000.csv" + fields},
        {"a file that is not a data file", "notes.csv" + fields},
        {"a name holding a NUL", QByteArray("networth_20260412_093015.csv\0x", 30) + fields},
        {"a name holding a control character", "networth_20260412_093015.csv\x01" + fields},
        {"a name with a path", "../networth_20260412_093015.csv" + fields},
        {"a relative link target", "networth_20260412_093015.csv\tx.csv\t-\t0\n"},
        {"a link target for a file that is no link", "networth_20260412_093015.csv\t/tmp/x.csv\t-\t0\n"},
        {"a temporary file that is a link", "networth_20260412_093015.csv" + fields, 0, true},
        {"a file named twice", "networth_20260412_093015.csv" + fields, 1},
        {"a line with a field missing", "networth_20260412_093015.csv\t\t-\n"},
        {"a file left out", "", 1},
    };
    // Every case builds a fresh folder, so one case's leftovers cannot change another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // The data folder sits one level down, so a sibling folder exists to catch any write that
        // escapes it.
        const QString folder = dir.filePath(u"data"_s);
        const QString outside = dir.filePath(u"outside"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(outside));
        test::writeFile(outside + u"/secret.csv"_s, "outside");
        test::writeFile(folder + u"/notes.csv"_s, "the person's notes");
        // Temporaries planted beside a foreign file and a file of another set, so any record that
        // names those files would find something to rename.
        test::writeFile(folder + u"/.notes.csv.aurelo-saving"_s, "planted");
        test::writeFile(folder + u"/networth_20250101_000000.csv"_s, "other set");
        test::writeFile(folder + u"/.networth_20250101_000000.csv.aurelo-saving"_s, "planted");
        const QString networth = dataFilePath(folder, "networth", kSuffix);
        test::writeFile(networth, "old");
        const QString temp = folder + u"/."_s + fileName("networth") + u".aurelo-saving"_s;
        if (c.plantLinkAsTemp)
            ASSERT_TRUE(QFile::link(outside + u"/secret.csv"_s, temp));
        else
            test::writeFile(temp, "planted");
        QByteArray record = "aurelo commit 2\n";
        for (int i = 0; i < int(kDataFileBaseNames.size()); ++i)
            record += i == c.replaces ? c.line : fileName(kDataFileBaseNames[size_t(i)]).toUtf8() + fields;
        test::writeFile(folder + u"/.aurelo-commit"_s + kSuffix, record + "end\n");

        const Recovery recovery = recoverFolder(FileSystem::real(), folder, u"s"_s);
        EXPECT_EQ(recovery.completed, QStringList());
        // The record as a whole is refused, with one reason; the join prints it if the count is
        // wrong.
        EXPECT_EQ(recovery.rejected.size(), 1) << recovery.rejected.join(u"; "_s).toStdString();
        EXPECT_EQ(test::readFile(networth), "old");
        // Completing the link case would rename the link over networth, so this also checks that
        // the link was not moved in.
        EXPECT_FALSE(QFileInfo(networth).isSymLink());
        EXPECT_EQ(test::readFile(folder + u"/notes.csv"_s), "the person's notes");
        EXPECT_EQ(test::readFile(folder + u"/networth_20250101_000000.csv"_s), "other set");
        EXPECT_EQ(test::readFile(outside + u"/secret.csv"_s), "outside");
        EXPECT_EQ(entriesOf(outside), QStringList{u"secret.csv"_s});
        // A rejected record is deleted, so it is not examined again at the next start.
        EXPECT_FALSE(QFileInfo::exists(folder + u"/.aurelo-commit"_s + kSuffix));
    }
}

#ifndef Q_OS_WIN
// Links and file modes are only tested where the platform is not Windows.
TEST(DataSetCommit, WritingNeverFollowsAPlantedLink)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"data"_s);
    const QString outside = dir.filePath(u"outside"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(outside));
    FileLedger ledger;
    // Existing data files are needed so that an unchanged networth shows the failed save renamed
    // nothing.
    ASSERT_EQ(commitDataSet(FileSystem::real(), ledger, folder, kSuffix, contents("first"), u"s"_s).error,
              std::nullopt);
    const QString target = outside + u"/target.csv"_s;
    test::writeFile(target, "not Aurelo's");
    const QString temp = folder + u"/."_s + fileName("income") + u".aurelo-saving"_s;
    const QString recordTemp = folder + u"/.aurelo-commit"_s + kSuffix + u".aurelo-saving"_s;
    const struct {
        const char* what;
        QString name;
        QString pointsTo;
    } cases[] = {
        {"a temporary file", temp, target},
        {"a link to nowhere as a temporary file", temp, outside + u"/missing.csv"_s},
        {"the commit record's temporary file", recordTemp, target},
    };
    // Each case plants one link, expects the save to fail before any rename, then removes the link
    // so that the next case starts clean.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::link(c.pointsTo, c.name));
        const CommitOutcome outcome =
            commitDataSet(FileSystem::real(), ledger, folder, kSuffix, contents("second"), u"s"_s);
        ASSERT_TRUE(outcome.error.has_value());
        // The error names the planted path, so the message tells the person which entry blocks the
        // save.
        EXPECT_TRUE(outcome.error->contains(c.name)) << outcome.error->toStdString();
        EXPECT_EQ(test::readFile(target), "not Aurelo's");
        // Nothing was created in the outside folder, which also covers the dangling link whose
        // target does not exist yet.
        EXPECT_EQ(entriesOf(outside), QStringList{u"target.csv"_s});
        EXPECT_EQ(test::readFile(dataFilePath(folder, "networth", kSuffix)), contents("first")[0]);
        // The link is someone else's: it stays.
        EXPECT_TRUE(QFileInfo(c.name).isSymLink());
        ASSERT_TRUE(QFile::remove(c.name));
    }

    // A link in place of the copy's name is passed over: the copy gets a name of its own.
    const QString copy = folder + u"/"_s + outsideCopyName(u"s"_s, fileName("goals"));
    // A link sits where the goals copy would be named; writing the copy through it would overwrite
    // target.
    ASSERT_TRUE(QFile::link(target, copy));
    test::writeFile(dataFilePath(folder, "goals", kSuffix), "edited outside");
    const CommitOutcome outcome =
        commitDataSet(FileSystem::real(), ledger, folder, kSuffix, contents("second"), u"s"_s);
    ASSERT_EQ(outcome.error, std::nullopt);
    ASSERT_EQ(outcome.outsideCopies.size(), 1);
    // The copy got a different name, and the link and its target are untouched.
    EXPECT_NE(folder + u"/"_s + outcome.outsideCopies.first(), copy);
    EXPECT_EQ(test::readFile(folder + u"/"_s + outcome.outsideCopies.first()), "edited outside");
    EXPECT_EQ(test::readFile(target), "not Aurelo's");

    // A regular file of the program's own pattern is a leftover, and goes.
    test::writeFile(temp, "left by a save that was cut short");
    EXPECT_EQ(commitDataSet(FileSystem::real(), ledger, folder, kSuffix, contents("third"), u"s"_s).error,
              std::nullopt);
    EXPECT_EQ(test::readFile(dataFilePath(folder, "income", kSuffix)), contents("third")[1]);
}

TEST(DataSetCommit, LinkedDataFileIsWrittenWhereItPointsAndStaysALink)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"data"_s);
    const QString synced = dir.filePath(u"synced"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(synced));
    const QString expense = dataFilePath(folder, "expense", kSuffix);
    const QString real = synced + u"/expense.csv"_s;
    test::writeFile(real, "first expense");
    // expense is a link into another folder, and the real content lives at real.
    ASSERT_TRUE(QFile::link(real, expense));
    FileLedger ledger;
    // The ledger is told the link's current content, so this save sees no outside edit and makes
    // no copy.
    ledger.record(expense, "first expense");
    test::FaultyFileSystem fs;
    QString recordText;
    // Reads the record's temporary just before it is renamed into place, since the record is
    // removed once the commit finishes.
    fs.setHook([&](test::FaultyFileSystem::Step step, const QString& path) {
        if (step == test::FaultyFileSystem::Step::Rename && path.contains(u".aurelo-commit"_s))
            recordText = QString::fromUtf8(test::readFile(path + u".aurelo-saving"_s));
    });
    ASSERT_EQ(commitDataSet(fs, ledger, folder, kSuffix, contents("second"), u"s"_s).error, std::nullopt);
    EXPECT_TRUE(QFileInfo(expense).isSymLink());
    EXPECT_EQ(QFileInfo(expense).symLinkTarget(), real);
    EXPECT_EQ(test::readFile(real), contents("second")[2]);
    // The temporary for the target was made and renamed away, leaving nothing else in the linked
    // folder.
    EXPECT_EQ(entriesOf(synced), QStringList{u"expense.csv"_s});
    // The record names the file the link points to, so a start completes it there.
    EXPECT_TRUE(
        recordText.contains(fileName("expense") + u"\t"_s + QFileInfo(real).canonicalFilePath() + u"\t"_s))
        << recordText.toStdString();
    // The watch of what was written knows the new file: no outside edit.
    EXPECT_EQ(ledger.check(fs, expense), FileLedger::State::Known);

    // A link to what cannot be written fails the save whole, naming the file.
    const QString income = dataFilePath(folder, "income", kSuffix);
    ASSERT_TRUE(QFile::remove(income));
    // A dangling link and a link to a folder: neither can take the file's content, and both must
    // fail the save before expense is touched.
    for (const QString& to : {dir.filePath(u"missing.csv"_s), synced}) {
        SCOPED_TRACE(to.toStdString());
        ASSERT_TRUE(QFile::link(to, income));
        const CommitOutcome outcome = commitDataSet(fs, ledger, folder, kSuffix, contents("third"), u"s"_s);
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_TRUE(outcome.error->contains(income)) << outcome.error->toStdString();
        EXPECT_EQ(test::readFile(real), contents("second")[2]);
        ASSERT_TRUE(QFile::remove(income));
    }
    // Some environments ignore mode bits; then the locked-folder case cannot be shown and the test
    // stops here.
    test::PermissionsBind bind;
    if (!bind.active())
        GTEST_SKIP() << "permissions cannot be made to bind here";
    const QString locked = dir.filePath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    test::writeFile(locked + u"/income.csv"_s, "kept");
    // Mode 0500 removes the owner's write bit from the folder holding the target, so nothing can
    // be created or replaced in it.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0500), 0);
    ASSERT_TRUE(QFile::link(locked + u"/income.csv"_s, income));
    const CommitOutcome outcome = commitDataSet(fs, ledger, folder, kSuffix, contents("third"), u"s"_s);
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_TRUE(outcome.error->contains(u"cannot be written"_s)) << outcome.error->toStdString();
    EXPECT_EQ(test::readFile(locked + u"/income.csv"_s), "kept");
    EXPECT_EQ(test::readFile(real), contents("second")[2]);
}

TEST(DataSetCommit, ReplacedFilesKeepTheirModeAndNewOnesArePrivate)
{
    // With umask 022 files would default to 0644; expecting 0600 shows the modes are set
    // explicitly, not left to the umask.
    const mode_t umaskBefore = ::umask(022);
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"new/data"_s);
    // Both new levels of the folder are created with mode 0700, not only the last one.
    ASSERT_EQ(FileSystem::real().createFolder(folder), std::nullopt);
    EXPECT_EQ(test::modeOf(folder), 0700);
    EXPECT_EQ(test::modeOf(dir.filePath(u"new"_s)), 0700);
    FileLedger ledger;
    test::FaultyFileSystem fs;
    int recordMode = -1;
    // Captures the record temporary's mode just before its rename, since the record does not
    // outlive the commit.
    fs.setHook([&](test::FaultyFileSystem::Step step, const QString& path) {
        if (step == test::FaultyFileSystem::Step::Rename && path.contains(u".aurelo-commit"_s))
            recordMode = test::modeOf(path + u".aurelo-saving"_s);
    });
    ASSERT_EQ(commitDataSet(fs, ledger, folder, kSuffix, contents("first"), u"s"_s).error, std::nullopt);
    EXPECT_EQ(recordMode, 0600);
    for (const char* baseName : kDataFileBaseNames)
        EXPECT_EQ(test::modeOf(dataFilePath(folder, baseName, kSuffix)), 0600) << baseName;

    const QString expense = dataFilePath(folder, "expense", kSuffix);
    const QString goals = dataFilePath(folder, "goals", kSuffix);
    ASSERT_EQ(::chmod(QFile::encodeName(expense).constData(), 0640), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(goals).constData(), 0444), 0);
    // One outside edit, so the second save makes exactly one copy, whose mode is checked below.
    test::writeFile(dataFilePath(folder, "ef", kSuffix), "edited outside");
    const CommitOutcome outcome = commitDataSet(fs, ledger, folder, kSuffix, contents("second"), u"s"_s);
    ::umask(umaskBefore);
    ASSERT_EQ(outcome.error, std::nullopt);
    EXPECT_EQ(test::modeOf(expense), 0640);
    // Even a read-only 0444 file is replaced, and its mode carries over to the new file.
    EXPECT_EQ(test::modeOf(goals), 0444);
    EXPECT_EQ(test::modeOf(dataFilePath(folder, "networth", kSuffix)), 0600);
    ASSERT_EQ(outcome.outsideCopies.size(), 1);
    EXPECT_EQ(test::modeOf(folder + u"/"_s + outcome.outsideCopies.first()), 0600);
    EXPECT_EQ(test::readFile(goals), contents("second")[3]);
}
#endif

TEST(DataSetCommit, OneOutsideCopyPerFileAndMinute)
{
    QTemporaryDir dir;
    FileLedger ledger;
    const QString goals = dataFilePath(dir.path(), "goals", kSuffix);
    // The first save uses the earliest stamp and fills the ledger; each loop save then meets one
    // outside edit.
    ASSERT_EQ(
        commitDataSet(FileSystem::real(), ledger, dir.path(), kSuffix, contents("0"), u"20260412_092959"_s)
            .error,
        std::nullopt);
    // A sync client rewrites the goals file before each of these saves.
    const char* stamps[] = {"20260412_092959", "20260412_093001", "20260412_093030", "20260412_093059",
                            "20260412_093100"};
    int edit = 0;
    for (const char* stamp : stamps) {
        // Stamps 092959, 093001, 093030, 093059 and 093100 get versions 1 to 5 in turn.
        test::writeFile(goals, "their version " + QByteArray::number(++edit));
        const CommitOutcome outcome = commitDataSet(FileSystem::real(), ledger, dir.path(), kSuffix,
                                                    contents("ours"), QString::fromLatin1(stamp));
        ASSERT_EQ(outcome.error, std::nullopt);
        // Every save reports a copy, even when it overwrites that minute's copy instead of adding
        // one.
        ASSERT_EQ(outcome.outsideCopies.size(), 1);
    }
    // 09:29 kept its one copy, 09:30 the latest of its three, 09:31 its own.
    const QStringList copies = QDir(dir.path()).entryList({u"outside-edit_*"_s}, QDir::Files, QDir::Name);
    EXPECT_EQ(copies, (QStringList{outsideCopyName(u"20260412_092959"_s, fileName("goals")),
                                   outsideCopyName(u"20260412_093001"_s, fileName("goals")),
                                   outsideCopyName(u"20260412_093100"_s, fileName("goals"))}));
    EXPECT_EQ(test::readFile(dir.path() + u"/"_s + copies[0]), "their version 1");
    // The 09:30 copy keeps the name of its first save, 093001, but holds version 4, written by the
    // last save in that minute.
    EXPECT_EQ(test::readFile(dir.path() + u"/"_s + copies[1]), "their version 4");
    EXPECT_EQ(test::readFile(dir.path() + u"/"_s + copies[2]), "their version 5");
}

// However the bytes come in, the hash is that of the whole; a file of one
// block or less keeps the hash it had when files were hashed whole, which
// the commit records of earlier saves hold.
TEST(ContentHash, PiecesGiveTheHashOfTheWholeAndShortFilesKeepTheirOldHash)
{
    const qsizetype block = ContentHash::kBlockBytes;
    // The sizes sit on both sides of one block and past several, where a piece-wise hash could
    // differ from a whole one.
    for (const qsizetype size : {qsizetype(0), qsizetype(1), block - 1, block, block + 1, 3 * block + 5}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char((i * 7919) % 251);
        const size_t whole = FileLedger::contentHash(bytes);
        if (size <= block) {
            // Only files of up to one block must match a plain qHashBits with seed 0; larger files
            // may hash differently.
            EXPECT_EQ(whole, qHashBits(bytes.constData(), size_t(size), 0)) << size;
        }
        // Pieces smaller than a block, of an odd size, and larger than a block.
        for (const qsizetype pieceSize : {qsizetype(1), qsizetype(4093), block + 7}) {
            ContentHash hash;
            // One byte first, so no piece starts on a block's boundary.
            hash.add(QByteArrayView(bytes).first(std::min<qsizetype>(1, size)));
            // For 3*block+5 bytes in pieces of block+7, the pieces are 1, block+7, block+7 and
            // then block-10, as the last one is cut to what remains.
            for (qsizetype at = std::min<qsizetype>(1, size); at < size; at += pieceSize)
                hash.add(QByteArrayView(bytes).sliced(at, std::min(pieceSize, size - at)));
            EXPECT_EQ(hash.value(), whole) << size << " in pieces of " << pieceSize;
        }
    }
    // Two runs of three blocks that differ only in the final byte must hash differently.
    EXPECT_NE(FileLedger::contentHash(QByteArray(3 * block, 'a')),
              FileLedger::contentHash(QByteArray(3 * block - 1, 'a') + 'b'));
}

// A file of several megabytes is written a piece of whole rows at a time,
// and the ledger's hash is that of the bytes on disk: touched but unchanged,
// the file still counts as the program's own.
TEST(DataSetCommit, ALongFileIsWrittenInPiecesOfWholeRowsAndHashedWhole)
{
    QTemporaryDir dir;
    StorageData data;
    QList<ExpenseItem> items;
    // 60000 rows, so the expense file is well over three blocks; the comma and quotes force CSV
    // quoting, and the non-ASCII letter widens it in UTF-8.
    for (int i = 0; i < 60000; ++i)
        items.append({i + 1, u"Essential"_s, u"Food, \"fresh\""_s, u"Grocer \u00e9 %1"_s.arg(i), i * 1.25,
                      u"20%1-%2"_s.arg(10 + i % 15).arg(1 + i % 12, 2, 10, QChar(u'0'))});
    data.expItems = items;
    test::FaultyFileSystem fs;
    FileLedger ledger;
    // This overload asks for each file's bytes by index and lets the encoder write them to the
    // sink piece by piece.
    const CommitOutcome outcome = commitDataSet(
        fs, ledger, dir.path(), kSuffix,
        [&data](size_t i, const FileSystem::ByteSink& sink) {
            encodeDataFile(data, kDataFileBaseNames[i], sink);
        },
        u"20260412_093015"_s);
    ASSERT_EQ(outcome.error, std::nullopt);

    const QString path = dir.filePath(fileName("expense"));
    const QByteArray onDisk = test::readFile(path);
    // The pieces together equal the file encoded in one go.
    EXPECT_EQ(onDisk, encodeDataFile(data, "expense"));
    EXPECT_GT(onDisk.size(), 3 * ContentHash::kBlockBytes);
    QList<QByteArray> pieces;
    // fs.writes() logs each write call with its path, so the pieces of expense's temporary can be
    // picked out.
    for (const auto& [file, bytes] : fs.writes()) {
        if (file.contains(u"expense"_s))
            pieces.append(bytes);
    }
    ASSERT_GT(pieces.size(), 2);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // No piece runs far past the writer's piece size, so the file is never built whole in
        // memory.
        EXPECT_LT(pieces[i].size(), csv::Writer::kPieceBytes + 4096) << i;
        if (i > 0) {
            // Every later piece starts with a line break, so each cut falls just after a row's
            // last field and a row is never split inside.
            EXPECT_TRUE(pieces[i].startsWith('\n')) << "piece " << i << " starts mid-row";
        }
    }

    ASSERT_TRUE(ledger.known(path));
    // The ledger stores the hash of the bytes actually written, not of some other form of the
    // data.
    EXPECT_EQ(ledger.known(path)->hash, FileLedger::contentHash(onDisk));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Moving the modification time a minute ahead touches the file without changing it; it must
    // still count as known.
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(ledger.check(FileSystem::real(), path), FileLedger::State::Known);
}

TEST(FileLedger, AFileThatIsGoneCountsAsChangedOnlyWhenItWasThere)
{
    QTemporaryDir dir;
    FileLedger ledger;
    const QString seen = dir.filePath(u"seen.csv"_s);
    test::writeFile(seen, "x");
    // Records that seen.csv exists with content "x".
    ledger.record(seen, "x");
    const QString missing = dir.filePath(u"missing.csv"_s);
    // Records that missing.csv was known to be absent.
    ledger.recordMissing(missing);
    EXPECT_EQ(ledger.check(FileSystem::real(), seen), FileLedger::State::Known);
    ASSERT_TRUE(QFile::remove(seen));
    // A file that was there and is now gone counts as changed.
    EXPECT_EQ(ledger.check(FileSystem::real(), seen), FileLedger::State::Changed);
    EXPECT_EQ(ledger.check(FileSystem::real(), missing), FileLedger::State::Known);
    // A path the ledger never recorded counts as known, so there is nothing outside to keep.
    EXPECT_EQ(ledger.check(FileSystem::real(), dir.filePath(u"never-seen.csv"_s)), FileLedger::State::Known);
}

} // namespace
} // namespace aurelo
