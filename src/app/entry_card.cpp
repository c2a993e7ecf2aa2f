#include "entry_card.h"

#include "app_state.h"
#include "formatters.h"

namespace aurelo {

using namespace entrykeys;

EntryCardState entryCardTapped(EntryCardState state)
{
    return {!state.expanded, false};
}

EntryCardState entryCardDeleteAsked(EntryCardState state)
{
    return {state.expanded, state.expanded};
}

EntryCardState entryCardDeleteCancelled(EntryCardState state)
{
    return {state.expanded, false};
}

QVariantMap entryCardView(const EntryRecord& record, Argb color)
{
    const auto goalName = entryOptionalText(record, kGoalName);
    return {{QStringLiteral("id"), record.value(kId).toLongLong()},
            {QStringLiteral("record"), record},
            {QStringLiteral("description"), record.value(kDescription).toString()},
            {QStringLiteral("category"), record.value(kCategory).toString()},
            {QStringLiteral("type"), record.value(kType).toString()},
            {QStringLiteral("amountText"), formatAmount(record.value(kAmount).toDouble())},
            {QStringLiteral("color"), argbName(color)},
            {QStringLiteral("borderColor"), argbName(entryColorWithAlpha(color, 64))},
            {QStringLiteral("showEf"), entryFlag(record, kIsEmergencyFund)},
            {QStringLiteral("showGoal"), goalName.has_value()},
            {QStringLiteral("goalName"), goalName.value_or(QString())}};
}

} // namespace aurelo
