/*
 * Exercises CsvStorage, which keeps a data set as CSV files that share one suffix in a folder it
 * remembers through a SettingsPreferences file, and the readRegularFile helpers it reads with.
 * Each fixture test builds storages over a fresh temporary folder with the clock pinned to kNow,
 * so a newly made suffix always equals kNowSuffix and file paths can be predicted with
 * dataFilePath. Tests run init or setFolder first, then save, saveAndWait or flush, then load.
 * They then check the files on disk and what a separate preferences reader sees. Folder locks,
 * outside edits, backups, recovery folders, encoding notices and read-only folders are driven
 * through the same public calls.
 */
#include "app_state.h"
#include "clock.h"
#include "csv_storage.h"
#include "data_files.h"
#include "faulty_file_system.h"
#include "regular_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <cstring>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

// The time the fixture's clock stands at, and the suffix it gives.
const QDateTime kNow(QDate(2026, 4, 12), QTime(9, 30, 15));
// Tests that expect a freshly made suffix compare against this string, so it must change whenever
// kNow does.
const QString kNowSuffix = u"_20260412_093015"_s;

// Lets tests check CsvStorage::pickFolder without any user interaction: each call records the
// title it was asked with and returns whatever answer holds at that moment.
class FakePicker : public FolderPicker {
public:
    // Left empty, or set back to std::nullopt, to model no folder being chosen; a test sets it
    // before each pickFolder call it checks.
    std::optional<QString> answer;
    // Holds only the title of the most recent call; earlier titles are overwritten.
    QString askedTitle;

    // Has no side effect beyond recording the title, so any change to folder, suffix or
    // preferences seen after a call must come from CsvStorage itself.
    std::optional<QString> pickFolder(const QString& title) override
    {
        askedTitle = title;
        return answer;
    }
};

// Restores an environment variable when it goes out of scope.
class EnvGuard {
public:
    // Whether the variable is set is read apart from its value, because qgetenv gives an empty
    // array both for an unset variable and for one set to empty.
    explicit EnvGuard(const char* name) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_value = qgetenv(name);
    }
    // Puts back exactly the earlier state: an unset variable is unset again, not left as an empty
    // one. This matters because FolderDisplayShortensTheHomeFolder treats an unset HOME and an
    // empty HOME as separate cases.
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    // Keeps the pointer only, not a copy of the text; the callers here pass string literals, which
    // outlive the guard.
    const char* m_name;
    bool m_had;
    // Meaningful only when m_had is true; otherwise the destructor ignores it.
    QByteArray m_value;
};

// Each test gets its own temporary folder, an INI path and a data folder path inside it, and the
// shared FakePicker. Nothing is created on disk until the test itself writes it.
class CsvStorageTest : public ::testing::Test {
protected:
    // The order matters. The clock is pinned before any storage exists, so a suffix made by init
    // or setFolder always comes from kNow. The INI path sits in a prefs subfolder that starts out
    // absent, so a storage begins with nothing remembered unless the test calls remember.
    void SetUp() override
    {
        // Made first so the Qt objects used by the tests and the storage have what test::ensureApp
        // provides before anything else runs.
        test::ensureApp();
        ASSERT_TRUE(m_dir.isValid());
        // A function, not a fixed value, so individual tests can later swap in kNow plus a minute
        // or plus a day to tell a newly made suffix from a kept one.
        clock::setNowForTesting([] { return kNow; });
        m_iniFile = m_dir.path() + u"/prefs/aurelo.ini"_s;
        m_dataFolder = m_dir.path() + u"/data"_s;
    }
    // Undoes the pin so no test's clock leaks into the next one, including tests that moved the
    // clock part-way through.
    void TearDown() override { clock::resetForTesting(); }

    // Every call builds its own SettingsPreferences over the same INI file. Two storages made in
    // one test therefore share the remembered folder and suffix, as two windows of the program
    // would. The third constructor argument is null, and fs defaults to the real file system;
    // tests that inject failures pass a test::FaultyFileSystem.
    std::unique_ptr<CsvStorage> makeStorage(FileSystem& fs = FileSystem::real())
    {
        return std::make_unique<CsvStorage>(std::make_unique<SettingsPreferences>(m_iniFile), &m_picker,
                                            nullptr, fs);
    }
    // Gives the right path only while the storage uses kNowSuffix, which holds for a data folder
    // that started empty with the clock at kNow.
    QString dataFile(const char* baseName) const { return dataFilePath(m_dataFolder, baseName, kNowSuffix); }

    // Preferences as a separate reader of the same file sees them.
    std::optional<QString> remembered(const QString& key) { return SettingsPreferences(m_iniFile).text(key); }
    // setText reports success as std::nullopt. A failed write records a fatal failure, but because
    // ASSERT_EQ returns only from this helper, the calling test carries on.
    void remember(const QString& key, const QString& value)
    {
        ASSERT_EQ(SettingsPreferences(m_iniFile).setText(key, value), std::nullopt);
    }
    // Writes "id" only to make a regular file exist. The suffix scans look at names, not contents.
    void touch(const QString& path) { test::writeFile(path, "id"); }

    // Removed with everything under it when the fixture ends. Tests that take write permission
    // away give it back first so this cleanup can work.
    QTemporaryDir m_dir;
    QString m_iniFile;
    QString m_dataFolder;
    // Shared by every storage that makeStorage builds, so a test configures answer once for all of
    // them.
    FakePicker m_picker;
};

// With an empty INI, init still succeeds; the storage simply has no folder or suffix and asks for
// setup.
TEST_F(CsvStorageTest, NothingRememberedNeedsSetup)
{
    auto storage = makeStorage();
    // init returns std::nullopt on success; a missing folder is reported through needsSetup, not
    // as an init error.
    EXPECT_EQ(storage->init(), std::nullopt);
    EXPECT_TRUE(storage->needsSetup());
    EXPECT_FALSE(storage->onboardingDone());
    EXPECT_EQ(storage->folder(), QString());
    EXPECT_EQ(storage->suffix(), QString());
    EXPECT_FALSE(storage->hasData());
}

// A remembered suffix does not help when its folder is gone. init asks for setup and reports no
// folder at all.
TEST_F(CsvStorageTest, RememberedFolderThatIsGoneNeedsSetup)
{
    // The path names a folder that is never created under the temporary folder.
    remember(CsvStorage::kFolderKey, m_dir.path() + u"/moved-away"_s);
    remember(CsvStorage::kSuffixKey, kNowSuffix);
    auto storage = makeStorage();
    // An absent remembered folder is not an init error.
    ASSERT_EQ(storage->init(), std::nullopt);
    EXPECT_TRUE(storage->needsSetup());
    EXPECT_EQ(storage->folder(), QString());
}

// Two candidate data sets exist. The remembered suffix chooses between them because its networth
// file is present, so no scan result or clock value replaces it.
TEST_F(CsvStorageTest, RememberedSuffixWithItsFileIsUsed)
{
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));
    // A second networth file with a different suffix, so picking the first one found by a scan
    // would give the wrong answer.
    touch(m_dataFolder + u"/networth_20240101_000000.csv"_s);
    touch(m_dataFolder + u"/networth_20250505_050505.csv"_s);
    remember(CsvStorage::kFolderKey, m_dataFolder);
    // Matches the second file's suffix exactly.
    remember(CsvStorage::kSuffixKey, u"_20250505_050505"_s);
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);
    EXPECT_FALSE(storage->needsSetup());
    EXPECT_EQ(storage->folder(), m_dataFolder);
    EXPECT_EQ(storage->suffix(), u"_20250505_050505"_s);
    EXPECT_TRUE(storage->hasData());
}

// The remembered suffix has no networth file. init falls back to the suffix of the data that is
// there and writes that suffix back to the preferences.
TEST_F(CsvStorageTest, RememberedSuffixWithoutItsFileIsReplacedAndRemembered)
{
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));
    touch(m_dataFolder + u"/networth_20250101_120000.csv"_s);
    remember(CsvStorage::kFolderKey, m_dataFolder);
    // No file in the folder carries this suffix.
    remember(CsvStorage::kSuffixKey, u"_19990101_000000"_s);
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);
    // Taken from the only networth file present, not from the clock.
    EXPECT_EQ(storage->suffix(), u"_20250101_120000"_s);
    EXPECT_TRUE(storage->hasData());
    // Checked through a separate reader to show the replacement was written to the INI file, not
    // just held in memory.
    EXPECT_EQ(remembered(CsvStorage::kSuffixKey), u"_20250101_120000"_s);
}

// Three entries that only look like data sit in the folder. None of them yields a suffix, so the
// storage makes one from the clock and remembers it.
TEST_F(CsvStorageTest, EmptyFolderGetsANewTimestampSuffix)
{
    // Created first so the decoy entries below can be put in it.
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));
    // Neither a name without the underscore nor a folder or a link counts as data.
    touch(m_dataFolder + u"/networth.csv"_s);
    // A folder whose name has the exact form of a data file; scans must only count regular files.
    ASSERT_TRUE(QDir().mkpath(m_dataFolder + u"/networth_20200101_000000.csv"_s));
