#include "csv_storage.h"

#include "formatters.h"

#include "clock.h"
#include "conflict_copies.h"
#include "conflict_review.h"
#include "data_files.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace aurelo {
namespace {

// Takes the lock of `folder`; an error text when another program has it. A
// folder where no lock can be made is opened without one, read-only, with
// the reason in `readOnly`.
StorageError lockFolder(const QString& folder, std::shared_ptr<FolderLock>& lock, QString& readOnly)
{
    FolderLock::Outcome outcome = FolderLock::Outcome::Locked;
    lock = FolderLock::acquire(folder, outcome);
    readOnly.clear();
    if (outcome == FolderLock::Outcome::HeldElsewhere)
        return FolderLock::heldElsewhereMessage(folder);
    if (outcome != FolderLock::Outcome::Locked) {
        readOnly = FolderLock::readOnlyReason(folder, outcome);
        qWarning().noquote() << "AURELO lock error:" << readOnly;
    }
    return std::nullopt;
}

bool sameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// Reads the data set with `suffix` in `folder`. Missing files give defaults;
// a file that is there but cannot be read is an error, never taken for an
// empty one (the next save would replace it with nothing). What is read goes
// to `ledger` when one is given; files read from another encoding than UTF-8
// are named in `reencoded`.
LoadResult readDataSet(FileSystem& fs, const QString& folder, const QString& suffix, FileLedger* ledger,
                       QStringList* reencoded = nullptr)
{
    // Files are read on the reader's threads too: the first error is kept,
    // under the lock, and the rest are not read.
    std::mutex mutex;
    StorageError firstError;
    const auto failed = [&] {
        std::lock_guard lock(mutex);
        return firstError.has_value();
    };
    LoadReport report;
    StorageData data = decodeDataFiles(
        [&](const char* baseName) -> std::optional<QByteArray> {
            const QString path = dataFilePath(folder, baseName, suffix);
            if (failed())
                return std::nullopt;
            if (!QFileInfo::exists(path)) {
                if (ledger)
                    ledger->recordMissing(path);
                return std::nullopt;
            }
            QByteArray bytes;
            if (StorageError error = fs.read(path, bytes)) {
                std::lock_guard lock(mutex);
                if (!firstError)
                    firstError = std::move(error);
                return std::nullopt;
            }
            if (ledger)
                ledger->record(path, bytes);
            return bytes;
        },
        &report);
    // decodeDataFiles has joined its threads: nothing writes firstError any more.
    LoadResult result;
    if (firstError) {
        result.error = std::move(firstError);
        return result;
    }
    result.data = std::move(data);
    result.notices = std::move(report.notices);
    if (reencoded)
        *reencoded = std::move(report.reencoded);
    return result;
}

} // namespace

QString rememberedFolderProblem(const QString& path)
{
    const QString start = QStringLiteral("The folder remembered from last time");
    if (path.isEmpty())
        return {};
    // A relative path would depend on where the program was started from.
    if (QDir::isRelativePath(path))
        return QStringLiteral("%1, \"%2\", is not a full path. Choose the folder again.").arg(start, path);
    if (path.contains(QChar(0)))
        return QStringLiteral("%1 holds a character no folder name can have. Choose the folder again.")
            .arg(start);
    // The longest path the system takes (4096 bytes on Linux, with its end).
    constexpr qsizetype kLongestPathBytes = 4095;
    if (path.toUtf8().size() > kLongestPathBytes)
        return QStringLiteral("%1 is longer than the system allows (%2 characters). Choose the folder again.")
            .arg(start)
            .arg(path.size());
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        return QStringLiteral("%1, %2, is a file, not a folder. Choose a folder.")
            .arg(start, homeShortened(path));
    if (!info.exists())
        return QStringLiteral("%1, %2, is not there any more. Choose it again, or another folder.")
            .arg(start, homeShortened(path));
    return {};
}

QString rememberedSuffixProblem(const QString& suffix)
{
    constexpr qsizetype kShownChars = 40;
    QString shown = suffix;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    if (shown.size() > kShownChars)
        shown = shown.left(kShownChars) + QStringLiteral("…");
    return QStringLiteral("The file name ending remembered from last time (\"%1\") was not used: %2. "
                          "Aurelo opened the data set it found in the folder.")
        .arg(shown, suffixProblem(suffix));
}

