#include "goals_page.h"

#include "app_constants.h"
#include "clock.h"
#include "formatters.h"
#include "goal_card.h"
#include "goal_editor.h"
#include "goal_records.h"
#include "goals_summary_model.h"
#include "plan_figures.h"

#include <algorithm>
#include <cmath>

namespace aurelo {

GoalsTotals goalsTotals(const QList<Goal>& goals)
{
    GoalsTotals totals;
    for (const Goal& goal : goals) {
        totals.target += goal.target;
        totals.current += goal.current;
    }
    totals.ratio = totals.target > 0 ? totals.current / totals.target : 0.0;
    return totals;
}

bool isCompletedGoal(const Goal& goal)
{
    return goal.current >= goal.target;
}

void GoalsPage::refresh()
{
    const AppState* s = state();
    m_goals = s ? s->resolvedGoals() : QList<Goal>();
    m_linkCounts = s ? s->goalNwLinkCounts() : QHash<qint64, int>();
    if (s)
        m_trackTexts.update(s->nwItems(), s->goals(), kMonths().first());
    else
        m_trackTexts = {};
    m_totals = goalsTotals(m_goals);
    // A question about a goal that is gone (deleted, undone, reloaded) goes with it.
    QSet<qint64> ids;
    for (const Goal& goal : std::as_const(m_goals))
        ids.insert(goal.id);
    const QSet<qint64> before = m_confirming;
    m_confirming.intersect(ids);
    Q_EMIT changed();
    if (before != m_confirming)
        Q_EMIT flagsChanged();
}

QString GoalsPage::overallPercentText() const
{
    return QString::number(percentOf(m_totals.ratio)) + QLatin1Char('%');
}

QString GoalsPage::sumsText() const
{
    return formatAmount(m_totals.current) + QStringLiteral(" / ") + formatAmount(m_totals.target);
}

double GoalsPage::overallProgress() const
{
    return std::isnan(m_totals.ratio) ? 0.0 : std::clamp(m_totals.ratio, 0.0, 1.0);
}

QString GoalsPage::emptyText() const
{
    if (m_goals.isEmpty())
        return kEmptyText;
    return activeGoals().isEmpty() ? kNoActiveText : QString();
}

QList<Goal> GoalsPage::activeGoals() const
{
    QList<Goal> result;
    std::copy_if(m_goals.cbegin(), m_goals.cend(), std::back_inserter(result),
                 [](const Goal& goal) { return !isCompletedGoal(goal); });
    return result;
}

QList<Goal> GoalsPage::completedGoals() const
{
    QList<Goal> result;
    std::copy_if(m_goals.cbegin(), m_goals.cend(), std::back_inserter(result), isCompletedGoal);
    return result;
}

QString GoalsPage::completedHeading() const
{
    return QStringLiteral("Completed · ") + QString::number(completedGoals().size());
}

QVariantList GoalsPage::cardsOf(const QList<Goal>& goals) const
{
    const QDateTime now = clock::now();
    QVariantList cards;
    for (const Goal& goal : goals) {
        QVariantMap card = goalCardToVariant(goal, m_linkCounts.value(goal.id, 0), now);
        card.insert(QStringLiteral("trackText"), m_trackTexts.texts().value(goal.id));
        cards.append(card);
    }
    return cards;
}

QVariantMap GoalsPage::confirming() const
{
    QVariantMap keys;
    for (const qint64 id : m_confirming)
        keys.insert(keyOf(id), true);
    return keys;
}

void GoalsPage::askDelete(qint64 id)
{
    if (m_confirming.contains(id))
        return;
    m_confirming.insert(id);
    Q_EMIT flagsChanged();
}

void GoalsPage::cancelDelete(qint64 id)
{
    if (m_confirming.remove(id))
        Q_EMIT flagsChanged();
}

void GoalsPage::deleteGoal(qint64 id)
{
    if (m_confirming.remove(id))
        Q_EMIT flagsChanged();
    if (AppState* s = state())
        s->deleteGoal(id);
}

void GoalsPage::addGoal(const QVariantMap& goal)
{
    if (AppState* s = state())
        s->addGoal(goalFromVariant(goal));
}

void GoalsPage::updateGoal(const QVariantMap& goal)
{
    if (AppState* s = state())
        s->updateGoal(goalFromVariant(goal));
}

} // namespace aurelo
