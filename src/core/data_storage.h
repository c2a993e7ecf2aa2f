// What the store needs from the place its data lives. The file-based
// implementation is in src/storage; tests may supply their own.
#pragma once

#include "models.h"
#include "record_history.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace aurelo {

// An error text, or nothing on success.
using StorageError = std::optional<QString>;

struct LoadResult {
    StorageData data;
    // A data file that exists but could not be read; `data` is then not to be used.
    StorageError error;
    // What the person should know about what was read (cells that could not
    // be read, repeated ids, an older text encoding), one text per file and kind.
    QStringList notices;
    // The data set this window last wrote and afterwards found in place in
    // the files, when that was after they were last read: anyone could read
    // it from then on, so a version read now was made from it or from a later one.
    std::optional<StorageData> seenInPlace = {};
};

// Where saving stands, reported after every attempt.
struct SaveStatus {
    int unsaved = 0;           // changes handed over and not yet on disk
    QDateTime unsavedSince;    // when the oldest of them was handed over
    StorageError error;        // why the last attempt failed; it is retried
    QStringList outsideCopies; // copies kept of files changed by someone else
};

// Where the unsaved data set was written when quitting could not save it.
struct KeptUnsaved {
    QString folder; // empty when nothing was unsaved
    StorageError error;
};

// One backup of the data set: its folder and when it was made.
struct BackupInfo {
    QString path;
    QDateTime time;
    // The data folder it was copied from; empty for a backup that does not say
    // (made before backups named their folder).
    QString folder = {};
};

// A conflict copy of one of the data set's files, left beside it by a sync client.
struct ConflictCopy {
    QString fileName; // in the data folder
    QString baseName; // of the data file it copies ("expense")
    QString client;   // the sync clients that write such names
    QString from;     // the other side as the name gives it (a person, a computer); may be empty

    bool operator==(const ConflictCopy&) const = default;
};

// A conflict copy read for a review: its records (only the lists of the
// copy's file are filled in), and what this window held of that file.
struct ConflictCopyContents {
    StorageData theirs;
    std::optional<CopyOrigin> origin;
    StorageError error; // the copy cannot be read or is not a data file of its kind
};

class DataStorage {
public:
    virtual ~DataStorage() = default;

    // Whether the current folder already holds a data set.
    [[nodiscard]] virtual bool hasData() const = 0;
    // Reads the current data set; never fails on content, only on a file
    // that exists and cannot be read.
    [[nodiscard]] virtual LoadResult load() = 0;
    // Hands a snapshot to the background writer and returns at once. A failure
    // is logged, reported to the status handler and retried until it succeeds.
    virtual void save(const StorageData& data) = 0;
    // Writes a snapshot and waits until it is on disk.
    [[nodiscard]] virtual StorageError saveAndWait(const StorageData& data) = 0;
    // Waits, at most `timeoutMs`, until every handed snapshot is on disk.
    virtual bool flush(int timeoutMs) = 0;

    // Lets the user pick a folder; nothing when cancelled.
    [[nodiscard]] virtual std::optional<QString> pickFolder() = 0;
    // Makes `path` the data folder, settles the file suffix and remembers both.
    [[nodiscard]] virtual StorageError setFolder(const QString& path) = 0;
    // Whether `path` is held by Aurelo on another computer (its lock names
    // another computer), so it can be opened here anyway.
    [[nodiscard]] virtual bool heldByOtherComputer(const QString& path) const
    {
        (void)path;
        return false;
    }
    // setFolder after taking over the other computer's lock of `path`.
    [[nodiscard]] virtual StorageError openHereAnyway(const QString& path) { return setFolder(path); }
    // Undoes the last setFolder when the folder turned out unusable, so the
    // next start asks again instead of opening it.
    virtual void forgetFolder() {}
    // The data folder, with the home folder shortened to "~".
    [[nodiscard]] virtual QString folderDisplay() const = 0;

    // Called on the thread that owns the storage after every background save attempt.
    virtual void setSaveStatusHandler(std::function<void(const SaveStatus&)> handler) = 0;
    // Called on the thread that owns the storage when someone else changed the data files.
    virtual void setOutsideChangeHandler(std::function<void()> handler) { (void)handler; }
    // Called on the thread that owns the storage with the notices of every
    // load of the data folder that succeeded (none when all was read cleanly).
    virtual void setLoadNoticeHandler(std::function<void(const QStringList&)> handler) { (void)handler; }
    // Changes not yet on disk.
    [[nodiscard]] virtual SaveStatus saveStatus() const { return {}; }
    // Tries a failing save again now instead of after its pause.
    virtual void retrySaving() {}
    // Gives up the changes not yet on disk (quitting without saving).
    virtual void discardUnsaved() {}
    // Why the data cannot be changed (a folder open read-only); empty when it can.
    [[nodiscard]] virtual QString readOnlyReason() const { return {}; }
    // What opening the folder found and the person should read once (an
    // interrupted save completed, with the versions it kept).
    [[nodiscard]] virtual QString startNotice() const { return {}; }
    // Writes the newest data set not yet on disk, complete, to a recovery
    // folder outside the data folder (quitting while saving keeps failing).
    virtual KeptUnsaved keepUnsavedForRecovery() { return {}; }
    // Recovery folders written by earlier quits and not yet dealt with, newest first.
    [[nodiscard]] virtual QStringList pendingRecoveries() const { return {}; }
    // Marks a recovery folder as dealt with; its files stay.
    virtual void dismissRecovery(const QString& path) { (void)path; }

    // Looks at the data files now instead of after a quiet time; the outside
    // change handler is called when someone else changed them.
    virtual void checkForOutsideChanges() {}
    // The data folder, or every data file in it, is gone: the data set is in memory only.
    [[nodiscard]] virtual bool dataOnlyInMemory() const { return false; }
    // Keeps the window's version of each data file it would write differently
    // from `files` as a copy beside the data set, written before the next save;
    // the copies' file names.
    [[nodiscard]] virtual QStringList keepWindowVersion(const StorageData& window, const StorageData& files)
    {
        (void)window;
        (void)files;
        return {};
    }

    // Conflict copies of the data set's files in the data folder, by file name.
    [[nodiscard]] virtual QList<ConflictCopy> conflictCopies() const { return {}; }
    // Called on the thread that owns the storage when conflictCopies() changed.
    virtual void setConflictCopiesHandler(std::function<void()> handler) { (void)handler; }
    // Reads a copy that conflictCopies() lists.
    [[nodiscard]] virtual ConflictCopyContents readConflictCopy(const QString& fileName)
    {
        (void)fileName;
        return {StorageData(), std::nullopt, QStringLiteral("no conflict copies are kept here")};
    }
    // Moves a copy that conflictCopies() lists out of the data folder, to the
    // backups location (so the sync client removes it on the other computer
    // too); where it went, shortened for the person, in `movedTo`.
    [[nodiscard]] virtual StorageError moveConflictCopyAway(const QString& fileName, QString& movedTo)
    {
        (void)fileName;
        (void)movedTo;
        return QStringLiteral("no conflict copies are kept here");
    }

    // The backups of the data set, newest first, and the folder that holds them.
    [[nodiscard]] virtual QList<BackupInfo> backups() const { return {}; }
    [[nodiscard]] virtual QString backupFolder() const { return {}; }
    // Reads the data set of a backup to be restored; the current set is
    // backed up before the restored one is saved.
    [[nodiscard]] virtual LoadResult loadBackupForRestore(const QString& path)
    {
        (void)path;
        return {StorageData(), QStringLiteral("no backups are kept here")};
    }
};

} // namespace aurelo
