// The nine files of a data set: their names, and turning a StorageData into
// their contents and back.
#pragma once

#include "csv_codec.h"
#include "models.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace aurelo {

// Base names in the order their writes start.
inline constexpr std::array<const char*, 9> kDataFileBaseNames = {
    "networth", "income", "expense", "goals", "ef", "settings", "planned", "accounts", "transfer_rules"};

// A suffix is a part of a file name: one with a path separator or ".." could
// reach outside the folder, one with a control character or longer than a
// file name allows cannot be written, so neither is ever used.
bool isPlainSuffix(const QString& suffix);
// Why `suffix` is not plain, for the person ("it holds a path separator");
// empty when it is.
QString suffixProblem(const QString& suffix);

// folder + "/" + base name + suffix + ".csv".
QString dataFilePath(const QString& folder, const char* baseName, const QString& suffix);

// The name a data file goes by in messages: "Expenses", "Net worth".
QString dataFileTitle(const char* baseName);

// The full contents of the file with this base name: today's columns first,
// in the order older versions read them, then the person's own columns.
QByteArray encodeDataFile(const StorageData& data, const char* baseName);
// The same bytes handed to `piece` in order, a piece of whole rows at a time,
// so that a file of any length is never held whole.
void encodeDataFile(const StorageData& data, const char* baseName, const csv::PieceSink& piece);

// A file's bytes by base name, or nothing when the file is missing.
using DataFileSource = std::function<std::optional<QByteArray>(const char* baseName)>;

// What reading a data set found that the person should know.
struct LoadReport {
    QStringList notices;
    // Base names of the files read from another encoding than UTF-8: the next save rewrites them.
    QStringList reencoded;
};

// Builds a data set from the files. The layout of each file is taken from
// its header. Missing files give defaults; a cell that cannot be read as its
// column's type gives its column's default and keeps its text, which a save
// writes back; a row whose id is missing, unreadable or used by an earlier
// row gets a new one. `report`, when given, receives what the person should know.
StorageData decodeDataFiles(const DataFileSource& readFile, LoadReport* report = nullptr);

} // namespace aurelo