CsvStorage::CsvStorage(std::unique_ptr<Preferences> preferences, FolderPicker* picker, QObject* parent,
                       FileSystem& fs)
    : QObject(parent), m_preferences(std::move(preferences)), m_picker(picker), m_fs(fs),
      m_backups(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                QStringLiteral("/backups")),
      m_recovery(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                 QStringLiteral("/recovery")),
      m_saver(fs, m_ledger)
{
    // Before the first save of a day, the files as they are go to that day's backup.
    m_saver.setBeforeWrite([this](const QString& folder, const QString& suffix) -> StorageError {
        StorageError error = m_backups.backUpIfDue(m_fs, folder, suffix, clock::now());
        if (!error && m_backupBeforeNextWrite.exchange(false))
            error = m_backups.backUpNow(m_fs, folder, suffix, clock::now());
        if (error)
            qWarning().noquote() << "AURELO backup error:" << *error;
        // A copy promised to the person is on disk before the set that differs from it.
        return writeKeptCopies();
    });
    // Before every save: the folder is still there and still locked by this program.
    m_saver.setGuard([this](const QString& folder, const QString&) { return prepareFolder(folder); });
    m_outsideChangeTimer.setSingleShot(true);
    m_outsideChangeTimer.setInterval(kOutsideChangeDelayMs);
    connect(&m_outsideChangeTimer, &QTimer::timeout, this, &CsvStorage::checkForOutsideChanges);
    const auto changedOnDisk = [this] { m_outsideChangeTimer.start(); };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changedOnDisk);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changedOnDisk);
}

CsvStorage::~CsvStorage() = default;

StorageError CsvStorage::init()
{
    m_onboardingDone = m_preferences->flag(kOnboardingKey).value_or(false);
    const std::optional<QString> remembered = m_preferences->text(kFolderKey);
    m_setupReason = remembered ? rememberedFolderProblem(*remembered) : QString();
    if (!remembered || !m_setupReason.isEmpty()) {
        if (!m_setupReason.isEmpty())
            qWarning().noquote() << "AURELO preferences:" << m_setupReason;
        m_needsSetup = true;
        Q_EMIT changed();
        return std::nullopt;
    }
    m_backups.removeLeftovers();
    std::shared_ptr<FolderLock> lock;
    QString readOnly;
    if (lockFolder(*remembered, lock, readOnly)) {
        m_heldElsewhere = *remembered;
        m_needsSetup = true;
        Q_EMIT changed();
        return std::nullopt;
    }
    setLock(*remembered, lock, readOnly);
    m_folder = *remembered;
    m_needsSetup = false;
    if (readOnly.isEmpty())
        recover(m_folder);

    // A set missing only its net worth file is still the set: its other files load.
    const std::optional<QString> suffix = m_preferences->text(kSuffixKey);
    if (suffix && !isPlainSuffix(*suffix)) {
        const QString problem = rememberedSuffixProblem(*suffix);
        qWarning().noquote() << "AURELO preferences:" << problem;
        m_startNotice += (m_startNotice.isEmpty() ? QString() : QStringLiteral(" ")) + problem;
    }
    const bool rememberedSet = suffix && isPlainSuffix(*suffix) && hasAnyDataFile(m_folder, *suffix);
    m_suffix = rememberedSet ? *suffix : scanForSuffix(m_folder).value_or(timestamp());
    // The files are watched from now on, before anything is read or shown: an
    // edit made in place right after the start changes no folder entry.
    watchFolder();
    findConflictCopies();
    Q_EMIT changed();
    if (rememberedSet)
        return std::nullopt;
    return m_preferences->setText(kSuffixKey, m_suffix);
}

StorageError CsvStorage::setFolder(const QString& path)
{
    return openFolder(path, nullptr);
}

bool CsvStorage::heldByOtherComputer(const QString& path) const
{
    return !path.isEmpty() && !QDir::isRelativePath(path) && FolderLock::heldByOtherComputer(path);
}

StorageError CsvStorage::openHereAnyway(const QString& path)
{
    if (!heldByOtherComputer(path))
        return setFolder(path);
    if (!m_folder.isEmpty() && !aurelo::sameFolder(m_folder, path) && !m_saver.flush(kFolderChangeWaitMs))
        return setFolder(path); // says why the folder cannot be changed yet
    FolderLock::Outcome outcome = FolderLock::Outcome::Locked;
    std::shared_ptr<FolderLock> lock = FolderLock::takeOverFromOtherComputer(path, outcome);
    if (outcome == FolderLock::Outcome::HeldElsewhere)
        return FolderLock::heldElsewhereMessage(path);
    if (!lock)
        return FolderLock::readOnlyReason(path, outcome);
    qWarning().noquote() << "AURELO lock: the data folder" << path
                         << "was held by another computer; it is opened here anyway";
    return openFolder(path, std::move(lock));
}