#ifndef Q_OS_WIN // QFile::link makes a shortcut on Windows, which is a file like any other
    // The link's target lives outside the data folder, so inside it the only entry with this name
    // is the link itself.
    touch(m_dir.path() + u"/networth_20210101_000000.csv"_s);
    // A symbolic link on this platform; the scan must not follow it into a data set.
    ASSERT_TRUE(QFile::link(m_dir.path() + u"/networth_20210101_000000.csv"_s,
                            m_dataFolder + u"/networth_20210101_000000.csv"_s));
#endif
    // Only the folder is remembered; no suffix is written.
    remember(CsvStorage::kFolderKey, m_dataFolder);
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);
    // kNowSuffix here proves that none of the decoys was taken as a data set's suffix.
    EXPECT_EQ(storage->suffix(), kNowSuffix);
    EXPECT_FALSE(storage->hasData());
    EXPECT_EQ(remembered(CsvStorage::kSuffixKey), kNowSuffix);
}

// A remembered suffix containing path steps must not lead files out of the data folder. The
// storage replaces it with a new suffix, and saves then land inside the folder.
TEST_F(CsvStorageTest, RememberedSuffixThatLeavesTheFolderIsIgnored)
{
    // With the suffix "/../outside" the net worth file would be <folder>/outside.csv.
    ASSERT_TRUE(QDir().mkpath(m_dataFolder + u"/networth"_s));
    // Together with the networth subfolder made just before, this means the path the bad suffix
    // builds resolves to a real file. A check that only asks whether the networth file exists
    // would therefore accept it.
    touch(m_dataFolder + u"/outside.csv"_s);
    remember(CsvStorage::kFolderKey, m_dataFolder);
    // Holds a separator and a parent step, so joined with the folder and base name it climbs back
    // out of the networth subfolder.
    remember(CsvStorage::kSuffixKey, u"/../outside"_s);
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);
    EXPECT_EQ(storage->suffix(), kNowSuffix);
    // A save after init shows where writes actually go under the replacement suffix.
    EXPECT_EQ(storage->saveAndWait(emptyStorageData), std::nullopt);
    // The new networth file is a plain child of the data folder, named with kNowSuffix.
    EXPECT_TRUE(QFileInfo::exists(m_dataFolder + u"/networth"_s + kNowSuffix + u".csv"_s));
}

// The static scan works without a storage. With an expense file and a networth file carrying
// different suffixes, it returns the networth file's suffix, and it returns std::nullopt for a
// folder that does not exist.
TEST_F(CsvStorageTest, ScanFindsTheSuffixOfExistingData)
{
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));
    touch(m_dataFolder + u"/expense_20230303_030303.csv"_s);
    touch(m_dataFolder + u"/networth_20250101_120000.csv"_s);
    // The expense file's suffix is not what comes back.
    EXPECT_EQ(CsvStorage::scanForSuffix(m_dataFolder), u"_20250101_120000"_s);
    // A missing folder gives no suffix rather than an error value.
    EXPECT_EQ(CsvStorage::scanForSuffix(m_dir.path() + u"/missing"_s), std::nullopt);
}

// A folder that exists but cannot be listed must give no suffix, and the failure must be logged
// rather than passed off as an empty folder.
TEST_F(CsvStorageTest, ScanOfAnUnreadableFolderIsLogged)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no owner permission bits on folders";
#else
    // Skipped for the superuser, for whom owner permission bits do not restrict access, so the
    // listing would still succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
#endif
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));
    touch(m_dataFolder + u"/networth_20250101_120000.csv"_s);
    // Write-only for the owner: the folder cannot be read or entered, so listing it fails.
    ASSERT_TRUE(QFile::setPermissions(m_dataFolder, QFile::WriteOwner));
    // Created before the scan so it catches the log line the scan writes.
    test::LogCapture log;
    // The result is kept and checked later, because the permissions must come back first.
    const auto suffix = CsvStorage::scanForSuffix(m_dataFolder);
    // Full owner permissions are restored right after the scan, before any expectation runs, so
    // the temporary folder can still be removed afterwards.
    QFile::setPermissions(m_dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(suffix, std::nullopt);
    // The log prefix tells a failed scan apart from an empty folder, which logs nothing.
    EXPECT_TRUE(log.contains(u"AURELO _scanForSuffix error: "_s));
}

// setFolder creates the whole path, scans it for a suffix, and writes folder and suffix to the
// preferences. A suffix remembered for the previous folder is not reused.
TEST_F(CsvStorageTest, SetFolderCreatesItScansAndRemembers)
{
    const QString oldFolder = m_dir.path() + u"/old"_s;
    ASSERT_TRUE(QDir().mkpath(oldFolder));
    remember(CsvStorage::kFolderKey, oldFolder);
    remember(CsvStorage::kSuffixKey, u"_20000101_000000"_s);
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);

    // None of the three levels exists yet.
    const QString nested = m_dir.path() + u"/new/nested/folder"_s;
    // std::nullopt means the folder was made and remembered without error.
    ASSERT_EQ(storage->setFolder(nested), std::nullopt);
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_EQ(storage->folder(), nested);
    EXPECT_EQ(storage->suffix(), kNowSuffix); // the old folder's suffix is not carried over
    EXPECT_FALSE(storage->needsSetup());
    EXPECT_EQ(remembered(CsvStorage::kFolderKey), nested);
    EXPECT_EQ(remembered(CsvStorage::kSuffixKey), kNowSuffix);

    // A second folder that already holds data, to show setFolder adopts the suffix it finds there.
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));
    touch(m_dataFolder + u"/networth_20250101_120000.csv"_s);
    // Switching while a folder is open is allowed and replaces the current one.
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    EXPECT_EQ(storage->suffix(), u"_20250101_120000"_s);
    EXPECT_TRUE(storage->hasData());
}

// A folder cannot be made under a regular file. setFolder returns an error and leaves the
// preferences without a folder.
TEST_F(CsvStorageTest, SetFolderReportsAFolderThatCannotBeCreated)
{
    touch(m_dir.path() + u"/plain-file"_s);
    auto storage = makeStorage();
    // has_value is enough here; the error text is not checked.
    EXPECT_TRUE(storage->setFolder(m_dir.path() + u"/plain-file/data"_s).has_value());
    // Nothing was written, because the folder step failed.
    EXPECT_EQ(remembered(CsvStorage::kFolderKey), std::nullopt);
}

// The INI path lies under a regular file, so the preferences cannot be written and setFolder
// reports it, even though the data folder itself can be made.
TEST_F(CsvStorageTest, SetFolderReportsPreferencesThatCannotBeWritten)
{
    touch(m_dir.path() + u"/not-a-folder"_s);
    // Constructed with preferences only; the other constructor arguments take their defaults.
    CsvStorage storage(std::make_unique<SettingsPreferences>(m_dir.path() + u"/not-a-folder/aurelo.ini"_s));
    // The error comes from writing the preferences, since m_dataFolder can be created.
    EXPECT_TRUE(storage.setFolder(m_dataFolder).has_value());
}

// pickFolder only asks: it returns the picker's answer and changes neither the folder, the suffix
// nor the preferences. A storage with no picker returns std::nullopt.
TEST_F(CsvStorageTest, PickFolderAsksWithTheTitleAndChangesNothing)
{
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    // A cancelled choice is passed straight back as std::nullopt.
    m_picker.answer = std::nullopt;
    EXPECT_EQ(storage->pickFolder(), std::nullopt);
    EXPECT_EQ(m_picker.askedTitle, u"Choose data folder for Aurelo"_s);
    // A path that is never created; pickFolder does not need it to exist.
    m_picker.answer = m_dir.path() + u"/elsewhere"_s;
    EXPECT_EQ(storage->pickFolder(), m_picker.answer);
    // The current folder stays as it was even though a different one was returned.
    EXPECT_EQ(storage->folder(), m_dataFolder);
    EXPECT_EQ(storage->suffix(), kNowSuffix);
    EXPECT_EQ(remembered(CsvStorage::kFolderKey), m_dataFolder);

    // No picker is passed, so there is nothing to ask.
    CsvStorage withoutPicker(std::make_unique<SettingsPreferences>(m_iniFile));
    // Gives std::nullopt rather than failing when no picker was given.
    EXPECT_EQ(withoutPicker.pickFolder(), std::nullopt);
}

// The onboarding flag survives into a storage built later over the same INI file.
TEST_F(CsvStorageTest, OnboardingIsRemembered)
{
    {
        // The inner scope ends this storage before the second one is made, so only the INI file
        // links the two.
        auto storage = makeStorage();
        ASSERT_EQ(storage->init(), std::nullopt);
        EXPECT_FALSE(storage->onboardingDone());
        EXPECT_EQ(storage->markOnboardingDone(), std::nullopt);
        EXPECT_TRUE(storage->onboardingDone());
    }
    // A new storage that knows the flag only through init reading the preferences.
    auto again = makeStorage();
    ASSERT_EQ(again->init(), std::nullopt);
    EXPECT_TRUE(again->onboardingDone());
}

