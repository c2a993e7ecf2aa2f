#include "dashboard_figures.h"

namespace aurelo {
namespace {

const QString kAsset = QStringLiteral("Asset");
const QString kLiability = QStringLiteral("Liability");

auto byCategory = [](const auto& item) { return item.category; };
auto byAmount = [](const auto& item) { return item.amount; };

auto rankColor(int offset)
{
    return [offset](const QString&, int rank) { return paletteColor(rank, offset); };
}

QList<NetWorthItem> ofType(const QList<NetWorthItem>& nw, const QString& type)
{
    QList<NetWorthItem> result;
    for (const NetWorthItem& item : nw) {
        if (item.type == type)
            result.append(item);
    }
    return result;
}

} // namespace

MonthFigures monthFigures(const QList<NetWorthItem>& nw, const QList<IncomeItem>& inc,
                          const QList<ExpenseItem>& exp)
{
    MonthFigures f;
    for (const NetWorthItem& item : nw) {
        if (item.type == kAsset)
            f.assets += item.amount;
        else if (item.type == kLiability)
            f.liabilities += item.amount;
    }
    for (const IncomeItem& item : inc)
        f.income += item.amount;
    for (const ExpenseItem& item : exp)
        f.expenses += item.amount;
    f.netWorth = f.assets - f.liabilities;
    f.savings = f.income - f.expenses;
    return f;
}

Argb paletteColor(int rank, int offset)
{
    const int n = int(kPalette.size());
    return kPalette[std::size_t(((rank + offset) % n + n) % n)];
}

QList<DonutChartData> assetGroups(const QList<NetWorthItem>& nw)
{
    return groupByKey(ofType(nw, kAsset), byCategory, byAmount, rankColor(kAssetPaletteOffset));
}

CategoryGroups categoryGroups(const QList<NetWorthItem>& nw, const QList<IncomeItem>& inc,
                              const QList<ExpenseItem>& exp)
{
    return {assetGroups(nw),
            groupByKey(ofType(nw, kLiability), byCategory, byAmount, rankColor(kLiabilityPaletteOffset)),
            groupByKey(inc, byCategory, byAmount, rankColor(kIncomePaletteOffset)),
            groupByKey(exp, byCategory, byAmount, rankColor(kExpensePaletteOffset))};
}

QStringList trendWindow()
{
    QStringList window = kMonths();
    std::reverse(window.begin(), window.end());
    return window;
}

TrendSeries trendSeries(const QList<NetWorthItem>& nw, const QList<IncomeItem>& inc,
                        const QList<ExpenseItem>& exp, Argb accentColor, const QStringList& window)
{
    QHash<QString, double> assets;
    QHash<QString, double> liabilities;
    QHash<QString, double> income;
    QHash<QString, double> expenses;
    for (const QString& month : window) {
        assets.insert(month, 0.0);
        liabilities.insert(month, 0.0);
        income.insert(month, 0.0);
        expenses.insert(month, 0.0);
    }
    for (const NetWorthItem& item : nw) {
        auto& sums = item.type == kAsset ? assets : liabilities;
        if (item.type != kAsset && item.type != kLiability)
            continue;
        if (const auto it = sums.find(item.monthYear); it != sums.end())
            *it += item.amount;
    }
    for (const IncomeItem& item : inc) {
        if (const auto it = income.find(item.monthYear); it != income.end())
            *it += item.amount;
    }
    for (const ExpenseItem& item : exp) {
        if (const auto it = expenses.find(item.monthYear); it != expenses.end())
            *it += item.amount;
    }
    QHash<QString, double> netWorth;
    for (const QString& month : window)
        netWorth.insert(month, assets.value(month) - liabilities.value(month));
    return {{QStringLiteral("Net Worth"), accentColor, netWorth},
            {QStringLiteral("Income"), kIncomeSeriesColor, income},
            {QStringLiteral("Expenses"), kExpenseSeriesColor, expenses}};
}

Argb signColor(double value)
{
    return value < 0 ? kRed : kGreen;
}

QString breakdownCenterLabel(const QString& title)
{
    const qsizetype space = title.indexOf(QLatin1Char(' '));
    return space < 0 ? title : title.left(space);
}

} // namespace aurelo
