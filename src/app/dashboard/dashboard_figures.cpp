#include "dashboard_figures.h"

#include <QDate>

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

namespace {

// Adds each entry's amount to its month's sum; months without a sum are skipped whole.
template <typename T> void addMonthSums(const EntryList<T>& items, QHash<QString, double>& sums)
{
    for (const auto& chunk : items.chunks()) {
        const auto it = sums.find(chunk->month);
        if (it == sums.end())
            continue;
        for (const T& item : chunk->items)
            *it += item.amount;
    }
}

std::optional<QDate> parsedMonthStart(const QString& month)
{
    if (month.size() != 7 || month[4] != u'-')
        return std::nullopt;
    bool yearOk = false;
    bool monthOk = false;
    const int year = QStringView(month).left(4).toInt(&yearOk);
    const int number = QStringView(month).mid(5).toInt(&monthOk);
    if (!yearOk || !monthOk || year < 1 || number < 1 || number > 12 || !month[0].isDigit() ||
        !month[5].isDigit())
        return std::nullopt;
    return QDate(year, number, 1);
}

QString trendMonthKey(const QDate& first)
{
    return QStringLiteral("%1-%2")
        .arg(first.year(), 4, 10, QLatin1Char('0'))
        .arg(first.month(), 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList trendWindow(const std::optional<QString>& earliestMonth)
{
    QStringList window = kMonths();
    std::reverse(window.begin(), window.end());
    const std::optional<QDate> oldest = earliestMonth ? parsedMonthStart(*earliestMonth) : std::nullopt;
    const std::optional<QDate> first = parsedMonthStart(window.first());
    const std::optional<QDate> today = parsedMonthStart(window.last());
    if (!oldest || !first || !today || *oldest >= *first)
        return window;
    const QDate start = std::max(*oldest, today->addMonths(1 - kTrendHistoryLimit));
    QStringList older;
    for (QDate month = start; month < *first; month = month.addMonths(1))
        older.append(trendMonthKey(month));
    return older + window;
}

namespace {

template <typename T> void keepEarliest(const EntryList<T>& items, std::optional<QString>& earliest)
{
    for (const auto& chunk : items.chunks()) {
        if ((!earliest || chunk->month < *earliest) && parsedMonthStart(chunk->month))
            earliest = chunk->month;
    }
}

} // namespace

std::optional<QString> earliestEntryMonth(const EntryList<NetWorthItem>& nw, const EntryList<IncomeItem>& inc,
                                          const EntryList<ExpenseItem>& exp)
{
    std::optional<QString> earliest;
    keepEarliest(nw, earliest);
    keepEarliest(inc, earliest);
    keepEarliest(exp, earliest);
    return earliest;
}

TrendSeries trendSeries(const EntryList<NetWorthItem>& nw, const EntryList<IncomeItem>& inc,
                        const EntryList<ExpenseItem>& exp, Argb accentColor, const QStringList& window)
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
    // Only the chunks of the window's months are read; within a month the sum runs in list order.
    for (const auto& chunk : nw.chunks()) {
        const auto asset = assets.find(chunk->month);
        if (asset == assets.end())
            continue;
        const auto liability = liabilities.find(chunk->month);
        for (const NetWorthItem& item : chunk->items) {
            if (item.type == kAsset)
                *asset += item.amount;
            else if (item.type == kLiability)
                *liability += item.amount;
        }
    }
    addMonthSums(inc, income);
    addMonthSums(exp, expenses);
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
