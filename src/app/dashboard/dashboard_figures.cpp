#include "dashboard_figures.h"

#include <QDate>

namespace aurelo {
namespace {

const QString kAsset = QStringLiteral("Asset");
const QString kLiability = QStringLiteral("Liability");

auto byCategory = [](const auto& item) -> const QString& { return item.category; };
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

template <typename T, typename Add>
void TrendSums::updateList(const EntryList<T>& items, QHash<QString, Month>& months, Add add)
{
    // A month's chunks sit together in list order.
    QHash<QString, Month> next;
    const auto& chunks = items.chunks();
    for (qsizetype c = 0; c < chunks.size();) {
        const QString& month = chunks[c]->month;
        qsizetype end = c + 1;
        while (end < chunks.size() && chunks[end]->month == month)
            ++end;
        const auto old = months.constFind(month);
        const bool same =
            old != months.cend() && old->chunks.size() == end - c &&
            std::equal(chunks.cbegin() + c, chunks.cbegin() + end, old->chunks.cbegin(),
                       [](const auto& chunk, const auto& kept) { return chunk.get() == kept.lock().get(); });
        if (same) {
            next.insert(month, *old);
        } else {
            Month sums;
            for (qsizetype i = c; i < end; ++i) {
                sums.chunks.append(chunks[i]);
                for (const T& item : chunks[i]->items)
                    add(item, sums);
            }
            next.insert(month, sums);
            ++m_monthsAddedUp;
        }
        c = end;
    }
    months = std::move(next);
}

void TrendSums::update(const EntryList<NetWorthItem>& nw, const EntryList<IncomeItem>& inc,
                       const EntryList<ExpenseItem>& exp)
{
    m_monthsAddedUp = 0;
    updateList(nw, m_nw, [](const NetWorthItem& item, Month& sums) {
        if (item.type == kAsset)
            sums.first += item.amount;
        else if (item.type == kLiability)
            sums.second += item.amount;
    });
    const auto addAmount = [](const auto& item, Month& sums) { sums.first += item.amount; };
    updateList(inc, m_inc, addAmount);
    updateList(exp, m_exp, addAmount);
}

TrendSeries TrendSums::series(Argb accentColor, const QStringList& window) const
{
    QHash<QString, double> netWorth;
    QHash<QString, double> income;
    QHash<QString, double> expenses;
    netWorth.reserve(window.size());
    income.reserve(window.size());
    expenses.reserve(window.size());
    for (const QString& month : window) {
        const Month nw = m_nw.value(month);
        netWorth.insert(month, nw.first - nw.second);
        income.insert(month, m_inc.value(month).first);
        expenses.insert(month, m_exp.value(month).first);
    }
    return {{QStringLiteral("Net Worth"), accentColor, netWorth},
            {QStringLiteral("Income"), kIncomeSeriesColor, income},
            {QStringLiteral("Expenses"), kExpenseSeriesColor, expenses}};
}

TrendSeries trendSeries(const EntryList<NetWorthItem>& nw, const EntryList<IncomeItem>& inc,
                        const EntryList<ExpenseItem>& exp, Argb accentColor, const QStringList& window)
{
    TrendSums sums;
    sums.update(nw, inc, exp);
    return sums.series(accentColor, window);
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
