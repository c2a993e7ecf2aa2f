// The dashboard's figures for the selected month: totals, category groups
// coloured by rank, and the twelve-month trend series.
#pragma once

#include "app_constants.h"
#include "chart_data.h"
#include "models.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace aurelo {

struct MonthFigures {
    double assets = 0;
    double liabilities = 0;
    double netWorth = 0;
    double income = 0;
    double expenses = 0;
    double savings = 0;
};

MonthFigures monthFigures(const QList<NetWorthItem>& nw, const QList<IncomeItem>& inc,
                          const QList<ExpenseItem>& exp);

// Palette offsets of the four category groups.
inline constexpr int kAssetPaletteOffset = 0;
inline constexpr int kLiabilityPaletteOffset = 6;
inline constexpr int kIncomePaletteOffset = 0;
inline constexpr int kExpensePaletteOffset = 4;

// Entry (rank + offset) mod 12 of the palette.
Argb paletteColor(int rank, int offset);

// Sums values per key, then ranks the keys by total, largest first. Equal
// totals keep the order in which their keys were first met; totals that are
// not a number go last, so the ordering stays a strict one.
template <typename T, typename KeyFn, typename ValueFn, typename ColorFn>
QList<DonutChartData> groupByKey(const QList<T>& items, KeyFn key, ValueFn value, ColorFn color)
{
    QList<QPair<QString, double>> totals;
    QHash<QString, qsizetype> position;
    for (const T& item : items) {
        const QString k = key(item);
        auto found = position.constFind(k);
        if (found == position.cend()) {
            found = position.insert(k, totals.size());
            totals.append({k, 0.0});
        }
        totals[*found].second += value(item);
    }
    std::stable_sort(totals.begin(), totals.end(), [](const auto& a, const auto& b) {
        if (std::isnan(a.second))
            return false;
        return std::isnan(b.second) || a.second > b.second;
    });
    QList<DonutChartData> result;
    result.reserve(totals.size());
    for (qsizetype rank = 0; rank < totals.size(); ++rank)
        result.append({totals[rank].first, totals[rank].second, color(totals[rank].first, int(rank))});
    return result;
}

struct CategoryGroups {
    QList<DonutChartData> assets;
    QList<DonutChartData> liabilities;
    QList<DonutChartData> income;
    QList<DonutChartData> expenses;
};

CategoryGroups categoryGroups(const QList<NetWorthItem>& nw, const QList<IncomeItem>& inc,
                              const QList<ExpenseItem>& exp);
QList<DonutChartData> assetGroups(const QList<NetWorthItem>& nw);

// The trend charts' months, oldest first: from the earliest month with an
// entry (at least the twelve months of the month list) to today's month.
// Months after today and texts that are not a month are left out, and the
// history reaches back kTrendHistoryLimit months at most.
QStringList trendWindow(const std::optional<QString>& earliestMonth = std::nullopt);
inline constexpr int kTrendHistoryLimit = 100 * 12;

// The earliest well-formed month ("yyyy-MM") holding an entry of any kind.
std::optional<QString> earliestEntryMonth(const EntryList<NetWorthItem>& nw, const EntryList<IncomeItem>& inc,
                                          const EntryList<ExpenseItem>& exp);

struct TrendSeries {
    LineSeriesData netWorth;
    LineSeriesData income;
    LineSeriesData expenses;

    bool operator==(const TrendSeries&) const = default;
};

// The sums behind the trend series, kept by month with the chunks they were
// added from: a new version of the lists adds up again only the months whose
// chunks it changed. Within a month the sum runs in list order.
class TrendSums {
public:
    void update(const EntryList<NetWorthItem>& nw, const EntryList<IncomeItem>& inc,
                const EntryList<ExpenseItem>& exp);
    // Every month of `window` gets a value, 0 where nothing was recorded.
    [[nodiscard]] TrendSeries series(Argb accentColor, const QStringList& window) const;
    // How many months the last update added up again.
    [[nodiscard]] int monthsAddedUp() const { return m_monthsAddedUp; }

private:
    // A month's chunks of one list and its sums. The chunks are only watched,
    // so that the sums never keep a replaced list in memory.
    struct Month {
        QList<std::weak_ptr<const void>> chunks;
        double first = 0;  // assets; income; expenses
        double second = 0; // liabilities
    };
    template <typename T, typename Add>
    void updateList(const EntryList<T>& items, QHash<QString, Month>& months, Add add);

    QHash<QString, Month> m_nw;
    QHash<QString, Month> m_inc;
    QHash<QString, Month> m_exp;
    int m_monthsAddedUp = 0;
};

// Every month of `window` gets a value, 0 where nothing was recorded.
TrendSeries trendSeries(const EntryList<NetWorthItem>& nw, const EntryList<IncomeItem>& inc,
                        const EntryList<ExpenseItem>& exp, Argb accentColor, const QStringList& window);

inline constexpr Argb kIncomeSeriesColor = 0xFF039BE5;
inline constexpr Argb kExpenseSeriesColor = 0xFFFFA726;

// Green when 0 or more, red when negative.
Argb signColor(double value);

// The text before the first space of a card title: the caption in its donut's hole.
QString breakdownCenterLabel(const QString& title);

} // namespace aurelo
