// What one window has held of each record of the data set: every content a
// record had in a version the window read from the files or wrote to them,
// kept as a hash, with when and how it came. A conflict copy is judged record
// by record against it: a record the window once held with the copy's content
// and took out itself stays out, one it never held was added on the other
// side, and so on (see reviewConflictCopy).
#pragma once

#include "models.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace aurelo {

// One content a record had in this window.
struct HeldContent {
    size_t hash = 0;
    QDateTime firstHeld;  // when the window first held it
    QDateTime firstRead;  // when it was first in a version read from the files; null if never
    bool written = false; // first held in a version this window wrote: a change made here

    bool operator==(const HeldContent&) const = default;
};

// The contents one record had in this window, oldest first.
struct RecordTrace {
    QList<HeldContent> contents;
    bool held = false;        // in the latest version
    bool removedHere = false; // taken out by a version this window wrote (not by one it read)

    [[nodiscard]] const HeldContent* find(size_t hash) const;
    bool operator==(const RecordTrace&) const = default;
};

// The history of one data file. A file of single values (settings, planned
// allocation) is one record, of id 0.
struct FileHistory {
    QDateTime since;      // the first version noted: the history reaches back to here
    QDateTime newestRead; // the newest file time of a version read from the files
    QHash<qint64, RecordTrace> records;

    bool operator==(const FileHistory&) const = default;
};

// What this window knows of where a conflict copy came from: its history
// of the copy's file, and when the copy was written.
struct CopyOrigin {
    FileHistory history;
    QDateTime copyTime;

    // Whether the history reaches back to the copy: it began before the copy was written.
    [[nodiscard]] bool reaches() const;
};

// The contents of records as compared: one hash per record of a file.
size_t recordHash(const NetWorthItem& item);
size_t recordHash(const CashFlowItem& item); // income and expense entries
size_t recordHash(const Goal& goal);
size_t recordHash(const EFEntry& entry);
size_t recordHash(const Account& account);
size_t recordHash(const TransferRule& rule);
// The settings file's values (the emergency-fund months and the look) and the planned allocation.
size_t settingsHash(const StorageData& data);
size_t plannedHash(const StorageData& data);

class RecordHistory {
public:
    enum class Source { Read, Written };

    // A record keeps this many contents; an older one is let go (a copy
    // holding it is then asked about, as a content never held).
    static constexpr qsizetype kContentsKept = 8;
    // A file whose history grows past this many records starts it again
    // from the version at hand (`since` moves up to it).
    static constexpr qsizetype kRecordsKept = 4'000'000;

    // The data set as the window read it from the files (with the time of
    // each file, by base name, as the files give it) or handed it to be written.
    void note(const StorageData& data, Source source, const QDateTime& when,
              const QHash<QString, QDateTime>& fileTimes = {});
    // The history of the file `baseName` ("expense"); empty before the first note.
    [[nodiscard]] FileHistory file(const QString& baseName) const { return m_files.value(baseName); }
    void clear();

private:
    std::optional<StorageData> m_last; // the version noted last: a new one is compared with it
    QHash<QString, FileHistory> m_files;
};

} // namespace aurelo
