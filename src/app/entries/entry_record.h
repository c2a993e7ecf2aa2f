// One net worth, income or expense entry as it travels between the list page,
// its cards, the entry form and the code that stores entries.
#pragma once

#include "models.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace aurelo {

// Named values, each optional; a key may be present without a value (a null
// QVariant, which QML sees as null or undefined).
using EntryRecord = QVariantMap;

namespace entrykeys {
inline const QString kId = QStringLiteral("id");
inline const QString kType = QStringLiteral("type");
inline const QString kCategory = QStringLiteral("category");
inline const QString kDescription = QStringLiteral("description");
inline const QString kAmount = QStringLiteral("amount");
inline const QString kMonthYear = QStringLiteral("monthYear");
inline const QString kIsEmergencyFund = QStringLiteral("isEmergencyFund");
inline const QString kGoal = QStringLiteral("goal");
inline const QString kGoalId = QStringLiteral("goalId");
inline const QString kGoalName = QStringLiteral("goalName");
} // namespace entrykeys

// Whether `value` carries something: neither missing nor null.
bool entryValuePresent(const QVariant& value);
// The text under `key`, or nothing when the key is missing or has no value.
std::optional<QString> entryOptionalText(const EntryRecord& record, const QString& key);
// The flag under `key`; false when the key is missing or has no value.
bool entryFlag(const EntryRecord& record, const QString& key);

// What a net worth entry's link names: the goal of that name (its id and
// name), or no goal and the link's own text when no goal has that name.
struct EntryGoalLink {
    std::optional<qint64> goalId;
    std::optional<QString> goalName;

    bool operator==(const EntryGoalLink&) const = default;
};
EntryGoalLink entryGoalLinkOf(const std::optional<QString>& link, const QList<Goal>& goals);

// Stored records as the list page shows and hands them on. A net worth entry
// also carries its link resolved against `goals` ("goalId", "goalName").
EntryRecord entryRecordOf(const NetWorthItem& item, const QList<Goal>& goals);
EntryRecord entryRecordOf(const CashFlowItem& item);

// The stored records built from a finished form's record; keys other than the
// record's own fields are ignored.
NetWorthItem netWorthItemOf(const EntryRecord& record);
IncomeItem incomeItemOf(const EntryRecord& record);
ExpenseItem expenseItemOf(const EntryRecord& record);

// A goal as QML sees it when picking a link: "id", "name" and "color".
QVariantMap entryGoalChoice(const Goal& goal);
QVariantList entryGoalChoices(const QList<Goal>& goals);
// The reverse, for goals handed in from QML; only "id", "name" and "color" are read.
QList<Goal> entryGoalsFrom(const QVariantList& choices);

// `color` with its alpha byte replaced by `alpha` (0 to 255).
Argb entryColorWithAlpha(Argb color, int alpha);
// The colour of an entry type, or `accent` for a type without one.
Argb entryTypeColor(const QString& type, Argb accent);

} // namespace aurelo
