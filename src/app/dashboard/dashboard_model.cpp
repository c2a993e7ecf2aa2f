#include "dashboard_model.h"

#include "formatters.h"
#include "goal_records.h"

namespace aurelo {
void DashboardModel::refresh()
{
    const AppState* s = state();
    QStringList window =
        s ? trendWindow(earliestEntryMonth(s->nwItems(), s->incItems(), s->expItems())) : trendWindow();
    TrendSeries trends;
    if (s) {
        m_figures = monthFigures(s->curNwItems(), s->curIncItems(), s->curExpItems());
        m_groups = categoryGroups(s->curNwItems(), s->curIncItems(), s->curExpItems());
        m_trendSums.update(s->nwItems(), s->incItems(), s->expItems());
        trends = m_trendSums.series(s->tweaks().accentColor, window);
    } else {
        m_figures = {};
        m_groups = {};
        m_trendSums = {};
        trends = trendSeries({}, {}, {}, kDefaultAccentColor, window);
    }
    // The charts take their series again only when they differ: a month switch leaves them.
    const bool trendsMoved = window != m_window || !(trends == m_trends);
    m_window = std::move(window);
    m_trends = std::move(trends);
    Q_EMIT changed();
    if (trendsMoved)
        Q_EMIT trendsChanged();
}

QString DashboardModel::netWorthText() const
{
    return formatAmount(m_figures.netWorth);
}

QString DashboardModel::assetsText() const
{
    return formatAmount(m_figures.assets);
}

QString DashboardModel::liabilitiesText() const
{
    return formatAmount(m_figures.liabilities);
}

QString DashboardModel::savingsText() const
{
    return formatAmount(m_figures.savings);
}

QString DashboardModel::incomeText() const
{
    return formatAmount(m_figures.income);
}

QString DashboardModel::expensesText() const
{
    return formatAmount(m_figures.expenses);
}

QVariantList DashboardModel::netWorthSeries() const
{
    return toVariantList(QList<LineSeriesData>{m_trends.netWorth});
}

QVariantList DashboardModel::incomeExpenseSeries() const
{
    return toVariantList(QList<LineSeriesData>{m_trends.income, m_trends.expenses});
}

void DashboardModel::addGoal(const QVariantMap& goal)
{
    if (AppState* s = state())
        s->addGoal(goalFromVariant(goal));
}

} // namespace aurelo