StorageError CsvStorage::openFolder(const QString& path, std::shared_ptr<FolderLock> taken)
{
    if (QDir::isRelativePath(path))
        return QStringLiteral("the folder %1 is not a full path").arg(path);
    const bool sameFolder = !m_folder.isEmpty() && aurelo::sameFolder(m_folder, path);
    if (!sameFolder && !m_folder.isEmpty() && !m_saver.flush(kFolderChangeWaitMs)) {
        const SaveStatus status = m_saver.status();
        return QStringLiteral("the latest changes could not be saved to %1 yet (%2)")
            .arg(homeShortened(m_folder), status.error.value_or(QStringLiteral("still saving")));
    }
    std::shared_ptr<FolderLock> lock;
    QString readOnly;
    {
        std::lock_guard guard(m_lockMutex);
        lock = m_lock;
        readOnly = m_readOnlyReason;
    }
    if (!sameFolder) {
        if (StorageError error = m_fs.createFolder(path))
            return error;
        if (taken) {
            lock = std::move(taken);
            readOnly.clear();
        } else if (StorageError error = lockFolder(path, lock, readOnly)) {
            return error;
        }
    }
    m_beforeSetFolder = Remembered{m_folder,
                                   m_suffix,
                                   m_needsSetup,
                                   m_preferences->text(kFolderKey),
                                   m_preferences->text(kSuffixKey),
                                   currentLock(),
                                   readOnlyReason()};
    setLock(path, lock, readOnly);
    m_folder = path;
    m_history.clear(); // another folder's records say nothing of this one's copies
    m_seenInPlace.reset();
    m_handedUnseen = false;
    m_needsSetup = false;
    m_heldElsewhere.clear();
    if (readOnly.isEmpty())
        recover(path);
    m_suffix = scanForSuffix(path).value_or(timestamp());
    watchFolder();
    findConflictCopies();
    Q_EMIT changed();
    if (StorageError error = m_preferences->setText(kFolderKey, path))
        return error;
    return m_preferences->setText(kSuffixKey, m_suffix);
}

void CsvStorage::forgetFolder()
{
    if (!m_beforeSetFolder)
        return;
    const Remembered before = *std::exchange(m_beforeSetFolder, std::nullopt);
    m_folder = before.folder;
    m_suffix = before.suffix;
    m_needsSetup = before.needsSetup;
    setLock(before.folder, before.lock, before.readOnlyReason);
    watchFolder();
    findConflictCopies();
    const auto restore = [this](const QString& key, const std::optional<QString>& value) {
        const StorageError error = value ? m_preferences->setText(key, *value) : m_preferences->remove(key);
        if (error)
            qWarning().noquote() << "AURELO preferences error:" << *error;
    };
    restore(kFolderKey, before.folderKey);
    restore(kSuffixKey, before.suffixKey);
    Q_EMIT changed();
}

std::optional<QString> CsvStorage::pickFolder()
{
    if (!m_picker)
        return std::nullopt;
    return m_picker->pickFolder(kPickerTitle);
}

bool CsvStorage::hasData() const
{
    return !m_folder.isEmpty() && hasAnyDataFile(m_folder, m_suffix);
}

bool CsvStorage::hasAnyDataFile(const QString& folder, const QString& suffix)
{
    return std::any_of(kDataFileBaseNames.cbegin(), kDataFileBaseNames.cend(), [&](const char* baseName) {
        return QFileInfo::exists(dataFilePath(folder, baseName, suffix));
    });
}

QString CsvStorage::folderDisplay() const
{
    return homeShortened(m_folder);
}

StorageError CsvStorage::markOnboardingDone()
{
    if (!m_onboardingDone) {
        m_onboardingDone = true;
        Q_EMIT changed();
    }
    return m_preferences->setFlag(kOnboardingKey, true);
}

