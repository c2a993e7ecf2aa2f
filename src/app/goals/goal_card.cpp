#include "goal_card.h"

#include "app_constants.h"
#include "app_state.h"
#include "formatters.h"
#include "goal_editor.h"
#include "goal_records.h"
#include "goals_summary_model.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace aurelo {

double cardProgress(const Goal& goal)
{
    const double ratio = goal.current / goal.target;
    if (std::isnan(ratio))
        return 1;
    return std::clamp(ratio, 0.0, 1.0);
}

int cardPercent(double progress)
{
    return int(roundHalfAwayFromZero(std::clamp(progress, 0.0, 1.0) * 100));
}

std::optional<QString> deadlineLabel(const std::optional<QString>& deadline, const QDateTime& now)
{
    if (!deadline)
        return std::nullopt;
    return timeLeft(*deadline, now);
}

QString remainingText(const Goal& goal)
{
    const double left = goal.target - goal.current;
    if (left > 0)
        return formatAmount(left) + QStringLiteral(" to go");
    return QStringLiteral("🎉 Goal reached!");
}

QVariantMap goalCardToVariant(const Goal& goal, int linkedCount, const QDateTime& now)
{
    const double progress = cardProgress(goal);
    const int percent = cardPercent(progress);
    return {{QStringLiteral("id"), goal.id},
            {QStringLiteral("key"), QStringLiteral("goalCard_%1").arg(goal.id)},
            {QStringLiteral("name"), shownText(goal.name)},
            {QStringLiteral("color"), argbName(goal.color)},
            {QStringLiteral("percentText"), QString::number(percent) + QLatin1Char('%')},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("amountsText"),
             formatAmount(goal.current) + QStringLiteral(" / ") + formatAmount(goal.target)},
            {QStringLiteral("linked"), linkedCount > 0},
            {QStringLiteral("linkedCount"), linkedCount},
            {QStringLiteral("deadlineLabel"), deadlineLabel(goal.deadline, now).value_or(QString())},
            {QStringLiteral("deadlineColor"), argbName(percent >= 100 ? kGreen : kGrey)},
            {QStringLiteral("description"), shownText(goal.description.value_or(QString()))},
            {QStringLiteral("remainingText"), remainingText(goal)},
            {QStringLiteral("current"), goal.current},
            {QStringLiteral("goal"), goalToVariant(goal)}};
}

} // namespace aurelo
