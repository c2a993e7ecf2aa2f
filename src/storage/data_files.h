// The nine files of a data set: their names, and turning a StorageData into
// their contents and back.
#pragma once

#include "models.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace aurelo {

// Base names in the order their writes start.
inline constexpr std::array<const char*, 9> kDataFileBaseNames = {
    "networth", "income", "expense", "goals", "ef", "settings", "planned", "accounts", "transfer_rules"};

// A suffix is a part of a file name: one with a path separator or ".." could
// reach outside the folder and is never used.
bool isPlainSuffix(const QString& suffix);

// folder + "/" + base name + suffix + ".csv".
QString dataFilePath(const QString& folder, const char* baseName, const QString& suffix);

// The full contents of the file with this base name.
QByteArray encodeDataFile(const StorageData& data, const char* baseName);

// A file's bytes by base name, or nothing when the file is missing.
using DataFileSource = std::function<std::optional<QByteArray>(const char* baseName)>;

// Builds a data set from the files; missing files and bad cells give defaults.
StorageData decodeDataFiles(const DataFileSource& readFile);

} // namespace aurelo
