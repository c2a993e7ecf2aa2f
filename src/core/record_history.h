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

#include <optional>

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
//
// Most records only ever had one content, so a record takes one slot of 24
// bytes with its id in a table sorted by id: that content's hash and the
// times it was first held and first read, as places in a list of the times
// noted. Records first held since the table was last sorted wait in a small
// hash table of their own until there are enough of them to merge. A record
// with more contents keeps them all in a list of its own, looked up by id.
class FileHistory {
public:
    QDateTime since;      // the first version noted: the history reaches back to here
    QDateTime newestRead; // the newest file time of a version read from the files

    // What the file's history holds of the record `id`; nothing when it never held it.
    [[nodiscard]] std::optional<RecordTrace> trace(qint64 id) const;
    [[nodiscard]] qsizetype size() const { return m_table.size() + m_recent.size(); }

private:
    friend class RecordHistory;

    // Flags and a place in m_times, in one word.
    static constexpr quint32 kHeld = 1u << 31;        // in the latest version
    static constexpr quint32 kRemovedHere = 1u << 30; // taken out by a version written here
    static constexpr quint32 kWritten = 1u << 29;     // the one content was first held in a written version
    static constexpr quint32 kMore = 1u << 28;        // the contents are in m_more
    static constexpr quint32 kPlaceMask = kMore - 1;

    struct Slot {
        size_t hash = 0;    // the one content, unless kMore
        quint32 heldAt = 0; // the flags, and the place of the content's firstHeld
        quint32 readAt = 0; // the place of its firstRead; 0: never read
    };

    struct Row {
        qint64 id = 0;
        Slot slot;
    };

    [[nodiscard]] QDateTime timeOf(quint32 place) const { return place ? m_times.at(place) : QDateTime(); }
    [[nodiscard]] HeldContent inlineContent(const Slot& slot) const;
    [[nodiscard]] const Slot* find(qint64 id) const;
    [[nodiscard]] Slot* find(qint64 id) { return const_cast<Slot*>(std::as_const(*this).find(id)); }
    // Moves the waiting records into the table once there are enough of them.
    void settle();

    QList<Row> m_table;                       // sorted by id, each id once
    QHash<qint64, Slot> m_recent;             // records first held since the table was last settled
    QHash<qint64, QList<HeldContent>> m_more; // the records that had more than one content
    QList<QDateTime> m_times{QDateTime()};    // the times noted, place 0 standing for none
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
    class FileNote;

    std::optional<StorageData> m_last; // the version noted last: a new one is compared with it
    QHash<QString, FileHistory> m_files;
};

} // namespace aurelo
