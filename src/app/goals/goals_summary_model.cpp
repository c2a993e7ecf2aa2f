#include "goals_summary_model.h"

#include "app_constants.h"
#include "clock.h"
#include "formatters.h"
#include "linked_assets.h"
#include "numbers.h"
#include "plan_figures.h"

#include <algorithm>
#include <cmath>

namespace aurelo {
namespace {

constexpr qint64 kMsPerDay = 24 * 60 * 60 * 1000;
// Far beyond any date a person plans for; keeps the month arithmetic exact.
constexpr qint64 kMaxDeadlineYear = 1'000'000;

QString percentText(double ratio)
{
    return QString::number(percentOf(ratio)) + QLatin1Char('%');
}

} // namespace

bool isActiveGoal(const Goal& goal)
{
    return goal.current < goal.target;
}

QList<Goal> activeGoals(const QList<Goal>& goals)
{
    QList<Goal> result;
    std::copy_if(goals.cbegin(), goals.cend(), std::back_inserter(result), isActiveGoal);
    return result;
}

GoalsOverview goalsOverview(const QList<Goal>& active)
{
    GoalsOverview o;
    for (const Goal& goal : active) {
        o.targetSum += goal.target;
        o.currentSum += goal.current;
    }
    o.overall = o.targetSum > 0 ? o.currentSum / o.targetSum : 0.0;
    o.count = int(active.size());
    return o;
}

double goalRatio(const Goal& goal)
{
    const double ratio = goal.current / goal.target;
    if (std::isnan(ratio))
        return 0;
    return std::clamp(ratio, 0.0, 1.0);
}

int percentOf(double ratio)
{
    const double percent = roundHalfAwayFromZero(ratio * 100);
    if (!std::isfinite(percent))
        return 0;
    return int(std::clamp(percent, -1e9, 1e9));
}

QList<NetWorthItem> linkedItems(const Goal& goal, const QList<NetWorthItem>& nwItems)
{
    QList<NetWorthItem> result;
    for (const NetWorthItem& item : nwItems) {
        if (goalNameMatches(item.goal, goal.name))
            result.append(item);
    }
    return result;
}

std::optional<QString> timeLeft(const QString& deadline, const QDateTime& now)
{
    const QStringList parts = deadline.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return std::nullopt;
    const auto year = parseInteger(parts[0]);
    const auto month = parseInteger(parts[1]);
    if (!year || !month || std::abs(*year) > kMaxDeadlineYear || std::abs(*month) > 12 * kMaxDeadlineYear)
        return std::nullopt;
    const qint64 monthsSinceYearZero = *year * 12 + (*month - 1);
    const qint64 y = monthsSinceYearZero >= 0 ? monthsSinceYearZero / 12 : -((11 - monthsSinceYearZero) / 12);
    const int m = int(monthsSinceYearZero - y * 12) + 1;
    const QDateTime due(QDate(int(y), m, 1), QTime(0, 0));
    if (!due.isValid())
        return std::nullopt;
    const qint64 days = now.msecsTo(due) / kMsPerDay;
    const double months = roundHalfAwayFromZero(double(days) / 30);
    if (months < 1)
        return QStringLiteral("Overdue");
    return QStringLiteral("%1m left").arg(qint64(months));
}

void GoalsSummaryModel::refresh()
{
    const AppState* s = state();
    m_active = s ? activeGoals(s->resolvedGoals()) : QList<Goal>();
    m_nwItems = s ? s->curNwItems() : QList<NetWorthItem>();
    if (s)
        m_trackTexts.update(s->nwItems(), s->goals(), kMonths().first());
    else
        m_trackTexts = {};
    m_overview = goalsOverview(m_active);
    m_rowModel.setRows(rows());
    Q_EMIT changed();
}

QString GoalsSummaryModel::overallText() const
{
    return QString::number(percentOf(m_overview.overall)) + QStringLiteral("% overall");
}

double GoalsSummaryModel::overallProgress() const
{
    return std::isnan(m_overview.overall) ? 0.0 : std::clamp(m_overview.overall, 0.0, 1.0);
}

QString GoalsSummaryModel::sumsText() const
{
    return formatAmount(m_overview.currentSum) + QStringLiteral(" / ") + formatAmount(m_overview.targetSum);
}

QVariantList GoalsSummaryModel::rows() const
{
    const QDateTime now = clock::now();
    QVariantList list;
    for (const Goal& goal : m_active) {
        const double ratio = goalRatio(goal);
        const auto left = goal.deadline ? timeLeft(*goal.deadline, now) : std::nullopt;
        list.append(QVariantMap{
            {QStringLiteral("id"), goal.id},
            {QStringLiteral("key"), QStringLiteral("goal_row_%1").arg(goal.id)},
            {QStringLiteral("name"), goal.name},
            {QStringLiteral("color"), argbName(goal.color)},
            {QStringLiteral("percentText"), percentText(ratio)},
            {QStringLiteral("ratio"), ratio},
            {QStringLiteral("amountsText"),
             formatAmount(goal.current) + QStringLiteral(" / ") + formatAmount(goal.target)},
            {QStringLiteral("timeLeft"), left.value_or(QString())},
            {QStringLiteral("timeLeftColor"), argbName(percentOf(ratio) >= 100 ? kGreen : kGrey)},
            {QStringLiteral("trackText"), m_trackTexts.texts().value(goal.id)},
        });
    }
    return list;
}

QVariantMap GoalsSummaryModel::linkedAssets(qint64 goalId) const
{
    for (const Goal& goal : m_active) {
        if (goal.id == goalId)
            return linkedAssetsSheet(goal.name, goal.color, linkedItems(goal, m_nwItems), kNoLinkedText);
    }
    return {};
}

} // namespace aurelo
