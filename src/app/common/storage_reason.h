// What a failed read or write of the data folder says to the person: the
// folder and what to do about it, not the hidden file the saver was writing.
#pragma once

#include <QString>

namespace aurelo {

// "~/Finance is read-only: check its permissions" for a refused write into a
// folder; any other reason comes back unchanged.
QString storageReasonForPerson(const QString& reason);

} // namespace aurelo
