#include "dashboard_model.h"

#include "formatters.h"
#include "goal_editor.h"

namespace aurelo {
namespace {

std::optional<TransactionType> kindFromKey(const QString& kind)
{
    if (kind == QLatin1String("networth"))
        return TransactionType::networth;
    if (kind == QLatin1String("income"))
        return TransactionType::income;
    if (kind == QLatin1String("expense"))
        return TransactionType::expense;
    return std::nullopt;
}

// A key that is absent or holds no value reads as nothing.
bool hasValue(const QVariantMap& record, const QString& key)
{
    const QVariant value = record.value(key);
    return value.isValid() && !value.isNull();
}

} // namespace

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

QStringList DashboardModel::categoriesFor(const QString& kind) const
{
    const AppState* s = state();
    const auto type = kindFromKey(kind);
    if (!s || !type)
        return {};
    switch (*type) {
    case TransactionType::networth:
        return s->nwCategories();
    case TransactionType::income:
        return s->incCategories();
    case TransactionType::expense:
        return s->expCategories();
    }
    return {};
}

QVariantList DashboardModel::goalsFor(const QString& kind) const
{
    const AppState* s = state();
    if (!s || kindFromKey(kind) != TransactionType::networth)
        return {};
    QVariantList list;
    for (const Goal& goal : s->goals())
        list.append(goalToVariant(goal));
    return list;
}

bool DashboardModel::addEntry(const QString& kind, const QVariantMap& record)
{
    AppState* s = state();
    const auto type = kindFromKey(kind);
    if (!s || !type)
        return false;
    const qint64 id = record.value(QStringLiteral("id")).toLongLong();
    const QString entryType = record.value(QStringLiteral("type")).toString();
    const QString category = record.value(QStringLiteral("category")).toString();
    const QString description = record.value(QStringLiteral("description")).toString();
    const double amount = record.value(QStringLiteral("amount")).toDouble();
    const QString month = record.value(QStringLiteral("monthYear")).toString();
    switch (*type) {
    case TransactionType::networth: {
        const QString goalKey = QStringLiteral("goal");
        const QString efKey = QStringLiteral("isEmergencyFund");
        const bool isEf = hasValue(record, efKey) && record.value(efKey).toBool();
        const std::optional<QString> goal = hasValue(record, goalKey)
                                                ? std::optional<QString>(record.value(goalKey).toString())
                                                : std::nullopt;
        s->addNwItem({id, entryType, category, description, amount, month, isEf, goal});
        break;
    }
    case TransactionType::income:
        s->addIncItem({id, entryType, category, description, amount, month});
        break;
    case TransactionType::expense:
        s->addExpItem({id, entryType, category, description, amount, month});
        break;
    }
    return true;
}

void DashboardModel::addGoal(const QVariantMap& goal)
{
    if (AppState* s = state())
        s->addGoal(goalFromVariant(goal));
}

} // namespace aurelo
