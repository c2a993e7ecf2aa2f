#include "year_review.h"

#include "goal_card.h"

#include <QHash>

#include <algorithm>

namespace aurelo {
namespace {

QString monthKey(int year, int month)
{
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

// The month's position in the year (0 to 11), or -1 when it lies outside.
int monthIndex(const QString& month, int year)
{
    if (month.size() != 7 || month[4] != QLatin1Char('-') || month.first(4).toInt() != year)
        return -1;
    bool ok = false;
    const int m = month.sliced(5).toInt(&ok);
    return ok && m >= 1 && m <= 12 ? m - 1 : -1;
}

// Sums by category in the order met, then largest first.
template <typename T> QList<QPair<QString, double>> byCategory(const EntryList<T>& list, int year)
{
    QList<QPair<QString, double>> sums;
    QHash<QString, qsizetype> at;
    for (const auto& chunk : list.chunks()) {
        if (monthIndex(chunk->month, year) < 0)
            continue;
        for (const T& item : chunk->items) {
            const auto found = at.constFind(item.category);
            if (found == at.cend()) {
                at.insert(item.category, sums.size());
                sums.append({item.category, item.amount});
            } else {
                sums[*found].second += item.amount;
            }
        }
    }
    std::stable_sort(sums.begin(), sums.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return sums;
}

template <typename T> QList<ReviewCategory> categories(const EntryList<T>& list, int year, double total)
{
    QHash<QString, double> before;
    for (const auto& [category, amount] : byCategory(list, year - 1))
        before.insert(category, amount);
    QList<ReviewCategory> result;
    for (const auto& [category, amount] : byCategory(list, year)) {
        ReviewCategory row{category, amount, total != 0 ? amount / total : 0, before.value(category),
                           std::nullopt};
        if (row.previous > 0)
            row.changePercent = (amount - row.previous) / row.previous * 100;
        result.append(row);
    }
    return result;
}

template <typename T>
void addLargest(QList<ReviewEntry>& largest, const EntryList<T>& list, int year, const QString& kind)
{
    for (const auto& chunk : list.chunks()) {
        if (monthIndex(chunk->month, year) < 0)
            continue;
        for (const T& item : chunk->items)
            largest.append({kind, item.monthYear, item.category, item.description, item.amount});
    }
}

} // namespace

YearReview yearReview(const StorageData& data, int year)
{
    YearReview review;
    review.year = year;
    for (int m = 1; m <= 12; ++m)
        review.months.append({monthKey(year, m)});

    QHash<QString, QPair<double, bool>> netWorthByMonth; // net worth and whether the month holds any
    for (const auto& chunk : data.nwItems.chunks()) {
        auto& [value, held] = netWorthByMonth[chunk->month];
        for (const NetWorthItem& item : chunk->items) {
            if (item.type == QLatin1String("Asset"))
                value += item.amount;
            else if (item.type == QLatin1String("Liability"))
                value -= item.amount;
        }
        held = held || !chunk->items.isEmpty();
        if (monthIndex(chunk->month, year) >= 0 && !chunk->items.isEmpty())
            review.hasData = true;
    }
    for (const auto& chunk : data.incItems.chunks()) {
        const int at = monthIndex(chunk->month, year);
        if (at < 0)
            continue;
        for (const IncomeItem& item : chunk->items)
            review.months[at].income += item.amount;
        review.hasData = review.hasData || !chunk->items.isEmpty();
    }
    for (const auto& chunk : data.expItems.chunks()) {
        const int at = monthIndex(chunk->month, year);
        if (at < 0)
            continue;
        for (const ExpenseItem& item : chunk->items)
            review.months[at].expense += item.amount;
        review.hasData = review.hasData || !chunk->items.isEmpty();
    }

    for (ReviewMonth& month : review.months) {
        month.saved = month.income - month.expense;
        review.income += month.income;
        review.expense += month.expense;
        const auto found = netWorthByMonth.constFind(month.month);
        if (found != netWorthByMonth.cend() && found->second) {
            month.netWorth = found->first;
            if (!review.netWorthEnd)
                review.netWorthStartMonth =
                    month.month; // the year's first, unless an earlier month is found below
            review.netWorthEnd = found->first;
            review.netWorthEndMonth = month.month;
        }
    }
    review.saved = review.income - review.expense;
    if (review.income > 0)
        review.savingsRate = review.saved / review.income;

    // The start: the newest month before the year with net worth entries, else the year's first.
    QString before;
    for (auto it = netWorthByMonth.cbegin(); it != netWorthByMonth.cend(); ++it) {
        if (it->second && it.key() < review.months.first().month && it.key() > before)
            before = it.key();
    }
    if (!before.isEmpty())
        review.netWorthStartMonth = before;
    if (!review.netWorthStartMonth.isEmpty())
        review.netWorthStart = netWorthByMonth.value(review.netWorthStartMonth).first;
    if (review.netWorthStart && review.netWorthEnd)
        review.netWorthChange = *review.netWorthEnd - *review.netWorthStart;

    review.expenseByCategory = categories(data.expItems, year, review.expense);
    review.incomeByCategory = categories(data.incItems, year, review.income);

    addLargest(review.largest, data.incItems, year, QStringLiteral("income"));
    addLargest(review.largest, data.expItems, year, QStringLiteral("expense"));
    std::stable_sort(review.largest.begin(), review.largest.end(),
                     [](const ReviewEntry& a, const ReviewEntry& b) {
                         // Equal amounts in month order, whatever order the months' chunks are in.
                         if (a.amount != b.amount)
                             return a.amount > b.amount;
                         return a.month < b.month;
                     });
    if (review.largest.size() > YearReview::kLargestCount)
        review.largest.resize(YearReview::kLargestCount);

    // The fund's balance as last logged by the year's end, over the average of its last three months'
    // expenses.
    const QString lastMonth = review.months.last().month;
    const EFEntry* latest = nullptr;
    for (const EFEntry& line : data.efEntries) {
        if (line.monthYear <= lastMonth && (!latest || line.monthYear >= latest->monthYear))
            latest = &line;
    }
    if (latest) {
        review.fundBalance = latest->balance;
        const double average =
            (review.months[9].expense + review.months[10].expense + review.months[11].expense) / 3;
        if (average > 0)
            review.fundMonthsOfCover = latest->balance / average;
    }

    QList<NetWorthItem> atEnd;
    for (const auto& chunk : data.nwItems.chunks()) {
        if (!review.netWorthEndMonth.isEmpty() && chunk->month == review.netWorthEndMonth)
            atEnd.append(chunk->items);
    }
    for (const Goal& goal : data.goals) {
        ReviewGoal row{goal.name, goal.target, goal.current};
        double linked = 0;
        for (const NetWorthItem& item : atEnd) {
            if (goalNameMatches(item.goal, goal.name)) {
                ++row.linkedAssets;
                linked += item.amount;
            }
        }
        if (row.linkedAssets > 0)
            row.current = linked;
        row.progress = cardProgress(goal.copyWith(row.current));
        row.reached = row.progress >= 1;
        review.goals.append(row);
    }

    double assets = 0;
    QHash<QString, qsizetype> at;
    for (const NetWorthItem& item : atEnd) {
        if (item.type != QLatin1String("Asset"))
            continue;
        assets += item.amount;
        const auto found = at.constFind(item.category);
        if (found == at.cend()) {
            at.insert(item.category, review.allocation.size());
            review.allocation.append({item.category, item.amount});
        } else {
            review.allocation[*found].amount += item.amount;
        }
    }
    for (ReviewAllocation& row : review.allocation) {
        row.share = assets != 0 ? row.amount / assets : 0;
        if (const auto planned = plannedValue(data.plannedPct, row.category))
            row.plannedShare = *planned / 100;
    }
    std::stable_sort(
        review.allocation.begin(), review.allocation.end(),
        [](const ReviewAllocation& a, const ReviewAllocation& b) { return a.amount > b.amount; });
    return review;
}

} // namespace aurelo