// After switching from one folder to another, forgetFolder returns to the folder and suffix
// remembered before, both in memory and in the preferences. With nothing remembered before, it
// clears both keys and asks for setup again.
TEST_F(CsvStorageTest, ForgetFolderRestoresWhatWasRemembered)
{
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    const QString suffix = storage->suffix();
    // Not yet created; setFolder makes it.
    const QString other = m_dir.filePath(u"other"_s);
    ASSERT_EQ(storage->setFolder(other), std::nullopt);
    // Undoes the switch to other, not the first setFolder.
    storage->forgetFolder();
    EXPECT_EQ(storage->folder(), m_dataFolder);
    EXPECT_EQ(remembered(CsvStorage::kFolderKey), m_dataFolder);
    EXPECT_EQ(remembered(CsvStorage::kSuffixKey), suffix);

    // With the INI file gone, the next storage starts with nothing remembered, so forgetting has
    // nothing to go back to.
    QFile::remove(m_iniFile);
    auto fresh = makeStorage();
    ASSERT_EQ(fresh->init(), std::nullopt);
    // The only folder this storage ever had.
    ASSERT_EQ(fresh->setFolder(other), std::nullopt);
    // Leaves no folder behind; the expectations below check that both keys are absent.
    fresh->forgetFolder();
    EXPECT_TRUE(fresh->needsSetup());
    EXPECT_FALSE(remembered(CsvStorage::kFolderKey));
    EXPECT_FALSE(remembered(CsvStorage::kSuffixKey));
}

// folderDisplay replaces a leading home folder with "~", but only at a folder boundary. For
// example, with HOME set to the temporary folder, the data folder (home plus "/data") shows as
// "~/data". With HOME equal to the data folder itself it shows as "~". With HOME one character
// short of the data folder, the path is shown in full.
TEST_F(CsvStorageTest, FolderDisplayShortensTheHomeFolder)
{
    // Restores HOME after the cases, which set and unset it.
    EnvGuard home("HOME");
    // Windows falls back on the profile folder where HOME is unset; here it is elsewhere.
    EnvGuard profile("USERPROFILE");
    // A path unrelated to the temporary folder, so the profile fallback can never match the data
    // folder.
    qputenv("USERPROFILE", "/somewhere/else");
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    // Each case pairs a HOME value (absent means unset) with the text folderDisplay must give for
    // it.
    const struct {
        std::optional<QByteArray> home;
        QString shown;
    } cases[] = {
        {std::nullopt, m_dataFolder},
        {QByteArray(), m_dataFolder},
        {m_dir.path().toUtf8(), u"~/data"_s},
        {m_dataFolder.toUtf8(), u"~"_s},
        {QByteArray("/somewhere/else"), m_dataFolder},
        {(m_dir.path() + u"/"_s).toUtf8(), u"~/data"_s},
        {(m_dataFolder.chopped(1)).toUtf8(), m_dataFolder}, // ".../dat" is not a folder above ".../data"
    };
    // The same storage serves every case, so folderDisplay must read HOME each time it is called.
    for (const auto& c : cases) {
        if (c.home)
            qputenv("HOME", *c.home);
        else
            qunsetenv("HOME");
        // The HOME value is streamed into the failure message, so a failing case can be
        // identified.
        EXPECT_EQ(storage->folderDisplay(), c.shown) << (c.home ? c.home->toStdString() : "unset");
    }
}

// A queued save followed at once by load returns the saved data, because load waits for the save.
TEST_F(CsvStorageTest, SavedDataLoadsBack)
{
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    EXPECT_FALSE(storage->hasData());
    // The shared test data set from test support, used across these tests for round trips.
    const StorageData data = test::awkwardData();
    // save only queues; no wait is made here on purpose.
    storage->save(data);
    // load waits for the queued save instead of reading the files under it.
    EXPECT_EQ(storage->load().data, data);
    // hasData turns true only once the files exist.
    EXPECT_TRUE(storage->hasData());
}

// Saving empty data still writes every file. The settings file holds its default rows, and every
// other file holds only its header line with no trailing newline.
TEST_F(CsvStorageTest, EmptyDataSetWritesHeadersAndDefaultSettings)
{
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(storage->saveAndWait(emptyStorageData), std::nullopt);
    // Reads a file of the data set by base name under kNowSuffix.
    const auto file = [&](const char* baseName) {
        return test::readFile(dataFilePath(m_dataFolder, baseName, kNowSuffix));
    };
    // Each expected text ends without "\n", so a newline after the last row would fail the
    // comparison.
    EXPECT_EQ(file("settings"), "key,value\ncurrency,INR\naccentColorValue,4283723386\nefTargetMonths,6");
    EXPECT_EQ(file("networth"), "id,type,category,description,amount,monthYear,isEmergencyFund,goal");
    EXPECT_EQ(file("transfer_rules"), "id,fromAccountId,toAccountId,amount,dayOfMonth,note");
    // Covers every base name, including ones not checked word for word above. No newline means the
    // file is a single header line.
    for (const char* baseName : kDataFileBaseNames) {
        if (std::strcmp(baseName, "settings") != 0) {
            EXPECT_FALSE(file(baseName).contains('\n')) << baseName;
        }
    }
    // The header-only files load back as the same empty data set.
    EXPECT_EQ(storage->load().data, emptyStorageData);
}

// When only the settings file exists, load fills in every other part with its default rather than
// failing.
TEST_F(CsvStorageTest, MissingFilesLoadAsDefaults)
{
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    // Only one settings row is written; the other settings keys are absent.
    test::writeFile(dataFilePath(m_dataFolder, "settings", kNowSuffix), "key,value\nefTargetMonths,3");
    // Starts from a default-constructed StorageData, so every field other than efTargetMonths must
    // come back at its default.
    StorageData expected;
    expected.efTargetMonths = 3;
    EXPECT_EQ(storage->load().data, expected);
}

// A background save that cannot write is reported to the handler and to the log. It stays unsaved,
// and the storage keeps retrying without a new save call until the obstacle is gone.
TEST_F(CsvStorageTest, BackgroundSaveFailureIsReportedAndRetriedUntilItSucceeds)
{
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    // A folder at the goals file's path stops writing that file.
    ASSERT_TRUE(QDir().mkpath(dataFile("goals")));
    SaveStatus status;
    // Captures the latest status each time one is reported.
    storage->setSaveStatusHandler([&](const SaveStatus& reported) { status = reported; });
    test::LogCapture log;
    // Queued, not awaited; the failure arrives through the handler.
    storage->save(test::awkwardData());
    ASSERT_TRUE(test::waitUntil([&] { return status.error.has_value(); }));
    EXPECT_TRUE(status.error->contains(u"goals_"_s));
    EXPECT_EQ(status.unsaved, 1);
    EXPECT_TRUE(log.contains(u"AURELO save error: "_s));
    // With the save still failing, flush gives up after 100 ms and returns false.
    EXPECT_FALSE(storage->flush(100));
    // Whatever was in the way goes; the next attempt succeeds without another change.
    ASSERT_TRUE(QDir(dataFile("goals")).removeRecursively());
    // A longer wait, to give the retry time to run after the obstacle is removed.
    ASSERT_TRUE(storage->flush(15000));
    // Both fields must clear: nothing unsaved and no error left standing.
    ASSERT_TRUE(test::waitUntil([&] { return status.unsaved == 0 && !status.error; }));
    // What was queued before the failure is what ends up on disk.
    EXPECT_EQ(storage->load().data, test::awkwardData());
}

// While one storage has a folder open, another is refused it, both at init and at setFolder. Once
// the first is destroyed, the second can open the folder and read its data.
TEST_F(CsvStorageTest, OneProgramAtATimeHasAFolderOpen)
{
    auto first = makeStorage();
    ASSERT_EQ(first->setFolder(m_dataFolder), std::nullopt);
    // Saving first shows that the lock does not get in the way of its own holder.
    ASSERT_EQ(first->saveAndWait(test::awkwardData()), std::nullopt);

    // Built over the same INI, so init finds the folder the first storage remembered.
    auto second = makeStorage();
    EXPECT_EQ(second->init(), std::nullopt);
    // init does not fail; it reports the conflict through these calls instead.
    EXPECT_TRUE(second->folderHeldElsewhere());
    EXPECT_EQ(second->heldElsewhereFolder(), m_dataFolder);
    EXPECT_TRUE(second->needsSetup());
    // An explicit choice of the held folder is refused with an error rather than taken over.
    const StorageError refused = second->setFolder(m_dataFolder);
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(u"open in another Aurelo window"_s)) << refused->toStdString();
    // The same folder again is no change for the one that has it.
    EXPECT_EQ(first->setFolder(m_dataFolder + u"/"_s), std::nullopt);
#ifndef Q_OS_WIN
    // The lock file is readable and writable by its owner only.
    EXPECT_EQ(test::modeOf(m_dataFolder + u"/.aurelo.lock"_s), 0600);
