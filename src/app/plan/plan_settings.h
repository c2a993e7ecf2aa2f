// The plan page's assumptions as rows of the settings file (key, value), so
// that they travel with the data. The storage keeps every settings row it has
// no field for and writes it back as it was read; these functions read the
// plan's rows from there and change one of them, leaving every other row and
// cell as it stands. A file that has none of them is written as before.
#pragma once

#include "models.h"

#include <QStringList>

#include <optional>

namespace aurelo {

// The rows' keys.
inline const QString kPlanReturnKey = QStringLiteral("planReturnPct");
inline const QString kPlanInflationKey = QStringLiteral("planInflationPct");
inline const QString kPlanWithdrawalKey = QStringLiteral("planWithdrawalPct");
inline const QString kPlanSavingKey = QStringLiteral("planMonthlySaving");

// Each assumption as stored; absent when the file has no row for it (or its
// value is blank), so the page's default stands.
struct PlanSettings {
    std::optional<double> returnPct;     // expected yearly return on net worth, percent
    std::optional<double> inflationPct;  // yearly, percent
    std::optional<double> withdrawalPct; // safe withdrawal rate, percent a year
    std::optional<double> monthlySaving; // absent: the average of the records

    bool operator==(const PlanSettings&) const = default;
};

// The plan's rows of the settings file; the last row of a key counts, as for
// the other settings. A value that is no number is reported in `problems`
// with its row and left in the file as it is.
PlanSettings readPlanSettings(const StorageData& data, QStringList* problems = nullptr);

// `data` with the row of `key` holding `value` (the first row of that key
// changed in place, written as the files write numbers (7.0, 6.5), its other cells kept, later rows of the
// key removed; a new row at the end), or with the key's rows removed when `value` is absent.
StorageData withPlanSetting(StorageData data, const QString& key, std::optional<double> value);

} // namespace aurelo
