// The data sets of the kill test: every file of generation g carries g, and
// the links between files (entries to their goal, a rule to its account)
// change with every generation.
#pragma once

#include "models.h"

#include <QString>

#include <optional>
#include <set>

namespace aurelo::killtest {

inline const QString kSuffix = QStringLiteral("_20260101_000000");

StorageData generation(int g);

// The generations the files of a data set come from, and whether its links hold.
struct Origin {
    std::set<int> generations;
    bool linksHold = true;
};
Origin originOf(const StorageData& data);

} // namespace aurelo::killtest