#endif

    // Destroying the first storage releases its lock, so the second can take the folder.
    first.reset();
    EXPECT_EQ(second->setFolder(m_dataFolder), std::nullopt);
    EXPECT_EQ(second->load().data, test::awkwardData());
}

// A lock left by a process that has ended, recorded with this machine's host and this program's
// name, is taken over at init without asking.
TEST_F(CsvStorageTest, LockOfAProgramThatIsGoneIsTakenOver)
{
    // A program that ends at once (the kill test's child, without arguments).
    QProcess gone;
    // Started without arguments, the child program ends at once, leaving a process id that no
    // longer runs.
    gone.start(QStringLiteral(AURELO_SAVE_KILL_CHILD), {});
    ASSERT_TRUE(gone.waitForStarted());
    // Read before the child finishes, so the id is the one it ran under.
    const qint64 child = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    // Its lock names this machine as a lock of this program does (on Windows by the
    // computer name, which need not be the host name).
    QString host;
    QString app;
    {
        // A throwaway lock in the temporary folder, taken only to learn the host and application
        // names QLockFile records on this machine.
        QLockFile probe(m_dir.path() + u"/probe.lock"_s);
        ASSERT_TRUE(probe.tryLock(0));
        qint64 pid = 0;
        // The id read back is not used; host and app are what the forged lock needs.
        ASSERT_TRUE(probe.getLockInfo(&pid, &host, &app));
    }
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));
    // Three lines: process id, application name and host, the order QLockFile writes them in.
    test::writeFile(m_dataFolder + u"/.aurelo.lock"_s,
                    QByteArray::number(child) + '\n' + app.toUtf8() + '\n' + host.toUtf8() + '\n');
    // Remembered so init goes straight to this folder and meets the lock.
    remember(CsvStorage::kFolderKey, m_dataFolder);
    auto storage = makeStorage();
    EXPECT_EQ(storage->init(), std::nullopt);
    EXPECT_FALSE(storage->folderHeldElsewhere());
    EXPECT_FALSE(storage->needsSetup());
}

// A lock naming another host cannot be judged stale. The storage refuses the folder, names the
// other computer and when it took the lock, and leaves the lock untouched until openHereAnyway is
// called. Once taken over, the lock is this computer's, and another window here is still refused.
TEST_F(CsvStorageTest, AnotherComputersLockIsNamedAndCanBeTakenOver)
{
    // The lock a synced folder brings from another computer: its program may
    // be running there, or may have crashed; nothing here can tell.
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));
    // A data file with its own suffix, so openHereAnyway has a suffix to find.
    test::writeFile(m_dataFolder + u"/networth_20250101_120000.csv"_s, "id\n");
    const QString lockPath = m_dataFolder + u"/.aurelo.lock"_s;
    // A process id, application name and host name that is not this machine.
    const QByteArray otherLock = "4242\nAurelo\nLAPTOP-ANA\n";
    test::writeFile(lockPath, otherLock);
    {
        QFile lockFile(lockPath);
        ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
        // The lock file's modification time is set to a fixed moment, so the "since" part of the
        // message is predictable.
        ASSERT_TRUE(lockFile.setFileTime(QDateTime(QDate(2026, 12, 1), QTime(10, 10)),
                                         QFileDevice::FileModificationTime));
    }
    remember(CsvStorage::kFolderKey, m_dataFolder);
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);
    EXPECT_TRUE(storage->folderHeldElsewhere());
    EXPECT_TRUE(storage->heldByOtherComputer(m_dataFolder));
    // Static, and built from the lock file alone, so it needs no storage.
    const QString message = FolderLock::heldElsewhereMessage(m_dataFolder);
    // The other host's name and the lock file's time both appear in the text.
    EXPECT_TRUE(message.contains(u"another computer, LAPTOP-ANA, since December 1, 2026 at 10:10 AM"_s))
        << message.toStdString();
    EXPECT_TRUE(message.contains(u"conflict copies"_s));
    // Choosing the folder again is refused with the same words, and the other lock stays.
    const StorageError refused = storage->setFolder(m_dataFolder);
    // Refused, and with exactly the text heldElsewhereMessage gives.
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, message);
    // The foreign lock's bytes are unchanged after the refusal.
    EXPECT_EQ(test::readFile(lockPath), otherLock);

    // Takes the folder despite the foreign lock, then scans it as setFolder would.
    ASSERT_EQ(storage->openHereAnyway(m_dataFolder), std::nullopt);
    EXPECT_FALSE(storage->needsSetup());
    EXPECT_EQ(storage->suffix(), u"_20250101_120000"_s);
    // The lock is this program's now, in the same format, from now on.
    const std::optional<FolderLock::Holder> holder = FolderLock::holder(m_dataFolder);
    ASSERT_TRUE(holder.has_value());
    EXPECT_TRUE(holder->thisComputer);
    // A lock time within the last minute shows the lock was newly written, not kept from the
    // foreign file.
    EXPECT_GT(holder->since, QDateTime::currentDateTime().addSecs(-60));
    EXPECT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);

    // A window of this computer that still runs is never pushed out by it.
    auto second = makeStorage();
    ASSERT_EQ(second->init(), std::nullopt);
    EXPECT_TRUE(second->folderHeldElsewhere());
    EXPECT_FALSE(second->heldByOtherComputer(m_dataFolder));
    // openHereAnyway does not override a holder on this same computer.
    const StorageError stillRefused = second->openHereAnyway(m_dataFolder);
    ASSERT_TRUE(stillRefused.has_value());
    EXPECT_TRUE(stillRefused->contains(u"open in another Aurelo window"_s)) << stillRefused->toStdString();
    // The first storage can still save, so the refused attempt did not disturb its lock.
    EXPECT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);
}

// A data file that exists but cannot be read stops the whole load with an error naming that file.
// This holds both for an injected read failure and for a folder standing at the file's path.
TEST_F(CsvStorageTest, FileThatExistsButCannotBeReadStopsTheLoad)
{
    // Lets reads fail on demand while the rest goes to the real file system.
    test::FaultyFileSystem fs;
    auto storage = makeStorage(fs);
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);

    // From here on, reads of the goals file fail.
    fs.failReadsOf(u"goals_"_s); // a sync client's placeholder, a permission
    LoadResult result = storage->load();
    ASSERT_TRUE(result.error.has_value());
    EXPECT_TRUE(result.error->contains(dataFile("goals"))) << result.error->toStdString();
    // Ends the injected failures, so the second half fails for a real reason only.
    fs.heal();

    // The income file is swapped for a folder of the same name, which exists but is no regular
    // file.
    ASSERT_TRUE(QFile::remove(dataFile("income")));
    ASSERT_TRUE(QDir().mkpath(dataFile("income")));
    result = storage->load();
    ASSERT_TRUE(result.error.has_value());
    EXPECT_TRUE(result.error->contains(dataFile("income"))) << result.error->toStdString();
}

// When files read on separate threads fail together, load still returns a single error naming one
// of them and no partial data.
TEST_F(CsvStorageTest, FailingReadsOnTheReaderThreadsGiveOneErrorNamingAFile)
{
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);
    // The income and expense files are read on threads of their own: both fail at once.
    for (const char* baseName : {"income", "expense"}) {
        ASSERT_TRUE(QFile::remove(dataFile(baseName)));
        ASSERT_TRUE(QDir().mkpath(dataFile(baseName)));
    }
    // Repeated because which reader fails first can differ from run to run.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const LoadResult result = storage->load();
        ASSERT_TRUE(result.error.has_value());
        EXPECT_TRUE(result.error->contains(dataFile("income")) || result.error->contains(dataFile("expense")))
            << result.error->toStdString();
        // A failed load gives a default StorageData, not whatever the other readers managed.
        EXPECT_EQ(result.data, StorageData());
    }
}

#ifndef Q_OS_WIN
// A FIFO would block the open forever and a link to /dev/zero would fill the
// memory: each is a load error naming the file, at once. (The test program
// runs under ctest's timeout, so a regression fails instead of hanging.)
TEST_F(CsvStorageTest, OnlyRegularFilesAreRead)
{
    // A FIFO or a link to a device at a data file's path is refused at once with an exact message,
    // while a link to a regular file is read through like the file itself.
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);
    const QString expense = dataFile("expense");
    // Kept so the linked file later holds exactly what was saved.
    const QByteArray saved = test::readFile(expense);

    ASSERT_TRUE(QFile::remove(expense));
    // Created where the expense file was, owner read/write only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(expense).constData(), 0600), 0);
    LoadResult result = storage->load();
    ASSERT_TRUE(result.error.has_value());
    // The message names the full path and gives the reason.
    EXPECT_EQ(*result.error, u"cannot read %1: it is not a regular file"_s.arg(expense));

    ASSERT_TRUE(QFile::remove(expense));
    // Resolves to a device, not a regular file.
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, expense));
    result = storage->load();
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(*result.error, u"cannot read %1: it is not a regular file"_s.arg(expense));

    // A link to a regular file is read through.
    ASSERT_TRUE(QFile::remove(expense));
    // Outside the data folder; only a link inside points here.
    const QString elsewhere = m_dir.path() + u"/synced-expense.csv"_s;
    test::writeFile(elsewhere, saved);
    ASSERT_TRUE(QFile::link(elsewhere, expense));
    result = storage->load();
    ASSERT_FALSE(result.error.has_value()) << result.error->toStdString();
    EXPECT_EQ(result.data, test::awkwardData());
}
#endif

