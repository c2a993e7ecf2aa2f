// An outside program replaces a data file with a version it made before the
// window's latest change, at a random moment around the window's save.
#include "app_state.h"
#include "csv_storage.h"
#include "data_files.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

ExpenseItem expense(qint64 id, const QString& category)
{
    return {id, u"Essential"_s, category, {}, double(id), u"2026-04"_s};
}

StorageData readSet(const QString& folder, const QString& suffix)
{
    return decodeDataFiles([&](const char* baseName) -> std::optional<QByteArray> {
        const QString path = dataFilePath(folder, baseName, suffix);
        if (!QFileInfo::exists(path))
            return std::nullopt;
        return test::readFile(path);
    });
}

// Whether the data set or a copy kept beside it holds the expense `id`.
bool anyVersionHolds(const QString& folder, const QString& suffix, qint64 id)
{
    if (readSet(folder, suffix).expItems.findById(id))
        return true;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({u"*expense*.csv"_s}, QDir::Files)) {
        if (test::readFile(dir.filePath(name)).contains(QByteArray::number(id) + ",Essential"))
            return true;
    }
    return false;
}

TEST(ReloadRace, AnOutsideReplaceAroundASaveNeverLosesTheWindowsChange)
{
    test::ensureApp();
    constexpr int kTries = 30;
    // The outside version is taken in after the watch's quiet time and the
    // window's answer saved; a loaded machine may take long for that.
    constexpr int kSettleLimitMs = 60000;
    int windowLosses = 0;
    int outsideLosses = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        SCOPED_TRACE(attempt);
        QTemporaryDir dir;
        const QString folder = dir.path() + u"/data"_s;
        CsvStorage storage(std::make_unique<SettingsPreferences>(dir.path() + u"/prefs.ini"_s));
        storage.setBackupFolder(dir.path() + u"/backups"_s);
        ASSERT_EQ(storage.setFolder(folder), std::nullopt);
        AppState state;
        ASSERT_EQ(state.init(&storage), std::nullopt);
        state.addExpItem(expense(1, u"Rent"_s));
        ASSERT_TRUE(storage.flush(5000));

        // The outside program reads the file now and writes its version back later.
        const QString path = dataFilePath(folder, "expense", storage.suffix());
        QByteArray theirs = test::readFile(path);
        if (!theirs.endsWith('\n'))
            theirs += '\n';
        theirs += "2,Essential,Outside,,2,2026-04\n";
        const auto delay = std::chrono::microseconds(QRandomGenerator::global()->bounded(40000));
        std::thread writer([&] {
            std::this_thread::sleep_for(delay);
            const QString temporary = folder + u"/.outside.tmp"_s;
            test::writeFile(temporary, theirs);
            std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData());
        });
        state.addExpItem(expense(3, u"Window"_s));
        writer.join();

        // Settled: nothing left to save and the files hold what the window
        // shows, so no outside version is left to take in either.
        const bool settled = test::waitUntil(
            [&] {
                if (storage.saveStatus().unsaved > 0)
                    return false;
                return readSet(folder, storage.suffix()) == state.snapshot();
            },
            kSettleLimitMs);
        if (!settled) {
            ADD_FAILURE() << "did not settle within " << kSettleLimitMs
                          << " ms (not a lost change): " << storage.saveStatus().unsaved
                          << " changes unsaved, the window "
                          << (state.expItems().findById(3) ? "holds" : "lacks") << " its entry";
            continue;
        }
        if (!state.expItems().findById(3) || !anyVersionHolds(folder, storage.suffix(), 3)) {
            ADD_FAILURE() << "lost the window's change: the window "
                          << (state.expItems().findById(3) ? "holds" : "lacks")
                          << " its entry after the files settled";
            ++windowLosses;
        }
        if (!anyVersionHolds(folder, storage.suffix(), 2))
            ++outsideLosses;
    }
    EXPECT_EQ(windowLosses, 0);
    // An outside version that lands between a save's last check and its rename is the commit's to keep.
    RecordProperty("outside_losses", outsideLosses);
}

} // namespace
} // namespace aurelo
