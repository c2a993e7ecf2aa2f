#include "entry_record.h"

#include "app_constants.h"
#include "app_state.h"

namespace aurelo {
namespace {

using namespace entrykeys;

template <typename T> EntryRecord commonRecord(const T& item)
{
    return {{kId, item.id},
            {kType, item.type.text()},
            {kCategory, item.category.text()},
            {kDescription, item.description},
            {kAmount, item.amount},
            {kMonthYear, item.monthYear.text()}};
}

template <typename T> T commonItem(const EntryRecord& record)
{
    T item;
    item.id = record.value(kId).toLongLong();
    item.type = record.value(kType).toString();
    item.category = record.value(kCategory).toString();
    item.description = record.value(kDescription).toString();
    item.amount = record.value(kAmount).toDouble();
    item.monthYear = record.value(kMonthYear).toString();
    return item;
}

} // namespace

bool entryValuePresent(const QVariant& value)
{
    return value.isValid() && !value.isNull();
}

std::optional<QString> entryOptionalText(const EntryRecord& record, const QString& key)
{
    const QVariant value = record.value(key);
    if (!entryValuePresent(value))
        return std::nullopt;
    return value.toString();
}

bool entryFlag(const EntryRecord& record, const QString& key)
{
    const QVariant value = record.value(key);
    return entryValuePresent(value) && value.toBool();
}

EntryGoalLink entryGoalLinkOf(const std::optional<QString>& link, const QList<Goal>& goals)
{
    if (const auto goal = goalFor(link, goals))
        return {goal->id, goal->name};
    if (const QString name = link.value_or(QString()).trimmed(); !name.isEmpty())
        return {std::nullopt, name};
    return {};
}

EntryRecord entryRecordOf(const NetWorthItem& item, const QList<Goal>& goals)
{
    EntryRecord record = commonRecord(item);
    record.insert(kIsEmergencyFund, item.isEmergencyFund);
    record.insert(kGoal, item.goal ? QVariant(*item.goal) : QVariant());
    const EntryGoalLink link = entryGoalLinkOf(item.goal, goals);
    record.insert(kGoalId, link.goalId ? QVariant(*link.goalId) : QVariant());
    record.insert(kGoalName, link.goalName ? QVariant(*link.goalName) : QVariant());
    return record;
}

EntryRecord entryRecordOf(const CashFlowItem& item)
{
    return commonRecord(item);
}

NetWorthItem netWorthItemOf(const EntryRecord& record)
{
    auto item = commonItem<NetWorthItem>(record);
    item.isEmergencyFund = entryFlag(record, kIsEmergencyFund);
    item.goal = entryOptionalText(record, kGoal);
    return item;
}

IncomeItem incomeItemOf(const EntryRecord& record)
{
    return commonItem<IncomeItem>(record);
}

ExpenseItem expenseItemOf(const EntryRecord& record)
{
    return commonItem<ExpenseItem>(record);
}

QVariantMap entryGoalChoice(const Goal& goal)
{
    return {{QStringLiteral("id"), goal.id},
            {QStringLiteral("name"), goal.name},
            {QStringLiteral("color"), argbName(goal.color)}};
}

QVariantList entryGoalChoices(const QList<Goal>& goals)
{
    QVariantList choices;
    choices.reserve(goals.size());
    for (const Goal& goal : goals)
        choices.append(entryGoalChoice(goal));
    return choices;
}

QList<Goal> entryGoalsFrom(const QVariantList& choices)
{
    QList<Goal> goals;
    goals.reserve(choices.size());
    for (const QVariant& choice : choices) {
        const QVariantMap map = choice.toMap();
        Goal goal;
        goal.id = map.value(QStringLiteral("id")).toLongLong();
        goal.name = map.value(QStringLiteral("name")).toString();
        QString color = map.value(QStringLiteral("color")).toString();
        goal.color = color.remove(QLatin1Char('#')).toUInt(nullptr, 16);
        goals.append(goal);
    }
    return goals;
}

Argb entryColorWithAlpha(Argb color, int alpha)
{
    return (color & 0x00FFFFFFu) | (Argb(alpha & 0xFF) << 24);
}

Argb entryTypeColor(const QString& type, Argb accent)
{
    return typeColor(type).value_or(accent);
}

} // namespace aurelo
