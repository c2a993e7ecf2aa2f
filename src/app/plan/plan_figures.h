// The plan page's figures: where the net worth is heading at the person's
// assumptions, the amount that means financial independence, when each goal
// is reached and how long the emergency fund lasts. Every figure is plain
// arithmetic on the records; nothing here is advice.
#pragma once

#include "models.h"
#include "plan_settings.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace aurelo {

// The assumptions as the settings file keeps them; an absent one takes its default.
inline constexpr double kDefaultReturnPct = 5;
inline constexpr double kDefaultInflationPct = 3;
inline constexpr double kDefaultWithdrawalPct = 4;
// How far the projection runs, how far the independence month is looked for.
inline constexpr int kProjectionMonths = 30 * 12;
inline constexpr int kSearchMonths = 50 * 12;
// The band around the projection: the return this many points lower and higher.
inline constexpr double kBandPoints = 2;
// The months of data the averages look back over.
inline constexpr int kSavingMonths = 12;
inline constexpr int kGrowthMonths = 6;
// The largest monthly saving a person can type, as the data files read amounts.
inline constexpr double kLargestSaving = 1e15;

enum class PlanField { Return, Inflation, Withdrawal, Saving };

// Why a value cannot stand for `field`, naming the field ("Expected return
// must be above −100 % and at most 100 %"); empty when it can.
QString planFieldError(PlanField field, double value);
// The field's name as the page shows it: "Expected return".
QString planFieldName(PlanField field);

struct PlanAssumptions {
    double returnPct = kDefaultReturnPct;
    double inflationPct = kDefaultInflationPct;
    double withdrawalPct = kDefaultWithdrawalPct;
    double monthlySaving = 0;
    bool savingFromHistory = true; // the average of the records, not a typed amount

    bool operator==(const PlanAssumptions&) const = default;
};

// The stored settings in force: each stored value that is sound, the default
// for the rest (an unsound value is reported in `problems`, naming the
// settings row), the monthly saving typed or else `historySaving`.
PlanAssumptions planAssumptions(const PlanSettings& stored, double historySaving,
                                QStringList* problems = nullptr);

// Months as whole numbers: "2026-04" is 2026 × 12 + 3.
std::optional<int> planMonthNumber(const QString& month);
QString planMonthText(int number);

// One month of the records: net worth where it has net worth entries.
struct PlanMonth {
    QString month;
    std::optional<double> netWorth;
    double income = 0;
    double expense = 0;
    bool hasIncomeOrExpense = false;

    bool operator==(const PlanMonth&) const = default;
};

// Every month holding an entry, up to and with `today`, oldest first (later
// months hold entries copied ahead, not what happened).
QList<PlanMonth> planHistory(const StorageData& data, const QString& today);

// The average of income − expense over the last kSavingMonths months that
// hold income or expense; nothing without such a month.
std::optional<double> averageMonthlySaving(const QList<PlanMonth>& history);
// The expense of the last kSavingMonths months that hold income or expense, added up.
std::optional<double> yearlyExpenses(const QList<PlanMonth>& history);

struct ProjectionPoint {
    int offset = 0; // months after the start
    double nominal = 0;
    double real = 0; // in the start month's money
    double lowNominal = 0, lowReal = 0;
    double highNominal = 0, highReal = 0;
};

struct Projection {
    QString startMonth; // the latest month with net worth
    double start = 0;
    QList<ProjectionPoint> points; // offsets 0 … kProjectionMonths
};

// Month by month: value × (1 + monthly return) + saving, the monthly return
// being (1 + yearly)^(1/12) − 1; the real value divides by (1 + inflation)^(months/12).
// Nothing while no month holds net worth.
std::optional<Projection> project(const QList<PlanMonth>& history, const PlanAssumptions& a);

// The first month (counted from the start) in which the real projection
// reaches `amount`; 0 when the start reaches it already, nothing within `limit`.
std::optional<int> monthsToReach(double start, double saving, double returnPct, double inflationPct,
                                 double amount, int limit = kSearchMonths);
// The first month in which the nominal projection falls to zero or below; nothing within `limit`.
std::optional<int> monthsToZero(double start, double saving, double returnPct, int limit = kSearchMonths);

struct Independence {
    std::optional<double> number;   // yearly expenses ÷ withdrawal rate
    std::optional<double> progress; // net worth ÷ number, not clamped
    std::optional<int> months;      // from the start month
    QString monthText;              // "Mar 2041", "reached", "not within 50 years"
    QString sentence;               // the ±10 % saving sentence, or why there is no figure
    std::optional<int> zeroMonths;  // a falling net worth: when it reaches zero
    QString zeroText;
};

Independence independence(const QList<PlanMonth>& history, const PlanAssumptions& a);

// "3 years 2 months", "1 month"
QString durationText(int months);

struct GoalOnTrack {
    qint64 id = 0;
    QString name;
    double target = 0;
    double current = 0;
    bool linked = false;
    std::optional<double> monthlyGrowth; // nothing with fewer than two months of data
    std::optional<int> projectedMonth;   // a month number
    bool reached = false;
    // "reached", "on track", "behind by 4 months", "deadline passed", "not on track" (a pace
    // that does not get there within 50 years); empty without a deadline or a known pace
    QString status;
    bool onTrack = false;
    std::optional<double> neededMonthly; // to meet the deadline from `today`
    QString text;                        // the line the goal cards and the plan page show

    bool operator==(const GoalOnTrack&) const = default;
};

// For each goal in order: the linked net worth entries of each month up to
// `today` (or the goal's own current amount where none is linked), the
// average monthly growth over the last kGrowthMonths months with data, the
// projected month and the deadline's status.
QList<GoalOnTrack> goalsOnTrack(const StorageData& data, const QString& today);

// Each goal's line (GoalOnTrack::text) by id, for the goal cards and the dashboard's goals card.
QHash<qint64, QString> goalTrackTexts(const EntryList<NetWorthItem>& nwItems, const QList<Goal>& goals,
                                      const QString& today);

// goalTrackTexts kept until what it reads changes: the net worth list (its
// chunks, never changed once built), the goals, today, or how amounts are
// written (the currency, amounts hidden). The texts read every net worth entry
// there is; another month shown, or an income or expense changed, reuses them.
class GoalTrackTexts {
public:
    const QHash<qint64, QString>& update(const EntryList<NetWorthItem>& nwItems, const QList<Goal>& goals,
                                         const QString& today);
    [[nodiscard]] const QHash<qint64, QString>& texts() const { return m_texts; }
    // How many times the texts were worked out afresh.
    [[nodiscard]] int computed() const { return m_computed; }

private:
    // Only watched, so that a replaced list is not kept in memory.
    QList<std::weak_ptr<const void>> m_chunks;
    QList<Goal> m_goals;
    QString m_today;
    QString m_currency;
    bool m_amountsHidden = false;
    bool m_valid = false;
    int m_computed = 0;
    QHash<qint64, QString> m_texts;
};

struct FundRunway {
    bool hasLog = false;
    double balance = 0;
    double monthsOfCover = 0;
    double targetAmount = 0;
    std::optional<double> monthlyContribution; // over the last kGrowthMonths logged months
    std::optional<int> reachMonth;             // a month number
    QString text;
};

// Months of cover as the fund page counts them; the month the log reaches
// the target at its recent contributions.
FundRunway fundRunway(const StorageData& data, const QStringList& offeredMonths);

} // namespace aurelo