LoadResult CsvStorage::load()
{
    // A save still queued for these files would otherwise be read over.
    m_saver.flush(kFolderChangeWaitMs);
    if (m_folder.isEmpty())
        return {decodeDataFiles([](const char*) { return std::nullopt; }), std::nullopt};
    // A file as this window last wrote or read it is no version from
    // elsewhere: its time says nothing of when the other side wrote.
    QSet<QString> fromElsewhere;
    for (const char* baseName : kDataFileBaseNames) {
        const std::optional<FileLedger::Mark> seen = m_ledger.known(filePath(baseName));
        const FileLedger::Mark now = FileLedger::stamp(filePath(baseName));
        if (!seen || !seen->exists || seen->size != now.size || seen->modified != now.modified)
            fromElsewhere.insert(QLatin1String(baseName));
    }
    QStringList reencoded;
    LoadResult result = readDataSet(m_fs, m_folder, m_suffix, &m_ledger, &reencoded);
    if (result.error)
        return result;
    m_beforeSetFolder.reset(); // the folder change is done: the old folder is free again
    // A file read from another encoding is rewritten as UTF-8 by the next
    // save; the files as they are go to a backup first.
    if (!reencoded.isEmpty())
        m_backupBeforeNextWrite = true;
    QHash<QString, QDateTime> fileTimes;
    for (const char* baseName : kDataFileBaseNames) {
        if (fromElsewhere.contains(QLatin1String(baseName)))
            fileTimes.insert(QLatin1String(baseName), QFileInfo(filePath(baseName)).lastModified());
    }
    m_history.note(result.data, RecordHistory::Source::Read, QDateTime::currentDateTime(), fileTimes);
    result.seenInPlace = std::exchange(m_seenInPlace, std::nullopt);
    m_handedUnseen = false;
    if (m_loadNoticeHandler)
        m_loadNoticeHandler(result.notices);
    return result;
}

void CsvStorage::save(const StorageData& data)
{
    m_history.note(data, RecordHistory::Source::Written, QDateTime::currentDateTime());
    m_lastHanded = data;
    m_handedUnseen = true;
    m_saver.save(m_folder, m_suffix, data);
}

StorageError CsvStorage::saveAndWait(const StorageData& data)
{
    m_history.note(data, RecordHistory::Source::Written, QDateTime::currentDateTime());
    m_lastHanded = data;
    m_handedUnseen = true;
    StorageError error = m_saver.saveAndWait(m_folder, m_suffix, data);
    if (!error)
        m_beforeSetFolder.reset(); // the folder change is done: the old folder is free again
    return error;
}

bool CsvStorage::flush(int timeoutMs)
{
    return m_saver.flush(timeoutMs);
}

void CsvStorage::setSaveStatusHandler(std::function<void(const SaveStatus&)> handler)
{
    m_saver.setStatusHandler(std::move(handler));
}

void CsvStorage::setLoadNoticeHandler(std::function<void(const QStringList&)> handler)
{
    m_loadNoticeHandler = std::move(handler);
}

void CsvStorage::setOutsideChangeHandler(std::function<void()> handler)
{
    m_outsideChangeHandler = std::move(handler);
}

void CsvStorage::checkForOutsideChanges()
{
    if (m_folder.isEmpty())
        return;
    // While a save is under way its own renames are on disk; it checks the
    // files itself before it replaces them.
    if (!m_saver.idle()) {
        m_outsideChangeTimer.start();
        return;
    }
    watchFolder();        // a file replaced by a rename is watched anew
    findConflictCopies(); // a sync client writes its copies beside the files
    if (!readOnlyReason().isEmpty() && retakeLock())
        Q_EMIT changed();
    if (dataSetGone()) {
        // The folder was removed or emptied: not an edit to take in. The
        // data in the window is written again, once the folder is there and
        // its lock is taken again; until then the save says the folder is gone.
        qWarning().noquote() << "AURELO the data files are gone from" << m_folder << "; writing them again";
        if (m_lastHanded)
            m_saver.save(m_folder, m_suffix, *m_lastHanded);
        return;
    }
    bool outside = false;
    for (const char* baseName : kDataFileBaseNames) {
        if (m_ledger.check(m_fs, filePath(baseName)) != FileLedger::State::Known)
            outside = true;
    }
    if (outside) {
        if (m_outsideChangeHandler)
            m_outsideChangeHandler();
        return;
    }
    // Every file is as the last save left it: from now on another computer
    // or program can have read that save, and a version of theirs is made
    // from it or from a later one. Its records count as found in the files.
    if (m_handedUnseen && m_lastHanded && m_saver.status().unsaved == 0) {
        m_handedUnseen = false;
        m_seenInPlace = m_lastHanded;
        m_history.note(*m_lastHanded, RecordHistory::Source::Read, QDateTime::currentDateTime());
    }
}

