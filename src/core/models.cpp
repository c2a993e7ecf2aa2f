#include "models.h"

namespace aurelo {

NetWorthItem NetWorthItem::copyWith(std::optional<std::optional<QString>> newGoal) const
{
    NetWorthItem copy = *this;
    if (newGoal)
        copy.goal = *newGoal;
    return copy;
}

Goal Goal::copyWith(double newCurrent) const
{
    Goal copy = *this;
    copy.current = newCurrent;
    return copy;
}

AppTweaks AppTweaks::copyWith(std::optional<Argb> newAccentColor, std::optional<QString> newCurrency) const
{
    AppTweaks copy = *this;
    if (newAccentColor)
        copy.accentColor = *newAccentColor;
    if (newCurrency)
        copy.currency = *newCurrency;
    return copy;
}

std::optional<double> plannedValue(const PlannedPct& planned, const QString& category)
{
    for (const auto& [key, value] : planned) {
        if (key == category)
            return value;
    }
    return std::nullopt;
}

PlannedPct withPlannedValue(const PlannedPct& planned, const QString& category, double value)
{
    PlannedPct result = planned;
    for (auto& entry : result) {
        if (entry.first == category) {
            entry.second = value;
            return result;
        }
    }
    result.append({category, value});
    return result;
}

std::optional<TransactionType> transactionTypeOf(QStringView key)
{
    for (const TransactionType type :
         {TransactionType::networth, TransactionType::income, TransactionType::expense}) {
        if (key == transactionTypeKey(type))
            return type;
    }
    return std::nullopt;
}

QString transactionTypeKey(TransactionType type)
{
    switch (type) {
    case TransactionType::networth:
        return QStringLiteral("networth");
    case TransactionType::income:
        return QStringLiteral("income");
    case TransactionType::expense:
        return QStringLiteral("expense");
    }
    return {};
}

bool goalNameMatches(const std::optional<QString>& linkName, const QString& goalName)
{
    const QString link = linkName.value_or(QString()).trimmed().toLower();
    if (link.isEmpty())
        return false;
    return link == goalName.trimmed().toLower();
}

std::optional<Goal> goalFor(const std::optional<QString>& linkName, const QList<Goal>& goals)
{
    for (const Goal& goal : goals) {
        if (goalNameMatches(linkName, goal.name))
            return goal;
    }
    return std::nullopt;
}

} // namespace aurelo
