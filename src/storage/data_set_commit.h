// Puts the nine files of one save in place as one unit. Every new file is
// written and synced beside its old one first; a small commit record naming
// them is then synced, the new files are renamed over the old ones and the
// record is removed. A save cut short before the record leaves the old set;
// one cut short after it is completed from the record at the next start, so
// the folder always holds the files of one save.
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

namespace aurelo {

// What was last read from or written to each data file, to tell the
// program's own changes from someone else's.
class FileLedger {
public:
    enum class State { Known, Changed, Unreadable };

    // The file now holds `bytes`, as read or written by the program; its size
    // and time are taken from `stampOf` when given (a file about to be renamed to it).
    void record(const QString& path, QByteArrayView bytes, const QString& stampOf = {});
    // The same, for bytes already let go: `hash` is contentHash() of them.
    void recordHash(const QString& path, size_t hash, const QString& stampOf = {});
    [[nodiscard]] static size_t contentHash(QByteArrayView bytes);
    // The file is missing, as the program last saw it.
    void recordMissing(const QString& path);
    void clear();

    // Whether the file still holds what the program last saw. The file is
    // read only when its size or time changed; a changed file's bytes are
    // put in `current`, a read error in `error`.
    State check(FileSystem& fs, const QString& path, QByteArray* current = nullptr, QString* error = nullptr);

private:
    struct Mark {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0;
        size_t hash = 0;
    };
    static Mark stamp(const QString& path);

    std::mutex m_mutex;
    QHash<QString, Mark> m_marks;
};

using DataSetContents = std::array<QByteArray, 9>; // in the order of kDataFileBaseNames
// The contents of the data file at an index of kDataFileBaseNames, asked for
// once and just before it is written, so that one file's bytes are held at a time.
using DataFileEncoder = std::function<QByteArray(size_t index)>;

struct CommitOutcome {
    StorageError error;
    // Files that someone else had changed since the program last saw them,
    // each kept as a copy before it was replaced.
    QStringList outsideCopies;
};

// Writes the data set as one unit. `stamp` names the copies of files changed
// by someone else ("outside-edit_<stamp>_networth_<suffix>.csv").
CommitOutcome commitDataSet(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& suffix,
                            const DataFileEncoder& encode, const QString& stamp);
CommitOutcome commitDataSet(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& suffix,
                            const DataSetContents& contents, const QString& stamp);

struct Recovery {
    QStringList completed; // data files put in place from an unfinished commit
    QStringList removed;   // temporary files of saves that never committed
    StorageError error;
};

// Completes every unfinished commit in the folder and removes the program's
// stray temporary files. Run while holding the folder's lock, before reading.
Recovery recoverFolder(FileSystem& fs, const QString& folder);

// The name of the copy that keeps someone else's version of a data file.
QString outsideCopyName(const QString& stamp, const QString& fileName);

} // namespace aurelo
