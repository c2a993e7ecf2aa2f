// Compares one data file of the data set with a conflict copy of it that a
// sync client wrote, against the version both came from when it is known,
// and merges the copy's changes into the data set.
#pragma once

#include "models.h"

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
    QString baseName; // "expense"
    bool threeWay = false;
    QList<ReviewRow> rows;

    [[nodiscard]] int count(RowDifference difference) const;
};

// The records of the file `baseName` in `mine` (the data set), `theirs`
// (the copy read as a data set) and `base` (both came from it; nothing for
// a two-way comparison, where a record missing on one side counts as added
// on the other). Records are matched by id; a file of single values
// (settings, planned allocation) is one record.
FileReview reviewConflictCopy(const QString& baseName, const StorageData& mine, const StorageData& theirs,
                              const std::optional<StorageData>& base);

// `mine` with the copy's side of every CopyAdded and CopyRemoved row of
// `review` and of the BothChanged rows whose ids are in `takeTheirs`.
StorageData mergeConflictCopy(const FileReview& review, const StorageData& mine, const StorageData& theirs,
                              const QSet<qint64>& takeTheirs);

} // namespace aurelo