// The limit is inclusive: an 11-byte file is refused at 10 and read at 11. A refused read leaves
// the output buffer as it was, and an empty file reads as empty under the default limit.
TEST(ReadRegularFile, FilesOverTheLimitAreNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f.csv"_s);
    test::writeFile(path, "0123456789A");
    QByteArray bytes = "untouched";
    // The error text states the limit that was passed.
    EXPECT_EQ(readRegularFile(path, bytes, 10), u"cannot read %1: it is larger than 10 bytes"_s.arg(path));
    EXPECT_EQ(bytes, "untouched");
    // Exactly at the limit is allowed.
    ASSERT_EQ(readRegularFile(path, bytes, 11), std::nullopt);
    EXPECT_EQ(bytes, "0123456789A");
    // The default limit, used when the third argument is left out: one shifted left 30 times,
    // 1073741824 bytes.
    EXPECT_EQ(kMaxReadBytes, qint64(1) << 30);
    // Overwrites with nothing, so the next read has zero bytes to give.
    test::writeFile(path, "");
    ASSERT_EQ(readRegularFile(path, bytes), std::nullopt);
    EXPECT_TRUE(bytes.isEmpty());
}

// Read in pieces (as a backup copies a file), a file of several blocks comes
// whole and in order, and what is refused whole is refused in pieces too.
TEST(ReadRegularFile, InPiecesAFileComesWholeAndTheSameFilesAreRefused)
{
    // readRegularFileInPieces hands the file over in pieces of at most 1 MiB (1048576 bytes). Read
    // in pieces, the file must arrive whole and in order, and the checks that refuse whole reads
    // must refuse piecewise ones too.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f.csv"_s);
    // 5 × 524288 + 17 = 2621457 bytes, which is two full 1 MiB pieces and a third of 524305 bytes.
    QByteArray large(5 * (qsizetype(1) << 19) + 17, Qt::Uninitialized);
    // A 23-byte repeating pattern. Since 23 does not divide 1048576, each piece starts at a
    // different point in the pattern, so a dropped, repeated or swapped piece changes the bytes.
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char('a' + i % 23);
    // Several blocks, less than one block, and empty.
    for (const QByteArray& contents : {large, QByteArray("0123456789A"), QByteArray()}) {
        test::writeFile(path, contents);
        QByteArray read;
        qsizetype pieces = 0;
        // The callback appends each piece and counts it; the function's own result must be
        // std::nullopt.
        ASSERT_EQ(readRegularFileInPieces(path,
                                          [&](QByteArrayView piece) {
                                              read.append(piece);
                                              ++pieces;
                                              // No piece may exceed 1 MiB.
                                              EXPECT_LE(piece.size(), qsizetype(1) << 20);
                                          }),
                  std::nullopt);
        EXPECT_EQ(read, contents);
        // Ceiling division by 1048576. For example, (2621457 + 1048575) >> 20 = 3 pieces, 11 bytes
        // give 1 piece, and 0 bytes give 0, so the callback never runs for an empty file.
        EXPECT_EQ(pieces, (contents.size() + (qsizetype(1) << 20) - 1) >> 20);
    }
    test::writeFile(path, "0123456789A");
    // The same limit check as readRegularFile, with the limit as the third argument.
    EXPECT_EQ(readRegularFileInPieces(
                  path, [](QByteArrayView) {}, 10),
              u"cannot read %1: it is larger than 10 bytes"_s.arg(path));
#ifndef Q_OS_WIN
    // A FIFO must be refused before anything is read from it.
    const QString fifo = dir.filePath(u"fifo.csv"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(readRegularFileInPieces(fifo, [](QByteArrayView) {}),
              u"cannot read %1: it is not a regular file"_s.arg(fifo));
#endif
}

// A file in another encoding is read, the person told, and the file as it
// was kept in a backup before the first save writes it as UTF-8.
TEST_F(CsvStorageTest, OlderEncodingIsToldAndBackedUpBeforeItIsRewritten)
{
    // A file in an older encoding is read and reported through both loaded.notices and the notice
    // handler. Before the first save rewrites it as UTF-8, the file is kept in a backup exactly as
    // it was, and later loads report nothing.
    auto storage = makeStorage();
    // Set before setFolder so backups go to a known place.
    storage->setBackupFolder(m_dir.path() + u"/backups"_s);
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(storage->saveAndWait(emptyStorageData), std::nullopt);
    // After this, one backup exists, and it predates the file written below.
    ASSERT_EQ(storage->saveAndWait(emptyStorageData), std::nullopt); // today's backup is made
    ASSERT_EQ(storage->backups().size(), 1);
    // The expense file in a single-byte encoding; these bytes are not valid UTF-8.
    const QByteArray original =
        "id,type,category,description,amount,monthYear\n1,Essential,Caf\xE9,\x80 5,5,2024-01";
    test::writeFile(dataFile("expense"), original);
    QStringList told;
    // Collects everything passed to the handler, so the test can compare it with loaded.notices.
    storage->setLoadNoticeHandler([&told](const QStringList& notices) { told += notices; });

    // Loads successfully; the encoding is a notice, not an error.
    LoadResult loaded = storage->load();
    ASSERT_FALSE(loaded.error.has_value());
    // The decoded text the test expects for the description column.
    EXPECT_EQ(loaded.data.expItems[0].description, u"\u20ac 5"_s);
    const QStringList expected{
        u"Expenses was saved in an older text encoding; Aurelo will write it as UTF-8"_s};
    EXPECT_EQ(loaded.notices, expected);
    EXPECT_EQ(told, expected);

    // The first save keeps the file as it was, then writes UTF-8.
    clock::setNowForTesting([] { return kNow.addSecs(60); });
    // The first save after the notice, which must back up the file before rewriting it.
    ASSERT_EQ(storage->saveAndWait(loaded.data), std::nullopt);
    // One more backup than before, made by this save.
    const QList<BackupInfo> backups = storage->backups();
    ASSERT_EQ(backups.size(), 2);
    // The newest backup comes first in the list, and inside it the expense file keeps the data
    // set's kNowSuffix.
    EXPECT_EQ(test::readFile(backups.first().path + u"/expense"_s + kNowSuffix + u".csv"_s), original);
    // The rewritten file now holds the same text in UTF-8 bytes.
    EXPECT_TRUE(test::readFile(dataFile("expense")).contains("Caf\xC3\xA9,\xE2\x82\xAC 5"));
    told.clear();
    // The file is UTF-8 now, so neither the result nor the handler gets a notice.
    loaded = storage->load();
    EXPECT_TRUE(loaded.notices.isEmpty());
    EXPECT_TRUE(told.isEmpty());
}

// A data set whose networth file is gone still counts as data. The remembered suffix is kept and
// the remaining files load.
TEST_F(CsvStorageTest, SetWithoutItsNetWorthFileIsKept)
{
    {
        auto storage = makeStorage();
        ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
        ASSERT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);
    }
    // Only the networth file is removed; the other files remain.
    ASSERT_TRUE(QFile::remove(dataFile("networth")));
    // Moved a day on, so a newly made suffix would differ from kNowSuffix.
    clock::setNowForTesting([] { return kNow.addDays(1); });
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);
    // Still kNowSuffix, so the old suffix was kept rather than replaced by a new one.
    EXPECT_EQ(storage->suffix(), kNowSuffix);
    EXPECT_TRUE(storage->hasData());
    StorageData expected = test::awkwardData();
    // The net worth entries are what the removed file held.
    expected.nwItems.clear();
    EXPECT_EQ(storage->load().data, expected);
}

// A name whose suffix part contains ".." gives no suffix, while a plain one beside it is found.
TEST_F(CsvStorageTest, ScanSkipsSuffixesThatAreNotPlainNames)
{
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));
    // The suffix part here would contain a ".." step.
    touch(m_dataFolder + u"/networth_backup..old.csv"_s);
    EXPECT_EQ(CsvStorage::scanForSuffix(m_dataFolder), std::nullopt);
    touch(m_dataFolder + u"/networth_20250101_120000.csv"_s);
    // The properly formed name is taken even with the other one present.
    EXPECT_EQ(CsvStorage::scanForSuffix(m_dataFolder), u"_20250101_120000"_s);
}

