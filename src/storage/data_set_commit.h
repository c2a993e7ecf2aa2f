// Puts the nine files of one save in place as one unit. Every new file is
// written and synced beside its old one first; a small commit record naming
// them is then synced, the new files are renamed over the old ones and the
// record is removed. A save cut short before the record leaves the old set;
// one cut short after it is completed from the record at the next start, so
// the folder always holds the files of one save.
//
// A data file that is a symbolic link is written where it points (the link
// stays a link). Every file the commit makes is created new, never through
// a link or over something already there, and private to the person's account.
#pragma once

#include "data_storage.h"
#include "file_system.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <mutex>
#include <optional>

namespace aurelo {

// The hash of a file's bytes, taken a piece at a time as they are written:
// the same value however the bytes are split. The bytes go in blocks of
// kBlockBytes, each hashed with the hash of those before as its seed, so a
// file of one block or less has the hash it had when files were hashed whole.
class ContentHash {
public:
    static constexpr qsizetype kBlockBytes = qsizetype(1) << 20;

    void add(QByteArrayView bytes);
    [[nodiscard]] size_t value() const;

private:
    void addBlock(QByteArrayView block);

    QByteArray m_pending; // the start of a block, less than a whole one
    size_t m_hash = 0;
    bool m_anyBlock = false;
};

// What was last read from or written to each data file, to tell the
// program's own changes from someone else's.
class FileLedger {
public:
    enum class State { Known, Changed, Unreadable };

    // What a file held: its size and time, and contentHash() of its bytes.
    struct Mark {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0;
        size_t hash = 0;
    };

    // The file now holds `bytes`, as read or written by the program; its size
    // and time are taken from `stampOf` when given (a file about to be renamed to it).
    void record(const QString& path, QByteArrayView bytes, const QString& stampOf = {});
    // The same, for bytes already let go: `hash` is contentHash() of them.
    void recordHash(const QString& path, size_t hash, const QString& stampOf = {});
    [[nodiscard]] static size_t contentHash(QByteArrayView bytes);
    // The file is missing, as the program last saw it.
    void recordMissing(const QString& path);
    void clear();
    // What the program last saw at `path`; nothing when it never looked.
    [[nodiscard]] std::optional<Mark> known(const QString& path) const;
    // The size and time of the file now (following a link); no hash.
    [[nodiscard]] static Mark stamp(const QString& path);

    // Whether the file still holds what the program last saw. The file is
    // read only when its size or time changed; a changed file's bytes are
    // put in `current`, a read error in `error`. A file that is gone
    // although the program saw it counts as changed.
    State check(FileSystem& fs, const QString& path, QByteArray* current = nullptr, QString* error = nullptr);

private:
    mutable std::mutex m_mutex;
    QHash<QString, Mark> m_marks;
};

using DataSetContents = std::array<QByteArray, 9>; // in the order of kDataFileBaseNames
// Hands the contents of the data file at an index of kDataFileBaseNames to
// `sink`, in order, a piece at a time; asked once per file, just as it is
// written, so that no more than a piece of the data set's bytes is held.
using DataFileEncoder = std::function<void(size_t index, const FileSystem::ByteSink& sink)>;

struct CommitOutcome {
    StorageError error;
    // Files that someone else had changed since the program last saw them,
    // each kept as a copy before it was replaced.
    QStringList outsideCopies;
};

// Writes the data set as one unit into `folder`, which must exist (a folder
// that is gone is an error, never made anew here). `stamp` names the copies
// of files changed by someone else ("outside-edit_<stamp>_networth_<suffix>.csv");
// a stamp of the form yyyyMMdd_HHmmss keeps one copy per file and minute.
CommitOutcome commitDataSet(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& suffix,
                            const DataFileEncoder& encode, const QString& stamp);
CommitOutcome commitDataSet(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& suffix,
                            const DataSetContents& contents, const QString& stamp);

struct Recovery {
    QStringList completed;     // data files put in place from an unfinished commit
    QStringList removed;       // temporary files of saves that never committed
    QStringList outsideCopies; // files changed while the commit waited, kept as copies first
    QStringList rejected;      // commit records that were not followed, each with the reason
    StorageError error;
};

// Completes every unfinished commit in the folder and removes the program's
// stray temporary files. Run while holding the folder's lock, before reading.
// `stamp` names the copies it keeps (the current time when empty).
Recovery recoverFolder(FileSystem& fs, const QString& folder, const QString& stamp = {});

// The name of the copy that keeps someone else's version of a data file.
QString outsideCopyName(const QString& stamp, const QString& fileName);

// The error of a save into a data folder that is no longer there.
QString folderGoneMessage(const QString& folder);

} // namespace aurelo
