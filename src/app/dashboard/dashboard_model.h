// The dashboard page: the selected month's figures and category groups, the
// trend series, and the saving of what its entry form and goal editor hand back.
#pragma once

#include "dashboard_figures.h"
#include "state_client.h"

#include <QVariantList>
#include <QVariantMap>

namespace aurelo {

class DashboardModel : public StateClient {
    Q_OBJECT
    Q_PROPERTY(double netWorth READ netWorth NOTIFY changed FINAL)
    Q_PROPERTY(QString netWorthText READ netWorthText NOTIFY changed FINAL)
    Q_PROPERTY(QString netWorthColor READ netWorthColor NOTIFY changed FINAL)
    Q_PROPERTY(QString assetsText READ assetsText NOTIFY changed FINAL)
    Q_PROPERTY(QString liabilitiesText READ liabilitiesText NOTIFY changed FINAL)
    Q_PROPERTY(double savings READ savings NOTIFY changed FINAL)
    Q_PROPERTY(QString savingsText READ savingsText NOTIFY changed FINAL)
    Q_PROPERTY(QString savingsColor READ savingsColor NOTIFY changed FINAL)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY changed FINAL)
    Q_PROPERTY(QString expensesText READ expensesText NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList assetGroups READ assetGroups NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList expenseGroups READ expenseGroups NOTIFY changed FINAL)
    Q_PROPERTY(QStringList trendLabels READ trendLabels NOTIFY trendsChanged FINAL)
    Q_PROPERTY(QVariantList netWorthSeries READ netWorthSeries NOTIFY trendsChanged FINAL)
    Q_PROPERTY(QVariantList incomeExpenseSeries READ incomeExpenseSeries NOTIFY trendsChanged FINAL)

public:
    using StateClient::StateClient;

    [[nodiscard]] const MonthFigures& figures() const { return m_figures; }
    [[nodiscard]] const CategoryGroups& groups() const { return m_groups; }
    [[nodiscard]] const TrendSeries& trends() const { return m_trends; }

    [[nodiscard]] double netWorth() const { return m_figures.netWorth; }
    [[nodiscard]] QString netWorthText() const;
    [[nodiscard]] QString netWorthColor() const { return argbName(signColor(m_figures.netWorth)); }
    [[nodiscard]] QString assetsText() const;
    [[nodiscard]] QString liabilitiesText() const;
    [[nodiscard]] double savings() const { return m_figures.savings; }
    [[nodiscard]] QString savingsText() const;
    [[nodiscard]] QString savingsColor() const { return argbName(signColor(m_figures.savings)); }
    [[nodiscard]] QString incomeText() const;
    [[nodiscard]] QString expensesText() const;
    [[nodiscard]] QVariantList assetGroups() const { return toVariantList(m_groups.assets); }
    [[nodiscard]] QVariantList expenseGroups() const { return toVariantList(m_groups.expenses); }
    [[nodiscard]] QStringList trendLabels() const { return m_window; }
    [[nodiscard]] QVariantList netWorthSeries() const;
    [[nodiscard]] QVariantList incomeExpenseSeries() const;

    // Stores a goal handed back by the goal editor.
    Q_INVOKABLE void addGoal(const QVariantMap& goal);

    Q_INVOKABLE static QString centerLabel(const QString& title) { return breakdownCenterLabel(title); }

Q_SIGNALS:
    void changed();
    // The trend months or series changed; most changes leave them as they were.
    void trendsChanged();

protected:
    void refresh() override;

private:
    MonthFigures m_figures;
    CategoryGroups m_groups;
    QStringList m_window;
    TrendSeries m_trends;
    TrendSums m_trendSums;
};

} // namespace aurelo