// A remembered folder that cannot be used leads to setup, and setupReason explains why, one reason
// per case.
TEST_F(CsvStorageTest, RejectedRememberedFolderSaysWhy)
{
    touch(m_dir.path() + u"/a-file"_s);
    const struct {
        QString folder;
        QString says;
    } cases[] = {
        {u"Finance"_s, u"is not a full path"_s},
        {m_dir.path() + u"/a-file"_s, u"is a file, not a folder"_s},
        {m_dir.path() + u"/moved-away"_s, u"is not there any more"_s},
        {u"/"_s + QString(4096, u'x'), u"longer than the system allows"_s},
    };
    for (const auto& c : cases) {
        // Only the first 60 characters are traced, because one case is over 4000 characters long.
        SCOPED_TRACE(c.folder.left(60).toStdString());
        // Each case overwrites the same key, so only the current case's folder is remembered.
        remember(CsvStorage::kFolderKey, c.folder);
        auto storage = makeStorage();
        ASSERT_EQ(storage->init(), std::nullopt);
        EXPECT_TRUE(storage->needsSetup());
        EXPECT_TRUE(storage->setupReason().startsWith(u"The folder remembered from last time"_s))
            << storage->setupReason().toStdString();
        // Each case must produce its own wording, not just a general refusal.
        EXPECT_TRUE(storage->setupReason().contains(c.says)) << storage->setupReason().toStdString();
    }
}

// A remembered suffix that is no plain file name ending is replaced by a new one. The folder stays
// usable, and startNotice says why the suffix was dropped.
TEST_F(CsvStorageTest, RejectedRememberedSuffixSaysWhy)
{
    const struct {
        QString suffix;
        QString says;
    } cases[] = {
        {u"_2024/x"_s, u"a path separator"_s},
        {u"_2024\\x"_s, u"a path separator"_s},
        {u"_2024"_s + QChar(0) + u"x"_s, u"a control character"_s},
        {u"_"_s + QString(300, u'9'), u"longer than a file name may be"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        // A new empty folder for each case, so no scan can find a suffix and a replacement must
        // come from the clock.
        QTemporaryDir folder;
        remember(CsvStorage::kFolderKey, folder.path());
        remember(CsvStorage::kSuffixKey, c.suffix);
        auto storage = makeStorage();
        ASSERT_EQ(storage->init(), std::nullopt);
        // Only the suffix is rejected; the folder is still accepted.
        EXPECT_FALSE(storage->needsSetup());
        EXPECT_EQ(storage->suffix(), kNowSuffix);
        // The notice names the specific problem with the rejected suffix.
        EXPECT_TRUE(storage->startNotice().contains(c.says)) << storage->startNotice().toStdString();
        EXPECT_TRUE(storage->startNotice().startsWith(u"The file name ending remembered from last time"_s));
    }
}

// A relative remembered folder leads to setup, and setFolder refuses a relative path without
// creating anything relative to the working directory.
TEST_F(CsvStorageTest, RelativeFolderIsNotUsable)
{
    remember(CsvStorage::kFolderKey, u"."_s);
    auto storage = makeStorage();
    EXPECT_EQ(storage->init(), std::nullopt);
    EXPECT_TRUE(storage->needsSetup());
    // Refused with an error.
    EXPECT_TRUE(storage->setFolder(u"data"_s).has_value());
    // Nothing named "data" appears in the working directory.
    EXPECT_FALSE(QFileInfo::exists(u"data"_s));
}

// A save that stopped part-way through replacing the files is completed at the next start. A file
// that was edited meanwhile and not yet replaced is kept as a copy and named in startNotice, and
// no temporary save files are left behind.
TEST_F(CsvStorageTest, InterruptedSaveIsCompletedAtTheNextStart)
{
    const StorageData before = test::awkwardData();
    StorageData after = before;
    // The data that differs between the two saves.
    after.goals.clear();
    after.nwItems.clear();
    {
        test::FaultyFileSystem fs;
        auto storage = makeStorage(fs);
        ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
        ASSERT_EQ(storage->saveAndWait(before), std::nullopt);
        // The program dies after the second of nine files was replaced.
        fs.failAt(test::FaultyFileSystem::Step::Rename, 4, 1000);
        // Updated from the background save, so the test can see the injected failure.
        SaveStatus status;
        storage->setSaveStatusHandler([&](const SaveStatus& reported) { status = reported; });
        storage->save(after);
        ASSERT_TRUE(test::waitUntil([&] { return status.error.has_value(); }));
        // Drops the pending data before the storage goes out of scope.
        storage->discardUnsaved();
    }
    // While it is closed, the goals file it had not replaced yet is edited.
    test::writeFile(dataFile("goals"), "id,name\n1,Edited while closed");
    // The next start, over the same INI and the real file system.
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);
    // The interrupted save is finished, so the whole of the later data loads.
    EXPECT_EQ(storage->load().data, after);
    // Built from "outside-edit", the time suffix, an underscore and the goals file's own name.
    const QString copy = u"outside-edit_20260412_093015_goals_20260412_093015.csv"_s;
    EXPECT_EQ(test::readFile(m_dataFolder + u"/"_s + copy), "id,name\n1,Edited while closed");
    EXPECT_TRUE(storage->startNotice().contains(copy)) << storage->startNotice().toStdString();
    // No entries matching either pattern are left in the folder, hidden ones included.
    EXPECT_EQ(QDir(m_dataFolder)
                  .entryList({u"*.aurelo-saving"_s, u".aurelo-commit*"_s}, QDir::Files | QDir::Hidden),
              QStringList());
}

// Saves made by the storage itself never count as outside changes. A file written in place, and a
// file replaced by a rename, each count once.
TEST_F(CsvStorageTest, OutsideEditsAreNoticedAndOwnSavesAreNot)
{
    auto storage = makeStorage();
    int outsideChanges = 0;
    // Counts every outside change reported.
    storage->setOutsideChangeHandler([&] { ++outsideChanges; });
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    // One awaited save, then one queued save.
    ASSERT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);
    storage->save(emptyStorageData);
    ASSERT_TRUE(storage->flush(5000));
    // Waits three times the reporting delay with a predicate that never holds, only to give any
    // late report time to arrive.
    test::waitUntil([] { return false; }, 3 * CsvStorage::kOutsideChangeDelayMs);
    // None of the storage's own writes counted.
    EXPECT_EQ(outsideChanges, 0);

    // A spreadsheet saves the expense file, in place and then by a rename.
    test::writeFile(dataFile("expense"),
                    "id,type,category,description,amount,monthYear\n1,Essential,Rent,,900,2026-04");
    // An in-place write is reported, and the next load sees the new row.
    ASSERT_TRUE(test::waitUntil([&] { return outsideChanges == 1; }));
    EXPECT_EQ(storage->load().data.expItems.size(), 1);
    // Written beside the data files under a name no data set uses.
    test::writeFile(m_dataFolder + u"/tmp.csv"_s, "id\n");
    ASSERT_TRUE(QFile::remove(dataFile("income")));
    // The income file is replaced by a rename, as some editors do.
    ASSERT_TRUE(QFile::rename(m_dataFolder + u"/tmp.csv"_s, dataFile("income")));
    // The rename counts as a second change.
    ASSERT_TRUE(test::waitUntil([&] { return outsideChanges == 2; }));
}

// seenInPlace reports a saved set only when a look found that save on disk before it was replaced,
// and it reports it once.
TEST_F(CsvStorageTest, ASaveFoundInPlaceIsWhatTheNextLoadSaysTheFilesHeld)
{
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(storage->saveAndWait(emptyStorageData), std::nullopt);
    // A data set of count expense rows with ids 1..count and amounts equal to their ids.
    const auto withExpenses = [](qint64 count) {
        StorageData data = emptyStorageData;
        QList<ExpenseItem> items;
        for (qint64 id = 1; id <= count; ++id)
            items.append({id, u"Essential"_s, u"Rent"_s, {}, double(id), u"2026-04"_s});
        // Replaces the empty list from emptyStorageData.
        data.expItems = EntryList<ExpenseItem>(items);
        return data;
    };
    // Outside contents with a single row, different from either saved set.
    const QByteArray outside = "id,type,category,description,amount,monthYear\n9,Essential,Food,,9,2026-04\n";

    // Replaced before any look found the save in place: nothing is known to
    // have been read from it.
    storage->save(withExpenses(1));
    // Waits until the save is fully written.
    ASSERT_TRUE(storage->flush(5000));
    test::writeFile(dataFile("expense"), outside);
    // Nothing is known to have been found in place, so nothing is reported.
    EXPECT_EQ(storage->load().seenInPlace, std::nullopt);

    // Found in place, then replaced: the next load says so, once.
    storage->save(withExpenses(2));
    // Written to disk before the check below looks at it.
    ASSERT_TRUE(storage->flush(5000));
    // The look that finds this save in place on disk.
    storage->checkForOutsideChanges();
    test::writeFile(dataFile("expense"), outside);
    // The load reports the set that was found in place.
    EXPECT_EQ(storage->load().seenInPlace, withExpenses(2));
    // A second load reports nothing, because the report is given only once.
    EXPECT_EQ(storage->load().seenInPlace, std::nullopt);
}

