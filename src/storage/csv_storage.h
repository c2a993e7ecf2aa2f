// The data set on disk: the folder the user chose, the file suffix of the
// data set in use there, the remembered preferences, and the nine CSV files.
#pragma once

#include "backups.h"
#include "conflict_copies.h"
#include "data_set_commit.h"
#include "data_storage.h"
#include "file_system.h"
#include "folder_lock.h"
#include "folder_picker.h"
#include "preferences.h"
#include "recovery.h"
#include "saver.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace aurelo {

class CsvStorage : public QObject, public DataStorage {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder NOTIFY changed FINAL)
    Q_PROPERTY(QString suffix READ suffix NOTIFY changed FINAL)
    Q_PROPERTY(bool needsSetup READ needsSetup NOTIFY changed FINAL)
    Q_PROPERTY(bool onboardingDone READ onboardingDone NOTIFY changed FINAL)
    Q_PROPERTY(QString folderDisplay READ folderDisplay NOTIFY changed FINAL)

public:
    static inline const QString kFolderKey = QStringLiteral("aurelo_data_folder");
    static inline const QString kSuffixKey = QStringLiteral("aurelo_file_suffix");
    static inline const QString kOnboardingKey = QStringLiteral("aurelo_onboarding_done");
    static inline const QString kPickerTitle = QStringLiteral("Choose data folder for Aurelo");

    // How long the files must be quiet after a change on disk before it is looked at.
    static constexpr int kOutsideChangeDelayMs = 400;
    // How long a folder change waits for the last changes to reach the old folder.
    static constexpr int kFolderChangeWaitMs = 3000;

    // `picker` may be left out and set later; it is not owned. `fs` is the
    // file system every file operation goes through (tests fail its steps).
    explicit CsvStorage(std::unique_ptr<Preferences> preferences, FolderPicker* picker = nullptr,
                        QObject* parent = nullptr, FileSystem& fs = FileSystem::real());
    ~CsvStorage() override;

    void setFolderPicker(FolderPicker* picker) { m_picker = picker; }
    [[nodiscard]] Preferences& preferences() const { return *m_preferences; }

    [[nodiscard]] QString folder() const { return m_folder; }
    [[nodiscard]] QString suffix() const { return m_suffix; }
    [[nodiscard]] bool needsSetup() const { return m_needsSetup; }
    [[nodiscard]] bool onboardingDone() const { return m_onboardingDone; }
    // The remembered folder is open in another running program; it was not opened.
    [[nodiscard]] bool folderHeldElsewhere() const { return !m_heldElsewhere.isEmpty(); }
    // Why the folder remembered from last time was not opened; empty when it
    // was, or when none was remembered.
    [[nodiscard]] QString setupReason() const { return m_setupReason; }
    [[nodiscard]] QString heldElsewhereFolder() const { return m_heldElsewhere; }
    // Why the open folder is read-only (no lock could be made there); empty when it is not.
    [[nodiscard]] QString readOnlyReason() const override;
    // What the start found and did about an interrupted save (copies kept, records not followed).
    [[nodiscard]] QString startNotice() const override { return m_startNotice; }

    // Reads the preferences and settles the folder and suffix: the remembered
    // ones when still there, else needsSetup or a found or new suffix, which
    // is then remembered. The error of remembering it, if any.
    StorageError init();
    [[nodiscard]] StorageError setFolder(const QString& path) override;
    [[nodiscard]] bool heldByOtherComputer(const QString& path) const override;
    [[nodiscard]] StorageError openHereAnyway(const QString& path) override;
    void forgetFolder() override;
    [[nodiscard]] std::optional<QString> pickFolder() override;
    [[nodiscard]] bool hasData() const override;
    [[nodiscard]] QString folderDisplay() const override;
    [[nodiscard]] StorageError markOnboardingDone();

    // Finishes pending saves, then reads the data set of the current folder and suffix.
    [[nodiscard]] LoadResult load() override;
    void save(const StorageData& data) override;
    [[nodiscard]] StorageError saveAndWait(const StorageData& data) override;
    bool flush(int timeoutMs) override;
    void setSaveStatusHandler(std::function<void(const SaveStatus&)> handler) override;
    void setOutsideChangeHandler(std::function<void()> handler) override;
    void setLoadNoticeHandler(std::function<void(const QStringList&)> handler) override;
    [[nodiscard]] SaveStatus saveStatus() const override { return m_saver.status(); }
    void retrySaving() override { m_saver.retryNow(); }
    void discardUnsaved() override
    {
        m_saver.discardUnsaved();
        m_handedUnseen = false;
    }
    // Looks at the data files now instead of after the quiet time.
    void checkForOutsideChanges() override;
    [[nodiscard]] bool dataOnlyInMemory() const override;
    [[nodiscard]] QStringList keepWindowVersion(const StorageData& window, const StorageData& files) override;
    KeptUnsaved keepUnsavedForRecovery() override;
    [[nodiscard]] QStringList pendingRecoveries() const override { return m_recovery.pending(); }
    void dismissRecovery(const QString& path) override;
    // Where unsaved data sets go when quitting cannot save them; by default
    // under the program's data location.
    void setRecoveryFolder(const QString& folder) { m_recovery.setRoot(folder); }
    [[nodiscard]] QString recoveryFolder() const { return m_recovery.root(); }

    // The open folder's backups (and those that do not say where they came from).
    [[nodiscard]] QList<BackupInfo> backups() const override { return m_backups.list(m_folder); }
    [[nodiscard]] QString backupFolder() const override { return m_backups.root(); }
    [[nodiscard]] LoadResult loadBackupForRestore(const QString& path) override;
    // Where the daily backups go; by default the program's data location.
    // Reading a backup for a restore makes the saver copy the current set
    // before it writes the restored one.
    void setBackupFolder(const QString& folder) { m_backups.setRoot(folder); }

    // A new suffix from the current local time: "_YYYYMMDD_HHMMSS".
    [[nodiscard]] static QString timestamp();
    // The suffix of a data set already in `folder`, taken from the first
    // networth_*.csv file listed whose suffix is a plain name; nothing when there is none.
    [[nodiscard]] static std::optional<QString> scanForSuffix(const QString& folder);
    // Conflict copies of the open set's files that sync clients left in the
    // folder, looked for at the start and whenever the folder's listing changes.
    [[nodiscard]] QList<ConflictCopy> conflictCopies() const override { return m_conflictCopies; }
    void setConflictCopiesHandler(std::function<void()> handler) override;
    // With the copy comes this window's history of its file (every content
    // each record had in a version read or handed to the saver since the
    // folder was opened) and the copy's file time.
    [[nodiscard]] ConflictCopyContents readConflictCopy(const QString& fileName) override;
    [[nodiscard]] StorageError moveConflictCopyAway(const QString& fileName, QString& movedTo) override;
    // Where copies dealt with go: under the backups, in a folder named after the data folder.
    [[nodiscard]] QString conflictCopiesFolder() const;
    // Whether any of the nine files of the set with `suffix` is in `folder`.
    [[nodiscard]] static bool hasAnyDataFile(const QString& folder, const QString& suffix);