bool CsvStorage::dataOnlyInMemory() const
{
    return !m_folder.isEmpty() && (!QFileInfo(m_folder).isDir() || !hasAnyDataFile(m_folder, m_suffix));
}

QStringList CsvStorage::keepWindowVersion(const StorageData& window, const StorageData& files)
{
    if (m_folder.isEmpty())
        return {};
    const QString stamp = clock::now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QStringList names;
    QList<QPair<QString, QByteArray>> copies;
    for (const char* baseName : kDataFileBaseNames) {
        QByteArray ours = encodeDataFile(window, baseName);
        if (ours == encodeDataFile(files, baseName))
            continue;
        const QString fileName = QFileInfo(filePath(baseName)).fileName();
        QString name = QStringLiteral("window-version_%1_%2").arg(stamp, fileName);
        for (int n = 2; QFileInfo::exists(QDir(m_folder).filePath(name)); ++n)
            name = QStringLiteral("window-version_%1_%2_%3").arg(stamp).arg(n).arg(fileName);
        names.append(name);
        copies.append({QDir(m_folder).filePath(name), std::move(ours)});
    }
    std::lock_guard lock(m_copiesMutex);
    m_keptCopies.append(copies);
    return names;
}

StorageError CsvStorage::writeKeptCopies()
{
    QList<QPair<QString, QByteArray>> copies;
    {
        std::lock_guard lock(m_copiesMutex);
        copies.swap(m_keptCopies);
    }
    for (qsizetype i = 0; i < copies.size(); ++i) {
        if (StorageError error = m_fs.writeDurably(copies[i].first, copies[i].second)) {
            // Kept for the next attempt, which this failure brings about.
            std::lock_guard lock(m_copiesMutex);
            m_keptCopies = copies.mid(i) + m_keptCopies;
            return error;
        }
    }
    return std::nullopt;
}

KeptUnsaved CsvStorage::keepUnsavedForRecovery()
{
    const std::optional<Saver::Unsaved> unsaved = m_saver.newestUnsaved();
    if (!unsaved)
        return {};
    KeptUnsaved kept;
    kept.error =
        m_recovery.write(m_fs, unsaved->data, unsaved->folder, unsaved->suffix, clock::now(), kept.folder);
    if (kept.error)
        qWarning().noquote() << "AURELO recovery error: the unsaved changes could not be kept:"
                             << *kept.error;
    else
        qWarning().noquote() << "AURELO save error: the unsaved changes are kept in" << kept.folder;
    return kept;
}

void CsvStorage::dismissRecovery(const QString& path)
{
    if (!m_recovery.pending().contains(path))
        return;
    if (StorageError error = m_recovery.dismiss(m_fs, path))
        qWarning().noquote() << "AURELO recovery error:" << *error;
}

LoadResult CsvStorage::loadBackupForRestore(const QString& path)
{
    const std::optional<QString> suffix = scanForSuffix(path);
    if (!suffix)
        return {StorageData(), QStringLiteral("the backup %1 holds no data set").arg(path)};
    LoadResult result = readDataSet(m_fs, path, *suffix, nullptr);
    // What the restore replaces is kept first, so it can be taken back even
    // from the files: the saver copies the set before it writes the restore.
    if (!result.error)
        m_backupBeforeNextWrite = true;
    return result;
}

void CsvStorage::watchFolder()
{
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    if (m_folder.isEmpty())
        return;
    QStringList paths{m_folder};
    for (const char* baseName : kDataFileBaseNames) {
        const QString path = filePath(baseName);
        if (QFileInfo::exists(path))
            paths.append(path);
    }
    m_watcher.addPaths(paths);
}

void CsvStorage::recover(const QString& folder)
{
    const Recovery recovery = recoverFolder(m_fs, folder);
    if (!recovery.completed.isEmpty())
        qInfo().noquote() << "AURELO recovered an interrupted save:"
                          << recovery.completed.join(QStringLiteral(", "));
    if (recovery.error)
        qWarning().noquote() << "AURELO recovery error:" << *recovery.error;
    m_startNotice.clear();
    if (!recovery.outsideCopies.isEmpty())
        m_startNotice =
            QStringLiteral("Aurelo finished a save that was cut short. Files changed while it was "
                           "closed are kept as %1.")
                .arg(recovery.outsideCopies.join(QStringLiteral(", ")));
    if (!recovery.rejected.isEmpty())
        m_startNotice += (m_startNotice.isEmpty() ? QString() : QStringLiteral(" ")) +
                         QStringLiteral("A save record in the data folder was not followed (%1).")
                             .arg(recovery.rejected.join(QStringLiteral("; ")));
}

