// Compares one data file of the data set with a conflict copy of it that a
// sync client wrote, against the version both came from when it is known,
// and merges the copy's changes into the data set.
#pragma once

#include "models.h"
#include "record_history.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace aurelo {

// The name a data file goes by in messages: "Expenses", "Net worth".
QString dataFileTitle(const QString& baseName);

enum class RowDifference {
    CopyAdded,   // only in the copy, or changed only there: Merge takes it
    CopyRemoved, // removed only in the copy: Merge removes it
    SetOnly,     // added, changed or removed only in the data set: kept
    BothChanged, // changed on both sides in different ways: the person picks
};

// A record that differs between the data set and the copy, with what its
// card shows on each side (empty where the side has no such record).
struct ReviewRow {
    qint64 id = 0;
    RowDifference difference = RowDifference::CopyAdded;
    QString mine;
    QString theirs;

    bool operator==(const ReviewRow&) const = default;
};

struct FileReview {
    QString baseName;       // "expense"
    bool byHistory = false; // judged by this window's history; two-way when not
    QList<ReviewRow> rows;

    [[nodiscard]] int count(RowDifference difference) const;
};

// The records of the file `baseName` that differ between `mine` (the data
// set) and `theirs` (the copy read as a data set), matched by id; a file of
// single values (settings, planned allocation) is one record.
//
// With an origin that reaches back to the copy, each record is judged by
// what this window held of it:
// - one only in the copy that the window never held was added there (taken),
//   unless a version from the other side written after the copy, read here
//   since, no longer has it (kept out);
// - one only in the copy with a content the window held and took out itself
//   was removed here (kept out); with a content the window never held it was
//   changed there and removed here (asked); taken out by a version read from
//   the files, it stays out, unless the copy holds a change made here that
//   no version from there held (asked);
// - one only in the set that the other side held before the copy was
//   written (it was in a version read here before then) was removed there:
//   removed when the set still has it as read then, asked when changed here;
//   one the other side never had was added here (kept);
// - one on both sides whose copy content the window held before was changed
//   here since (kept), unless the copy holds a change made here that a
//   version from there replaced (asked); one whose copy content the window
//   never held was changed there: taken when the set's content came from the
//   files or the record was added here and never changed, asked when it was
//   changed here too.
// Without one (two-way), a record only in the copy is taken, one only in the
// set kept, and one that differs asked.
FileReview reviewConflictCopy(const QString& baseName, const StorageData& mine, const StorageData& theirs,
                              const std::optional<CopyOrigin>& origin);

// `mine` with the copy's side of every CopyAdded and CopyRemoved row of
// `review` and of the BothChanged rows whose ids are in `takeTheirs`.
StorageData mergeConflictCopy(const FileReview& review, const StorageData& mine, const StorageData& theirs,
                              const QSet<qint64>& takeTheirs);

} // namespace aurelo