Q_SIGNALS:
    void changed();
    void conflictCopiesChanged();

private:
    [[nodiscard]] QString filePath(const char* baseName) const;
    // setFolder with the lock of `path` already taken (when `taken` is given).
    StorageError openFolder(const QString& path, std::shared_ptr<FolderLock> taken);
    // Completes an unfinished save and removes stray temporary files.
    void recover(const QString& folder);
    void watchFolder();
    // Lists the folder for conflict copies of the open set; signals a change.
    void findConflictCopies();
    void setLock(const QString& folder, std::shared_ptr<FolderLock> lock, const QString& readOnlyReason);
    [[nodiscard]] std::shared_ptr<FolderLock> currentLock() const;
    // Takes the open folder's lock when it is not held (a read-only folder became writable).
    bool retakeLock();
    // The folder is gone, or none of the files the program saw there is left.
    [[nodiscard]] bool dataSetGone() const;
    // Run before every save, on the saver's thread: the folder is there and
    // its lock is this program's, taken again when the folder was made anew.
    StorageError prepareFolder(const QString& folder);
    // Writes the copies keepWindowVersion promised (on the saver's thread).
    StorageError writeKeptCopies();

    std::unique_ptr<Preferences> m_preferences;
    FolderPicker* m_picker = nullptr;
    FileSystem& m_fs;
    FileLedger m_ledger;
    Backups m_backups;
    RecoveryFolders m_recovery;
    std::mutex m_copiesMutex;
    QList<QPair<QString, QByteArray>> m_keptCopies; // path and contents, not yet written
    // A restore, or files read from another encoding, are about to be saved over the files.
    std::atomic<bool> m_backupBeforeNextWrite{false};
    // Before the saver: its thread checks the lock until the saver is gone,
    // and the lock is held until the last save is written.
    mutable std::mutex m_lockMutex;
    QString m_lockedFolder;
    std::shared_ptr<FolderLock> m_lock;
    QString m_readOnlyReason;
    Saver m_saver;
    QString m_startNotice;
    std::optional<StorageData> m_lastHanded; // written again when the files are gone
    // m_lastHanded was not yet found in place by a look at the files.
    bool m_handedUnseen = false;
    // The last data set handed over and then found in place, since the last load.
    std::optional<StorageData> m_seenInPlace;
    QFileSystemWatcher m_watcher;
    QTimer m_outsideChangeTimer;
    std::function<void()> m_outsideChangeHandler;
    std::function<void(const QStringList&)> m_loadNoticeHandler;
    QString m_folder;
    QString m_suffix;
    QString m_heldElsewhere;
    QString m_setupReason;
    QList<ConflictCopy> m_conflictCopies;
    std::function<void()> m_conflictCopiesHandler;
    // What this window held of each record since the folder was opened:
    // what a conflict copy is judged by.
    RecordHistory m_history;
    // What was remembered before the last setFolder, for forgetFolder.
    struct Remembered {
        QString folder;
        QString suffix;
        bool needsSetup = false;
        std::optional<QString> folderKey;
        std::optional<QString> suffixKey;
        std::shared_ptr<FolderLock> lock;
        QString readOnlyReason;
    };
    std::optional<Remembered> m_beforeSetFolder;
    bool m_needsSetup = false;
    bool m_onboardingDone = false;
};

// Why a remembered folder is not opened, as the setup screen says it (not a
// full path, too long, a file, gone); empty when it can be opened.
QString rememberedFolderProblem(const QString& path);
// Said when a remembered file name ending cannot be used.
QString rememberedSuffixProblem(const QString& suffix);

} // namespace aurelo