QString CsvStorage::readOnlyReason() const
{
    std::lock_guard lock(m_lockMutex);
    return m_readOnlyReason;
}

void CsvStorage::setLock(const QString& folder, std::shared_ptr<FolderLock> lock,
                         const QString& readOnlyReason)
{
    std::lock_guard guard(m_lockMutex);
    m_lockedFolder = folder;
    m_lock = std::move(lock);
    m_readOnlyReason = readOnlyReason;
}

std::shared_ptr<FolderLock> CsvStorage::currentLock() const
{
    std::lock_guard guard(m_lockMutex);
    return m_lock;
}

bool CsvStorage::retakeLock()
{
    std::lock_guard guard(m_lockMutex);
    if (m_lockedFolder.isEmpty() || (m_lock && m_lock->stillHeld()))
        return false;
    FolderLock::Outcome outcome = FolderLock::Outcome::Locked;
    std::unique_ptr<FolderLock> lock = FolderLock::acquire(m_lockedFolder, outcome);
    if (!lock)
        return false;
    m_lock = std::move(lock);
    m_readOnlyReason.clear();
    return true;
}

bool CsvStorage::dataSetGone() const
{
    if (!QFileInfo(m_folder).isDir())
        return true;
    bool sawAny = false;
    for (const char* baseName : kDataFileBaseNames) {
        const QString path = filePath(baseName);
        const std::optional<FileLedger::Mark> seen = m_ledger.known(path);
        sawAny = sawAny || (seen && seen->exists);
        if (QFileInfo::exists(path))
            return false;
    }
    return sawAny;
}

StorageError CsvStorage::prepareFolder(const QString& folder)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return std::nullopt; // no folder to check: the write refuses it
    if (!QFileInfo(folder).isDir())
        return folderGoneMessage(folder);
    std::lock_guard guard(m_lockMutex);
    // A change of folder waits until the old one's saves are written, so a save is for the open folder.
    if (!sameFolder(folder, m_lockedFolder))
        return QStringLiteral("the data folder %1 is no longer open").arg(homeShortened(folder));
    if (m_lock && m_lock->stillHeld())
        return std::nullopt;
    // The folder was made anew or emptied and its lock went with it, or it
    // is open read-only: nothing is written before the lock is taken (again).
    FolderLock::Outcome outcome = FolderLock::Outcome::Locked;
    std::unique_ptr<FolderLock> lock = FolderLock::acquire(folder, outcome);
    if (outcome == FolderLock::Outcome::HeldElsewhere)
        return FolderLock::heldElsewhereMessage(folder);
    if (!lock)
        return FolderLock::readOnlyReason(folder, outcome);
    if (m_lock)
        qWarning().noquote() << "AURELO lock: the data folder" << folder
                             << "was made anew; its lock is taken again";
    m_lock = std::move(lock);
    m_readOnlyReason.clear();
    return std::nullopt;
}

QString CsvStorage::timestamp()
{
    return clock::now().toString(QStringLiteral("_yyyyMMdd_HHmmss"));
}

std::optional<QString> CsvStorage::scanForSuffix(const QString& folder)
{
    QString error;
    const QList<ListedFile> files = listFolder(folder, &error);
    if (!error.isEmpty())
        qWarning().noquote() << QStringLiteral("AURELO _scanForSuffix error: ") + error;
    return chooseDataSet(files);
}

void CsvStorage::findConflictCopies()
{
    QList<ConflictCopy> copies;
    if (!m_folder.isEmpty()) {
        QStringList names;
        for (const ListedFile& file : listFolder(m_folder))
            names.append(file.name);
        copies = aurelo::findConflictCopies(names, m_suffix);
    }
    if (copies == m_conflictCopies)
        return;
    m_conflictCopies = std::move(copies);
    Q_EMIT conflictCopiesChanged();
    if (m_conflictCopiesHandler)
        m_conflictCopiesHandler();
}

void CsvStorage::setConflictCopiesHandler(std::function<void()> handler)
{
    m_conflictCopiesHandler = std::move(handler);
}