// A storage opened by init watches its files from the start, so every in-place edit is reported,
// including ones that leave the row count unchanged.
TEST_F(CsvStorageTest, FilesAreWatchedFromTheStartForEditsInPlace)
{
    // The expense header; each edit below adds different rows or line ends to it.
    const QByteArray header = "id,type,category,description,amount,monthYear";
    const QByteArray rows = "\n1,Essential,Rent,,900,2026-04\n2,Lifestyle,Books,,12,2026-04\n";
    {
        auto first = makeStorage();
        ASSERT_EQ(first->setFolder(m_dataFolder), std::nullopt);
        ASSERT_EQ(first->saveAndWait(emptyStorageData), std::nullopt);
    }
    // Written while no storage is open, so the next storage first meets this content at init.
    test::writeFile(dataFile("expense"), header + rows);
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);
    ASSERT_EQ(storage->suffix(), kNowSuffix);
    int outsideChanges = 0;
    // Set after init, so it catches only edits made from here on.
    storage->setOutsideChangeHandler([&] { ++outsideChanges; });
    // The two rows written before the start are loaded.
    ASSERT_EQ(storage->load().data.expItems.size(), 2);

    // A spreadsheet saving over the file in place changes no entry of the folder.
    const struct {
        // The edit's name, shown in the scoped trace when it fails.
        const char* kind;
        QByteArray contents;
        qsizetype entries;
    } edits[] = {
        {"a row added", header + rows + "3,Essential,Power,,40,2026-04\n", 3},
        {"CR LF line ends", header + "\r\n1,Essential,Rent,,900,2026-04\r\n2,Lifestyle,Books,,12,2026-04\r\n",
         2},
        {"a byte order mark", "\xEF\xBB\xBF" + header + rows, 2},
        {"rows re-ordered", header + "\n2,Lifestyle,Books,,12,2026-04\n1,Essential,Rent,,900,2026-04\n", 2},
    };
    // Each edit must raise the count, even when the parsed entries stay the same.
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.kind);
        const int before = outsideChanges;
        // The same file is truncated and rewritten, so no entry in the folder is added, removed or
        // renamed.
        QFile file(dataFile("expense"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Truncated in place rather than deleted.
        ASSERT_TRUE(file.resize(0));
        ASSERT_EQ(file.write(edit.contents), edit.contents.size());
        file.close();
        // Waits for a report newer than those seen before this edit.
        ASSERT_TRUE(test::waitUntil([&] { return outsideChanges > before; }));
        // Added rows give 3 entries; different line ends, a byte order mark and reordered rows all
        // give the same 2.
        EXPECT_EQ(storage->load().data.expItems.size(), edit.entries);
    }
}

// When the disk holds an outside edit that the storage has not loaded and it saves its own data,
// the outside file is kept as a copy and reported in outsideCopies. The storage's own data is then
// written, and the copy is not taken as a second data set.
TEST_F(CsvStorageTest, OutsideEditMeetingAnUnsavedChangeIsKeptAsACopy)
{
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(storage->saveAndWait(emptyStorageData), std::nullopt);
    const QByteArray theirs = "id,type,category,description,amount,monthYear\n7,Essential,Rent,,900,2026-04";
    // Changed on disk after the last save, without the storage loading it.
    test::writeFile(dataFile("expense"), theirs);

    SaveStatus status;
    storage->setSaveStatusHandler([&](const SaveStatus& reported) { status = reported; });
    const StorageData ours = test::awkwardData();
    storage->save(ours);
    ASSERT_TRUE(storage->flush(5000));
    // Waits until the handler reports the copy.
    ASSERT_TRUE(test::waitUntil([&] { return !status.outsideCopies.isEmpty(); }));
    // Built from "outside-edit", the time suffix, an underscore and the expense file's own name.
    const QString copy = u"outside-edit_20260412_093015_expense_20260412_093015.csv"_s;
    EXPECT_EQ(status.outsideCopies, QStringList{copy});
    EXPECT_EQ(test::readFile(m_dataFolder + u"/"_s + copy), theirs);
    EXPECT_EQ(storage->load().data, ours);
    // The copy is no data set of its own.
    EXPECT_EQ(CsvStorage::scanForSuffix(m_dataFolder), kNowSuffix);
}

// Unsaved data is written whole into a recovery folder that points back to its data folder and can
// be loaded for restore. Dismissing it removes it from the pending list but not from disk.
TEST_F(CsvStorageTest, UnsavedChangesGoCompleteToARecoveryFolderAndCanBeRestored)
{
    const QString recoveryRoot = m_dir.path() + u"/recovery"_s;
    auto storage = makeStorage();
    // Both roots are set before setFolder.
    storage->setRecoveryFolder(recoveryRoot);
    storage->setBackupFolder(m_dir.path() + u"/backups"_s);
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(storage->saveAndWait(emptyStorageData), std::nullopt);
    // With nothing unsaved, no folder is made, so the folder name is empty.
    EXPECT_EQ(storage->keepUnsavedForRecovery().folder, QString()); // nothing unsaved, nothing kept
    // A half-written folder of an earlier quit is no recovery folder.
    ASSERT_TRUE(QDir().mkpath(recoveryRoot + u"/2026-04-01_080000.partial"_s));

    // Every save fails from now on: a folder stands where the expense file was.
    ASSERT_TRUE(QFile::remove(dataFile("expense")));
    // A folder where the expense file was makes every save fail.
    ASSERT_TRUE(QDir().mkpath(dataFile("expense")));
    SaveStatus status;
    storage->setSaveStatusHandler([&](const SaveStatus& reported) { status = reported; });
    const StorageData unsaved = test::awkwardData();
    // Stays unsaved, so there is something to keep.
    storage->save(unsaved);
    ASSERT_TRUE(test::waitUntil([&] { return status.error.has_value(); }));

    // Succeeds even though saves to the data folder fail.
    const KeptUnsaved kept = storage->keepUnsavedForRecovery();
    ASSERT_EQ(kept.error, std::nullopt);
    // Only the folder just kept is pending; the ".partial" folder made earlier is not listed.
    EXPECT_EQ(storage->pendingRecoveries(), QStringList{kept.folder});
    EXPECT_TRUE(kept.folder.startsWith(recoveryRoot));
    EXPECT_EQ(RecoveryFolders::dataFolderOf(kept.folder), m_dataFolder);
    // Nine CSV files, one for each file of the data set.
    EXPECT_EQ(QDir(kept.folder).entryList({u"*.csv"_s}, QDir::Files).size(), 9);
    // Restoring from the kept folder gives back exactly the unsaved data.
    EXPECT_EQ(storage->loadBackupForRestore(kept.folder).data, unsaved);

    // Dropped first, so the dismissal below concerns only the kept folder.
    storage->discardUnsaved();
    storage->dismissRecovery(kept.folder);
    EXPECT_EQ(storage->pendingRecoveries(), QStringList());
    // Still on disk after being dismissed.
    EXPECT_TRUE(QFileInfo::exists(kept.folder)); // dismissed, not deleted
}

// Values survive a reopen even with commas, quotes or non-ASCII characters in them. An empty text
// comes back as an empty QString rather than std::nullopt, and an unset key reads as std::nullopt.
TEST(SettingsPreferences, KeepsTextsAndFlagsInItsFile)
{
    QTemporaryDir dir;
    const QString ini = dir.path() + u"/p.ini"_s;
    {
        SettingsPreferences prefs(ini);
        EXPECT_EQ(prefs.text(u"aurelo_data_folder"_s), std::nullopt);
        EXPECT_EQ(prefs.flag(u"aurelo_onboarding_done"_s), std::nullopt);
        // A value with characters that INI-style quoting must handle.
        EXPECT_EQ(prefs.setText(u"aurelo_data_folder"_s, u"/data/\u20b9, \"x\""_s), std::nullopt);
        // An empty value, which must read back as set.
        EXPECT_EQ(prefs.setText(u"aurelo_file_suffix"_s, QString()), std::nullopt);
        EXPECT_EQ(prefs.setFlag(u"aurelo_onboarding_done"_s, true), std::nullopt);
    }
    SettingsPreferences reopened(ini);
    EXPECT_EQ(reopened.text(u"aurelo_data_folder"_s), u"/data/\u20b9, \"x\""_s);
    // An empty QString, not std::nullopt, so the empty value counts as set.
    EXPECT_EQ(reopened.text(u"aurelo_file_suffix"_s), QString());
    EXPECT_EQ(reopened.flag(u"aurelo_onboarding_done"_s), true);
}

