// Conflict copies that sync clients write beside a data file when two
// computers changed it before the change was passed on, and the choice of
// the data set in a folder that may hold such copies.
#pragma once

#include "data_storage.h"

#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

namespace aurelo {

// One way a sync client names the copy of `<name>.csv`: `<name><marker>.csv`.
struct ConflictCopyPattern {
    QString client;            // who writes such names, as the person would know them
    QRegularExpression marker; // anchored at the end of the name without ".csv"; `from` names the other side
    // The marker also fits a name a person could give on purpose: the name is
    // a copy only when the file it copies is there too.
    bool needsOriginal = false;
};

// Every name pattern recognised, most specific first.
const QList<ConflictCopyPattern>& conflictCopyPatterns();

// What a file name says about being a conflict copy.
struct ConflictCopyName {
    QString original; // the name of the file it copies ("expense_S.csv")
    QString client;
    QString from; // the other side as the name gives it (a person, a computer); may be empty
};

// Whether `fileName` ("expense_S (1).csv") is a conflict copy of a file whose
// name is in `existing` (or of any file, for the patterns that need none).
std::optional<ConflictCopyName> parseConflictCopyName(const QString& fileName,
                                                      const std::function<bool(const QString&)>& exists);

// A suffix as Aurelo makes it: "_YYYYMMDD_HHMMSS".
bool isTimestampSuffix(const QString& suffix);

// A file of a folder listing.
struct ListedFile {
    QString name;
    QDateTime modified;
};

// The suffix of the data set to open among `files`: never one of a conflict
// copy; the set with all nine files before one with fewer, then the one
// changed last, whatever order the files are listed in. Nothing when the
// listing holds no data file.
std::optional<QString> chooseDataSet(const QList<ListedFile>& files);

// The conflict copies of the set with `suffix` in a folder listing, by file name.
QList<ConflictCopy> findConflictCopies(const QStringList& fileNames, const QString& suffix);

// The regular files of `folder` (no links, no folders); empty when it cannot
// be listed, with the reason in `error` when one is given.
QList<ListedFile> listFolder(const QString& folder, QString* error = nullptr);

} // namespace aurelo