namespace {

// The records of one file's bytes, as a data set that holds nothing else.
StorageData decodeOneFile(const QString& baseName, const QByteArray& bytes)
{
    return decodeDataFiles([&](const char* name) -> std::optional<QByteArray> {
        if (baseName == QLatin1String(name))
            return bytes;
        return std::nullopt;
    });
}

// Whether `bytes` start with a header naming the first column Aurelo writes to
// the file `baseName` ("id", "key", "category"): a file of another kind is not merged.
bool looksLikeDataFile(const QString& baseName, const QByteArray& bytes)
{
    const QByteArray baseNameBytes = baseName.toLatin1();
    const QByteArray ours = encodeDataFile(StorageData(), baseNameBytes.constData());
    const QByteArray firstColumn = ours.left(ours.indexOf(',')).trimmed().toLower();
    // A file of no rows is its header alone, with or without a line end.
    const qsizetype lineEnd = bytes.indexOf('\n');
    QByteArray header = (lineEnd < 0 ? bytes : bytes.left(lineEnd)).toLower();
    if (header.startsWith("\xef\xbb\xbf"))
        header.remove(0, 3);
    for (QByteArray cell : header.split(',')) {
        cell = cell.trimmed();
        if (cell.startsWith('"') && cell.endsWith('"') && cell.size() >= 2)
            cell = cell.mid(1, cell.size() - 2);
        if (cell == firstColumn)
            return true;
    }
    return false;
}

} // namespace

ConflictCopyContents CsvStorage::readConflictCopy(const QString& fileName)
{
    ConflictCopyContents contents;
    const auto listed = std::find_if(m_conflictCopies.cbegin(), m_conflictCopies.cend(),
                                     [&](const ConflictCopy& copy) { return copy.fileName == fileName; });
    if (listed == m_conflictCopies.cend()) {
        contents.error =
            QStringLiteral("%1 is not a conflict copy in the data folder any more").arg(fileName);
        return contents;
    }
    const QString path = QDir(m_folder).filePath(fileName);
    QByteArray bytes;
    if (StorageError error = m_fs.read(path, bytes)) {
        contents.error = QStringLiteral("%1 could not be read (%2)").arg(fileName, *error);
        return contents;
    }
    if (!looksLikeDataFile(listed->baseName, bytes)) {
        contents.error =
            QStringLiteral("%1 is not a %2 file Aurelo can read: its first row names none of its columns")
                .arg(fileName, dataFileTitle(listed->baseName.toLatin1().constData()));
        return contents;
    }
    contents.theirs = decodeOneFile(listed->baseName, bytes);

    contents.origin = CopyOrigin{m_history.file(listed->baseName), QFileInfo(path).lastModified()};
    return contents;
}

QString CsvStorage::conflictCopiesFolder() const
{
    return QDir(m_backups.root())
        .filePath(QStringLiteral("conflict copies/") + QFileInfo(m_folder).fileName());
}

StorageError CsvStorage::moveConflictCopyAway(const QString& fileName, QString& movedTo)
{
    const bool listed = std::any_of(m_conflictCopies.cbegin(), m_conflictCopies.cend(),
                                    [&](const ConflictCopy& copy) { return copy.fileName == fileName; });
    if (!listed)
        return QStringLiteral("%1 is not a conflict copy in the data folder any more").arg(fileName);
    const QString from = QDir(m_folder).filePath(fileName);
    const QString folder = conflictCopiesFolder();
    if (StorageError error = m_fs.createFolder(folder))
        return error;
    // The name it had says which computer or person it came from; a copy moved before keeps its name.
    QString to = QDir(folder).filePath(fileName);
    for (int n = 2; QFileInfo::exists(to); ++n)
        to = QDir(folder).filePath(QStringLiteral("%1 %2.csv").arg(fileName.chopped(4)).arg(n));
    // Copied, then removed: the backups may be on another disk than the data folder.
    QByteArray bytes;
    if (StorageError error = m_fs.read(from, bytes))
        return error;
    if (StorageError error = m_fs.writeDurably(to, bytes))
        return error;
    if (StorageError error = m_fs.remove(from))
        return error;
    movedTo = homeShortened(to);
    findConflictCopies();
    return std::nullopt;
}

QString CsvStorage::filePath(const char* baseName) const
{
    return dataFilePath(m_folder, baseName, m_suffix);
}

} // namespace aurelo
