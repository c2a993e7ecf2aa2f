// Carries changes from one version of the data set to another, record by
// record: the window's changes over files that someone else changed, and the
// steps of the undo history over the data set they now lead to.
#pragma once

#include "models.h"

#include <optional>

namespace aurelo {

struct CarriedChanges {
    StorageData data;
    int applied = 0;   // records (or settings) changed on the target
    int conflicts = 0; // records the target holds in a third version: left as the target has them
};

// `target` with the change from `from` to `to` made on it. Records are
// matched by id; the emergency-fund target, the look and the allocation are
// one record each. A record the change touches is put in its `to` version
// when `target` holds its `from` version, left alone when `target` holds its
// `to` version already, and counted as a conflict otherwise (as is every
// record of a list whose changed entries repeat an id).
CarriedChanges carryChanges(const StorageData& target, const StorageData& from, const StorageData& to);

// The same, all or nothing: nothing when any record is a conflict.
std::optional<CarriedChanges> carryChangesExactly(const StorageData& target, const StorageData& from,
                                                  const StorageData& to);

} // namespace aurelo
