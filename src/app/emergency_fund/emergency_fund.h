// The emergency fund ledger's figures: the log in display order, the latest
// balance measured in months of recent expenses, the balance history points,
// and the log entry built from the page's form.
#pragma once

#include "chart_data.h"
#include "models.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

namespace aurelo {

// Used when none of the last three calendar months has any expense, so the
// page still shows a target instead of dividing by nothing.
inline constexpr double kFallbackAverageExpense = 50000;
// Covering this share of the target months turns the status from red to orange.
inline constexpr double kEfNearlyThere = 0.6;
inline constexpr int kEfSliderMin = 3;
inline constexpr int kEfSliderMax = 12;
inline constexpr Argb kEfHistoryColor = 0xFF039BE5;

// Newest month first, by plain text comparison; entries of one month keep their stored order.
QList<EFEntry> efLogOrder(const QList<EFEntry>& entries);

// The fund has two sources: the net worth entries of the month marked as
// fund (what the dashboard card counts) and the fund's own log (what its page
// counts). Wherever one is shown both are named, "₹2.5 L marked in net worth ·
// ₹0 logged", so that two different figures are never a puzzle.
QString efSourcesText(const QList<NetWorthItem>& monthNwItems, const QList<EFEntry>& log);
// The month's net worth assets marked as fund, added up.
double efMarkedAmount(const QList<NetWorthItem>& monthNwItems);
// The first log line of `month` in stored order; null when the month has none.
const EFEntry* efLogLine(const QList<EFEntry>& log, const QString& month);
// The offer to log the amount marked in net worth as the month's balance
// ("Log ₹2.5 L marked in net worth as the balance of Dec 2026"): empty when
// nothing is marked or the month's line already holds that balance.
QString efMarkedOfferText(const QString& month, const QList<NetWorthItem>& monthNwItems,
                          const QList<EFEntry>& log);
// The question before a second line for a logged month replaces its line:
// "Dec 2026 is logged already with a balance of ₹1,20,000. Replace that line?"
QString efReplaceQuestion(const EFEntry& logged);
// The newest of `months` (newest first) that has no log line; the newest when all have one.
QString efFirstUnloggedMonth(const QStringList& months, const QList<EFEntry>& log);

// The expense totals of the first three selectable months (today's calendar
// month and the two before it), in that order.
QList<double> recentMonthlyTotals(const EntryList<ExpenseItem>& expItems, const QStringList& months);

struct EfPageFigures {
    double balance = 0; // of the newest log entry
    QList<double> monthlyTotals;
    double averageExpense = kFallbackAverageExpense;
    double monthsCovered = 0;
    int targetMonths = 0; // as stored, even outside the slider's range
    double targetAmount = 0;
    double progress = 0;     // 0 … 1
    double ringFraction = 0; // 0 … 1
    Argb statusColor = 0;

    [[nodiscard]] int progressPercent() const;
    // What is still missing to the target amount; the page mentions it only while above 0.
    [[nodiscard]] double shortfall() const { return targetAmount - balance; }
    [[nodiscard]] bool needsMore() const { return balance < targetAmount; }
};

EfPageFigures efPageFigures(const QList<EFEntry>& entries, const EntryList<ExpenseItem>& expItems,
                            int targetMonths, const QStringList& months);

// The slider's position for a stored target: hand-edited files may hold any whole number.
int efSliderValue(int targetMonths);
// The target a slider position stores: the nearest whole month within the slider's range.
int efTargetFromSlider(double value);

struct EfHistory {
    QStringList labels; // months, oldest first, each once
    LineSeriesData series;
};

// The "Balance" line through every logged month, oldest first (the chart opens
// at the newest); nothing when fewer than two months are logged.
std::optional<EfHistory> efBalanceHistory(const QList<EFEntry>& entries);

// The texts of the add-entry form as the user typed them.
struct EfEntryForm {
    QString monthText;
    QString balanceText;
    QString contributionText;
    QString noteText;
};

inline const QString kEfAmountError = QStringLiteral("Too large");

// The amount fields ("balance", "contribution") that hold a number too large
// for any amount (1e999 reads as infinity), each with its error text.
QMap<QString, QString> efFormErrors(const EfEntryForm& form);

// The log entry the form saves, with a fresh id; nothing while the balance is
// empty or an amount field is in error. Amounts that do not read as numbers
// are stored as 0; the month is kept as typed.
std::optional<EFEntry> efEntryFromForm(const EfEntryForm& form);

} // namespace aurelo