// When the data folder disappears, saves fail with "is gone" and the folder is not recreated. Once
// it exists again, retrySaving takes the lock again before writing.
TEST_F(CsvStorageTest, VanishedFolderIsNotMadeAnewUntilItsLockIsTakenAgain)
{
    auto storage = makeStorage();
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);
    SaveStatus status;
    storage->setSaveStatusHandler([&](const SaveStatus& reported) { status = reported; });

    // The folder is removed, the lock file with it.
    ASSERT_TRUE(QDir(m_dataFolder).removeRecursively());
    // Queued; it will fail because there is nowhere to write.
    storage->save(emptyStorageData);
    ASSERT_TRUE(test::waitUntil([&] { return status.error.has_value(); }));
    // The error says the folder is gone.
    EXPECT_TRUE(status.error->contains(u"is gone"_s)) << status.error->toStdString();
    EXPECT_EQ(status.unsaved, 1);
    // The failed save did not make the folder again.
    EXPECT_FALSE(QFileInfo::exists(m_dataFolder));

    // Made anew (a sync client puts it back): the lock is taken again, then the set is written.
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));
    // Retries only because it is asked to. This call takes the lock again and then writes.
    storage->retrySaving();
    ASSERT_TRUE(storage->flush(15000));
    EXPECT_EQ(storage->load().data, emptyStorageData);
    // A new storage is refused, so the lock was taken again.
    auto second = makeStorage();
    ASSERT_EQ(second->init(), std::nullopt);
    // Held by the first storage again.
    EXPECT_TRUE(second->folderHeldElsewhere());
}

// When the data folder is removed and made again, then opened by another storage, the first
// storage refuses to write into it and leaves the other's lock in place when it ends.
TEST_F(CsvStorageTest, FolderMadeAnewAndOpenedElsewhereIsNotWrittenByTheFirst)
{
    auto first = makeStorage();
    ASSERT_EQ(first->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(first->saveAndWait(test::awkwardData()), std::nullopt);
    // Removed with the first storage's lock inside, then made again empty.
    ASSERT_TRUE(QDir(m_dataFolder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(m_dataFolder));

    // A second start finds the folder free and opens it.
    auto second = makeStorage();
    // The new empty folder carries no lock, so this storage opens it.
    ASSERT_EQ(second->init(), std::nullopt);
    ASSERT_FALSE(second->folderHeldElsewhere());
    ASSERT_EQ(second->saveAndWait(emptyStorageData), std::nullopt);

    // The first storage finds another holder's lock and does not write.
    const StorageError refused = first->saveAndWait(test::awkwardData());
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(u"open in another Aurelo window"_s)) << refused->toStdString();
    // The second storage's data is untouched.
    EXPECT_EQ(second->load().data, emptyStorageData);
    // The first one going does not take the second one's lock with it.
    first.reset();
    // Destroying the first did not remove the lock the second owns.
    EXPECT_TRUE(QFileInfo::exists(m_dataFolder + u"/.aurelo.lock"_s));
    // A third storage is refused, so the second still holds the folder.
    auto third = makeStorage();
    ASSERT_EQ(third->init(), std::nullopt);
    EXPECT_TRUE(third->folderHeldElsewhere());
}

// When every file in the folder is removed, including the lock, the storage does not treat that as
// an edit that emptied the data. It writes its data and lock again. Removing a single data file is
// an outside change like any other.
TEST_F(CsvStorageTest, EmptiedFolderIsWrittenAgainNotReadAsEmpty)
{
    auto storage = makeStorage();
    int outsideChanges = 0;
    storage->setOutsideChangeHandler([&] { ++outsideChanges; });
    ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
    ASSERT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);
    // Hidden files are listed too, so the lock file goes as well.
    for (const QString& name : QDir(m_dataFolder).entryList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::remove(m_dataFolder + u"/"_s + name));

    // This look finds every file gone.
    storage->checkForOutsideChanges();
    ASSERT_TRUE(storage->flush(15000));
    // Emptying the whole folder did not count as an outside change.
    EXPECT_EQ(outsideChanges, 0);
    EXPECT_EQ(storage->load().data, test::awkwardData());
    // The lock file was made again.
    EXPECT_TRUE(QFileInfo::exists(m_dataFolder + u"/.aurelo.lock"_s));
    // One file taken away is an edit like any other.
    ASSERT_TRUE(QFile::remove(dataFile("goals")));
    // Only one file is missing this time.
    storage->checkForOutsideChanges();
    // Counted at once, with no wait, so this check reports the change synchronously.
    EXPECT_EQ(outsideChanges, 1);
}

#ifndef Q_OS_WIN
// When no lock can be made because the folder is not writable, the folder still opens read-only.
// The data loads, changes are refused with the readOnlyReason text, and once the folder is
// writable again a check takes the lock and changes are saved.
TEST_F(CsvStorageTest, FolderWhereNoLockCanBeMadeOpensReadOnly)
{
    {
        auto storage = makeStorage();
        ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
        ASSERT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);
    }
    // Skipped when test::PermissionsBind cannot make permission bits restrict access.
    test::PermissionsBind bind;
    if (!bind.active())
        GTEST_SKIP() << "permissions cannot be made to bind here";
    // Owner read and search only: files can be listed and read but not created.
    ASSERT_TRUE(QFile::setPermissions(m_dataFolder, QFile::ReadOwner | QFile::ExeOwner));
    auto storage = makeStorage();
    // The folder opens and is not reported as held elsewhere.
    ASSERT_EQ(storage->init(), std::nullopt);
    EXPECT_FALSE(storage->needsSetup());
    EXPECT_FALSE(storage->folderHeldElsewhere());
    // The reason mentions read-only.
    EXPECT_TRUE(storage->readOnlyReason().contains(u"read-only"_s))
        << storage->readOnlyReason().toStdString();

    // The application state is used to show how refusals reach changes.
    AppState state;
    QStringList refusals;
    // Collects each reason passed to changeRefused.
    QObject::connect(&state, &AppState::changeRefused,
                     [&](const QString& reason) { refusals.append(reason); });
    ASSERT_EQ(state.init(storage.get()), std::nullopt);
    // The data loads despite the missing lock.
    EXPECT_EQ(state.snapshot(), test::awkwardData());
    // Refused: the snapshot below is unchanged, and the reason matches readOnlyReason.
    state.addExpItem({900, u"Essential"_s, u"Rent"_s, {}, 900, u"2026-04"_s});
    EXPECT_EQ(state.snapshot(), test::awkwardData());
    EXPECT_EQ(refusals, QStringList{storage->readOnlyReason()});
    // A refused change leaves nothing to undo.
    EXPECT_FALSE(state.canUndo());
    // A direct save is refused as well, and the error mentions read-only.
    const StorageError refused = storage->saveAndWait(emptyStorageData);
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(u"read-only"_s)) << refused->toStdString();

    // Writable again: the lock is taken and changes are saved.
    ASSERT_TRUE(QFile::setPermissions(m_dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Takes the lock and clears readOnlyReason, now that the folder can be written.
    storage->checkForOutsideChanges();
    // An empty reason means writable.
    EXPECT_EQ(storage->readOnlyReason(), QString());
    // Accepted and saved this time.
    state.addExpItem({900, u"Essential"_s, u"Rent"_s, {}, 900, u"2026-04"_s});
    ASSERT_TRUE(storage->flush(5000));
    // Exactly one expense more than before.
    EXPECT_EQ(storage->load().data.expItems.size(), test::awkwardData().expItems.size() + 1);
}

// A stale lock from this host that cannot be removed because the folder is not writable opens the
// folder read-only, not held elsewhere. The reason says the holder is no longer running, and the
// data still loads.
TEST_F(CsvStorageTest, StaleLockThatCannotBeRemovedOpensReadOnlyNotHeldElsewhere)
{
    // Its process id no longer runs once it has finished.
    QProcess gone;
    gone.start(QStringLiteral(AURELO_SAVE_KILL_CHILD), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 child = gone.processId();
    // The storage saves a data set and then ends, leaving the files to read.
    ASSERT_TRUE(gone.waitForFinished());
    {
        auto storage = makeStorage();
        ASSERT_EQ(storage->setFolder(m_dataFolder), std::nullopt);
        ASSERT_EQ(storage->saveAndWait(test::awkwardData()), std::nullopt);
    }
    // A lock naming the ended process, this program and this machine's host name.
    test::writeFile(m_dataFolder + u"/.aurelo.lock"_s,
                    QByteArray::number(child) + "\nAurelo\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    // Skipped when permissions cannot be made to restrict access.
    test::PermissionsBind bind;
    if (!bind.active())
        GTEST_SKIP() << "permissions cannot be made to bind here";
    // Read and search only, so the stale lock cannot be removed or replaced.
    ASSERT_TRUE(QFile::setPermissions(m_dataFolder, QFile::ReadOwner | QFile::ExeOwner));
    auto storage = makeStorage();
    ASSERT_EQ(storage->init(), std::nullopt);
    // Restored right after init, so the state checked below is what init found.
    QFile::setPermissions(m_dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Not reported as held elsewhere.
    EXPECT_FALSE(storage->folderHeldElsewhere());
    EXPECT_FALSE(storage->needsSetup());
    // The reason says the lock's holder is no longer running.
    EXPECT_TRUE(storage->readOnlyReason().contains(u"no longer running"_s))
        << storage->readOnlyReason().toStdString();
    // Reading works the same in read-only mode.
    EXPECT_EQ(storage->load().data, test::awkwardData());
}
#endif

} // namespace
} // namespace aurelo
