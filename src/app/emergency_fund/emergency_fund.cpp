#include "emergency_fund.h"

#include "amount_input.h"

#include "app_constants.h"
#include "clock.h"
#include "formatters.h"
#include "numbers.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace aurelo {
namespace {

constexpr int kRecentMonths = 3;

// `part` of `whole` within 0 … 1. A target of nothing is met by any balance
// that is not negative; a value that is not a number counts as no progress.
double clampedShare(double part, double whole)
{
    if (std::isnan(part) || std::isnan(whole))
        return 0;
    if (whole <= 0)
        return part >= whole ? 1 : 0;
    const double share = part / whole;
    return std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0);
}

// The typed number, read with the currency's digit grouping ("1,45,000").
std::optional<double> typedAmount(const QString& text)
{
    return parseDecimal(withoutGrouping(text, activeCurrency()).value_or(text));
}

double amountOrZero(const QString& text)
{
    return typedAmount(text).value_or(0);
}

} // namespace

QList<EFEntry> efLogOrder(const QList<EFEntry>& entries)
{
    QList<EFEntry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const EFEntry& a, const EFEntry& b) { return a.monthYear > b.monthYear; });
    return sorted;
}

double efMarkedAmount(const QList<NetWorthItem>& monthNwItems)
{
    double marked = 0;
    for (const NetWorthItem& item : monthNwItems) {
        if (item.isEmergencyFund && item.type == QLatin1String("Asset"))
            marked += item.amount;
    }
    return marked;
}

const EFEntry* efLogLine(const QList<EFEntry>& log, const QString& month)
{
    const auto found = std::find_if(log.cbegin(), log.cend(),
                                    [&](const EFEntry& entry) { return entry.monthYear == month; });
    return found == log.cend() ? nullptr : &*found;
}

QString efMarkedOfferText(const QString& month, const QList<NetWorthItem>& monthNwItems,
                          const QList<EFEntry>& log)
{
    const double marked = efMarkedAmount(monthNwItems);
    if (!(marked > 0))
        return {};
    if (const EFEntry* line = efLogLine(log, month); line && line->balance == marked)
        return {};
    return QStringLiteral("Log %1 marked in net worth as the balance of %2")
        .arg(formatAmount(marked), monthLabel(month));
}

QString efReplaceQuestion(const EFEntry& logged)
{
    return QStringLiteral("%1 is logged already with a balance of %2. Replace that line?")
        .arg(monthLabel(logged.monthYear), formatAmount(logged.balance));
}

QString efSourcesText(const QList<NetWorthItem>& monthNwItems, const QList<EFEntry>& log)
{
    const double marked = efMarkedAmount(monthNwItems);
    const QList<EFEntry> ordered = efLogOrder(log);
    const double logged = ordered.isEmpty() ? 0.0 : ordered.first().balance;
    return formatAmount(marked) + QStringLiteral(" marked in net worth · ") + formatAmount(logged) +
           QStringLiteral(" logged");
}

QString efFirstUnloggedMonth(const QStringList& months, const QList<EFEntry>& log)
{
    for (const QString& month : months) {
        const bool logged = std::any_of(log.cbegin(), log.cend(),
                                        [&](const EFEntry& entry) { return entry.monthYear == month; });
        if (!logged)
            return month;
    }
    return months.value(0);
}

QList<double> recentMonthlyTotals(const EntryList<ExpenseItem>& expItems, const QStringList& months)
{
    QList<double> totals;
    for (const QString& month : months.mid(0, kRecentMonths))
        totals.append(monthTotal(expItems, month));
    return totals;
}

int EfPageFigures::progressPercent() const
{
    return int(roundHalfAwayFromZero(progress * 100));
}

EfPageFigures efPageFigures(const QList<EFEntry>& entries, const EntryList<ExpenseItem>& expItems,
                            int targetMonths, const QStringList& months)
{
    EfPageFigures f;
    const QList<EFEntry> log = efLogOrder(entries);
    f.balance = log.isEmpty() ? 0.0 : log.first().balance;
    f.monthlyTotals = recentMonthlyTotals(expItems, months);
    double sum = 0;
    int counted = 0;
    for (const double total : f.monthlyTotals) {
        if (total > 0) {
            sum += total;
            ++counted;
        }
    }
    f.averageExpense = counted > 0 ? sum / counted : kFallbackAverageExpense;
    f.monthsCovered = f.balance / f.averageExpense;
    f.targetMonths = targetMonths;
    f.targetAmount = f.averageExpense * targetMonths;
    f.progress = clampedShare(f.balance, f.targetAmount);
    f.ringFraction = clampedShare(f.monthsCovered, targetMonths);
    if (f.monthsCovered >= targetMonths)
        f.statusColor = kGreen;
    else if (f.monthsCovered >= kEfNearlyThere * targetMonths)
        f.statusColor = kOrange;
    else
        f.statusColor = kRed;
    return f;
}

int efSliderValue(int targetMonths)
{
    return std::clamp(targetMonths, kEfSliderMin, kEfSliderMax);
}

int efTargetFromSlider(double value)
{
    if (std::isnan(value))
        return kEfSliderMin;
    return int(std::clamp(roundHalfAwayFromZero(value), double(kEfSliderMin), double(kEfSliderMax)));
}

std::optional<EfHistory> efBalanceHistory(const QList<EFEntry>& entries)
{
    QList<EFEntry> ascending = entries;
    std::stable_sort(ascending.begin(), ascending.end(),
                     [](const EFEntry& a, const EFEntry& b) { return a.monthYear < b.monthYear; });
    EfHistory history;
    history.series.name = QStringLiteral("Balance");
    history.series.color = kEfHistoryColor;
    for (const EFEntry& entry : std::as_const(ascending)) {
        // A later entry of a month already drawn replaces its value in place;
        // the month stays one point on the axis.
        if (!history.series.values.contains(entry.monthYear))
            history.labels.append(entry.monthYear);
        history.series.values.insert(entry.monthYear, entry.balance);
    }
    if (history.labels.size() < 2)
        return std::nullopt;
    return history;
}

QMap<QString, QString> efFormErrors(const EfEntryForm& form)
{
    const auto infinite = [](const QString& text) {
        const auto value = typedAmount(text);
        return value && !(std::abs(*value) <= kLargestAmount);
    };
    QMap<QString, QString> errors;
    if (infinite(form.balanceText))
        errors.insert(QStringLiteral("balance"), kEfAmountError);
    if (infinite(form.contributionText))
        errors.insert(QStringLiteral("contribution"), kEfAmountError);
    return errors;
}

std::optional<EFEntry> efEntryFromForm(const EfEntryForm& form)
{
    if (form.balanceText.trimmed().isEmpty() || !efFormErrors(form).isEmpty())
        return std::nullopt;
    EFEntry entry;
    entry.id = clock::nextId();
    entry.monthYear = form.monthText;
    entry.balance = amountOrZero(form.balanceText);
    entry.contribution = amountOrZero(form.contributionText);
    if (!form.noteText.isEmpty())
        entry.note = form.noteText;
    return entry;
}

} // namespace aurelo
