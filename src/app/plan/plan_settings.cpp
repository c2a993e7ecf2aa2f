/*
 * Reads the plan's four assumptions from the rows of the settings file and writes one of them
 * back. Both functions go by the first cell of each row and leave alone any row whose key is not
 * one of the plan's. fieldOf maps a key to the matching member of a PlanSettings.
 */
#include "plan_settings.h"

#include "numbers.h"

namespace aurelo {
namespace {

const QString kSettingsFile = QStringLiteral("settings");

// Returns nullptr for any key other than the four plan keys, so the reader skips rows that belong
// to other settings.
std::optional<double>* fieldOf(PlanSettings& plan, const QString& key)
{
    if (key == kPlanReturnKey)
        return &plan.returnPct;
    if (key == kPlanInflationKey)
        return &plan.inflationPct;
    if (key == kPlanWithdrawalKey)
        return &plan.withdrawalPct;
    if (key == kPlanSavingKey)
        return &plan.monthlySaving;
    return nullptr;
}

} // namespace

PlanSettings readPlanSettings(const StorageData& data, QStringList* problems)
{
    PlanSettings plan;
    const auto extras = data.extras.constFind(kSettingsFile);
    if (extras == data.extras.cend())
        return plan;
    // Rows are read in file order and each one overwrites its field, so when a key repeats, the
    // last row wins. A later blank row resets an earlier value to nullopt.
    for (const QStringList& row : extras->otherRows) {
        if (row.isEmpty())
            continue;
        std::optional<double>* field = fieldOf(plan, row.first());
        if (!field)
            continue;
        // value(1) gives an empty string when the row holds only its key, so such a row reads like
        // a blank value.
        const QString text = row.value(1).trimmed();
        *field = text.isEmpty() ? std::nullopt : parseStoredDouble(text);
        // The problem quotes the cell untrimmed. The field stays nullopt, so the page's default
        // applies.
        if (!text.isEmpty() && !*field && problems) {
            problems->append(
                QStringLiteral("settings file, row \u201c%1\u201d, value \u201c%2\u201d: not a number; "
                               "the default is used")
                    .arg(row.first(), row.value(1)));
        }
    }
    return plan;
}

StorageData withPlanSetting(StorageData data, const QString& key, std::optional<double> value)
{
    FileExtras& extras = data.extras[kSettingsFile];
    QList<QStringList>& rows = extras.otherRows;
    bool placed = false;
    // i advances only when a row is kept, because removeAt moves the next row into place i.
    for (qsizetype i = 0; i < rows.size();) {
        if (rows[i].value(0) != key) {
            ++i;
            continue;
        }
        // Only the first row of the key takes the value. Every later row of the key is removed,
        // and so is every row of the key when value is absent.
        if (value && !placed) {
            // A row holding only its key is widened to two cells. Cells after the second stay as
            // they were.
            if (rows[i].size() < 2)
                rows[i].resize(2);
            rows[i][1] = shortestDouble(*value);
            placed = true;
            ++i;
        } else {
            rows.removeAt(i);
        }
    }
    if (value && !placed)
        rows.append({key, shortestDouble(*value)});
    // operator[] above inserts an entry when none existed. Removing it when empty leaves data as
    // it was for a file without plan rows.
    if (extras.isEmpty())
        data.extras.remove(kSettingsFile);
    return data;
}

} // namespace aurelo
