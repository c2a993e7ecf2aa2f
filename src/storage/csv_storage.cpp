#include "csv_storage.h"

#include "formatters.h"

#include "clock.h"
#include "data_files.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace aurelo {
namespace {

// Takes the lock of `folder`; nothing but an error text when another program has it.
StorageError lockFolder(const QString& folder, std::shared_ptr<FolderLock>& lock)
{
    FolderLock::Outcome outcome = FolderLock::Outcome::Locked;
    lock = FolderLock::acquire(folder, outcome);
    if (outcome == FolderLock::Outcome::HeldElsewhere)
        return FolderLock::heldElsewhereMessage(folder);
    if (outcome == FolderLock::Outcome::Unlockable)
        qWarning().noquote() << "AURELO lock error: no lock could be made in" << folder;
    return std::nullopt;
}

// Reads the data set with `suffix` in `folder`. Missing files give defaults;
// a file that is there but cannot be read is an error, never taken for an
// empty one (the next save would replace it with nothing). What is read goes
// to `ledger` when one is given.
LoadResult readDataSet(FileSystem& fs, const QString& folder, const QString& suffix, FileLedger* ledger)
{
    LoadResult result;
    result.data = decodeDataFiles([&](const char* baseName) -> std::optional<QByteArray> {
        const QString path = dataFilePath(folder, baseName, suffix);
        if (result.error)
            return std::nullopt;
        if (!QFileInfo::exists(path)) {
            if (ledger)
                ledger->recordMissing(path);
            return std::nullopt;
        }
        QByteArray bytes;
        if (StorageError error = fs.read(path, bytes)) {
            result.error = error;
            return std::nullopt;
        }
        if (ledger)
            ledger->record(path, bytes);
        return bytes;
    });
    if (result.error)
        result.data = StorageData();
    return result;
}

} // namespace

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
    // A relative path would depend on where the program was started from.
    if (!remembered || QDir::isRelativePath(*remembered) || !QFileInfo(*remembered).isDir()) {
        m_needsSetup = true;
        Q_EMIT changed();
        return std::nullopt;
    }
    if (lockFolder(*remembered, m_lock)) {
        m_heldElsewhere = *remembered;
        m_needsSetup = true;
        Q_EMIT changed();
        return std::nullopt;
    }
    m_folder = *remembered;
    m_needsSetup = false;
    recover(m_folder);

    // A set missing only its net worth file is still the set: its other files load.
    const std::optional<QString> suffix = m_preferences->text(kSuffixKey);
    const bool rememberedSet = suffix && isPlainSuffix(*suffix) && hasAnyDataFile(m_folder, *suffix);
    m_suffix = rememberedSet ? *suffix : scanForSuffix(m_folder).value_or(timestamp());
    // The files are watched from now on, before anything is read or shown: an
    // edit made in place right after the start changes no folder entry.
    watchFolder();
    Q_EMIT changed();
    if (rememberedSet)
        return std::nullopt;
    return m_preferences->setText(kSuffixKey, m_suffix);
}

StorageError CsvStorage::setFolder(const QString& path)
{
    if (QDir::isRelativePath(path))
        return QStringLiteral("the folder %1 is not a full path").arg(path);
    const bool sameFolder = m_lock && QDir::cleanPath(m_lock->folder()) == QDir::cleanPath(path);
    if (!sameFolder && !m_folder.isEmpty() && !m_saver.flush(kFolderChangeWaitMs)) {
        const SaveStatus status = m_saver.status();
        return QStringLiteral("the latest changes could not be saved to %1 yet (%2)")
            .arg(homeShortened(m_folder), status.error.value_or(QStringLiteral("still saving")));
    }
    std::shared_ptr<FolderLock> lock = m_lock;
    if (!sameFolder) {
        if (!QDir().mkpath(path))
            return QStringLiteral("cannot create the folder %1").arg(path);
        if (StorageError error = lockFolder(path, lock))
            return error;
    }
    m_beforeSetFolder = Remembered{m_folder,
                                   m_suffix,
                                   m_needsSetup,
                                   m_preferences->text(kFolderKey),
                                   m_preferences->text(kSuffixKey),
                                   std::exchange(m_lock, lock)};
    m_folder = path;
    m_needsSetup = false;
    m_heldElsewhere.clear();
    recover(path);
    m_suffix = scanForSuffix(path).value_or(timestamp());
    watchFolder();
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
    m_lock = before.lock;
    watchFolder();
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
    LoadResult result = readDataSet(m_fs, m_folder, m_suffix, &m_ledger);
    if (!result.error)
        m_beforeSetFolder.reset(); // the folder change is done: the old folder is free again
    return result;
}

void CsvStorage::save(const StorageData& data)
{
    m_saver.save(m_folder, m_suffix, data);
}

StorageError CsvStorage::saveAndWait(const StorageData& data)
{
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
    watchFolder(); // a file replaced by a rename is watched anew
    bool outside = false;
    for (const char* baseName : kDataFileBaseNames) {
        if (m_ledger.check(m_fs, filePath(baseName)) != FileLedger::State::Known)
            outside = true;
    }
    if (outside && m_outsideChangeHandler)
        m_outsideChangeHandler();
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
    m_backupBeforeNextWrite = !result.error;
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
}

QString CsvStorage::timestamp()
{
    return clock::now().toString(QStringLiteral("_yyyyMMdd_HHmmss"));
}

std::optional<QString> CsvStorage::scanForSuffix(const QString& folder)
{
    namespace fs = std::filesystem;
    const fs::path path(folder.toStdU16String());
    std::error_code error;
    if (!fs::is_directory(path, error))
        return std::nullopt;

    const auto logError = [](const std::error_code& code) {
        qWarning().noquote() << QStringLiteral("AURELO _scanForSuffix error: ") +
                                    QString::fromStdString(code.message());
    };
    fs::directory_iterator it(path, error);
    if (error) {
        logError(error);
        return std::nullopt;
    }
    for (; it != fs::directory_iterator(); it.increment(error)) {
        // Folders and links are not data files.
        std::error_code statusError;
        if (it->is_symlink(statusError) || !it->is_regular_file(statusError))
            continue;
        const QString name = QString::fromStdU16String(it->path().filename().u16string());
        if (!name.startsWith(QLatin1String("networth_")) || !name.endsWith(QLatin1String(".csv")))
            continue;
        // A suffix that could reach outside the folder would fail every save.
        const QString suffix = name.sliced(8, name.size() - 8 - 4);
        if (isPlainSuffix(suffix))
            return suffix;
    }
    if (error)
        logError(error);
    return std::nullopt;
}

QString CsvStorage::filePath(const char* baseName) const
{
    return dataFilePath(m_folder, baseName, m_suffix);
}

} // namespace aurelo
