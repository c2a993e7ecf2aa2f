#include "plan_figures.h"

#include "emergency_fund.h"
#include "formatters.h"
#include "hidden_amounts.h"
#include "numbers.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace aurelo {
namespace {

const QString kAsset = QStringLiteral("Asset");
const QString kLiability = QStringLiteral("Liability");

// The yearly rate as a monthly factor: twelve months compound to the yearly
// rate. A rate of −100 % or below leaves nothing.
double monthlyFactor(double yearlyPct)
{
    return std::pow(std::max(0.0, 1 + yearlyPct / 100), 1.0 / 12);
}

QString percentText(double value)
{
    return stripZeros(2, value) + QStringLiteral(" %");
}

// A finite whole number of months when `amount` ÷ `perMonth` stays within `limit`.
std::optional<int> monthsToCover(double amount, double perMonth, int limit)
{
    if (!(perMonth > 0) || !std::isfinite(amount))
        return std::nullopt;
    const double months = std::ceil(amount / perMonth);
    if (!(months <= limit))
        return std::nullopt;
    return int(std::max(1.0, months));
}

QString monthTextOf(int number)
{
    return monthShortWithYear(planMonthText(number));
}

} // namespace

QString planFieldName(PlanField field)
{
    switch (field) {
    case PlanField::Return:
        return QStringLiteral("Expected return");
    case PlanField::Inflation:
        return QStringLiteral("Inflation");
    case PlanField::Withdrawal:
        return QStringLiteral("Withdrawal rate");
    case PlanField::Saving:
        return QStringLiteral("Monthly saving");
    }
    return {};
}

QString planFieldError(PlanField field, double value)
{
    const QString name = planFieldName(field);
    if (!std::isfinite(value))
        return name + QStringLiteral(" must be a number");
    switch (field) {
    case PlanField::Return:
    case PlanField::Inflation:
        if (value <= -100 || value > 100)
            return name + QStringLiteral(" must be above \u2212100 % and at most 100 %");
        return {};
    case PlanField::Withdrawal:
        if (value <= 0 || value > 100)
            return name + QStringLiteral(" must be above 0 % and at most 100 %");
        return {};
    case PlanField::Saving:
        if (std::abs(value) > kLargestSaving)
            return name + QStringLiteral(" is too large");
        return {};
    }
    return {};
}

PlanAssumptions planAssumptions(const PlanSettings& stored, double historySaving, QStringList* problems)
{
    PlanAssumptions a;
    const auto take = [problems](PlanField field, const QString& key, const std::optional<double>& value,
                                 double& into, const QString& fallback) {
        if (!value)
            return false;
        const QString error = planFieldError(field, *value);
        if (error.isEmpty()) {
            into = *value;
            return true;
        }
        if (problems) {
            problems->append(QStringLiteral("settings file, row \u201c%1\u201d, value %2: %3; %4 is used")
                                 .arg(key, editableDouble(*value), error, fallback));
        }
        return false;
    };
    take(PlanField::Return, kPlanReturnKey, stored.returnPct, a.returnPct, percentText(kDefaultReturnPct));
    take(PlanField::Inflation, kPlanInflationKey, stored.inflationPct, a.inflationPct,
         percentText(kDefaultInflationPct));
    take(PlanField::Withdrawal, kPlanWithdrawalKey, stored.withdrawalPct, a.withdrawalPct,
         percentText(kDefaultWithdrawalPct));
    a.monthlySaving = historySaving;
    a.savingFromHistory = !take(PlanField::Saving, kPlanSavingKey, stored.monthlySaving, a.monthlySaving,
                                QStringLiteral("the average of the records"));
    return a;
}

std::optional<int> planMonthNumber(const QString& month)
{
    if (month.size() != 7 || month[4] != u'-')
        return std::nullopt;
    for (const qsizetype i : {0, 1, 2, 3, 5, 6}) {
        if (month[i] < u'0' || month[i] > u'9')
            return std::nullopt;
    }
    const int year = month.first(4).toInt();
    const int m = month.sliced(5).toInt();
    if (m < 1 || m > 12)
        return std::nullopt;
    return year * 12 + (m - 1);
}

QString planMonthText(int number)
{
    return QStringLiteral("%1-%2")
        .arg(number / 12, 4, 10, QLatin1Char('0'))
        .arg(number % 12 + 1, 2, 10, QLatin1Char('0'));
}

QList<PlanMonth> planHistory(const StorageData& data, const QString& today)
{
    const auto last = planMonthNumber(today);
    QMap<int, PlanMonth> months;
    const auto at = [&](const QString& month) -> PlanMonth* {
        const auto number = planMonthNumber(month);
        if (!number || (last && *number > *last))
            return nullptr;
        PlanMonth& row = months[*number];
        row.month = month;
        return &row;
    };
    for (const auto& chunk : data.nwItems.chunks()) {
        PlanMonth* row = at(chunk->month);
        if (!row)
            continue;
        double sum = row->netWorth.value_or(0);
        for (const NetWorthItem& item : chunk->items) {
            if (item.type == kAsset)
                sum += item.amount;
            else if (item.type == kLiability)
                sum -= item.amount;
        }
        row->netWorth = sum;
    }
    for (const auto& chunk : data.incItems.chunks()) {
        if (PlanMonth* row = at(chunk->month)) {
            row->hasIncomeOrExpense = true;
            for (const IncomeItem& item : chunk->items)
                row->income += item.amount;
        }
    }
    for (const auto& chunk : data.expItems.chunks()) {
        if (PlanMonth* row = at(chunk->month)) {
            row->hasIncomeOrExpense = true;
            for (const ExpenseItem& item : chunk->items)
                row->expense += item.amount;
        }
    }
    return months.values();
}

namespace {

// The last kSavingMonths months holding income or expense.
QList<PlanMonth> recentFlowMonths(const QList<PlanMonth>& history)
{
    QList<PlanMonth> recent;
    for (auto it = history.crbegin(); it != history.crend() && recent.size() < kSavingMonths; ++it) {
        if (it->hasIncomeOrExpense)
            recent.append(*it);
    }
    return recent;
}

const PlanMonth* latestNetWorth(const QList<PlanMonth>& history)
{
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        if (it->netWorth)
            return &*it;
    }
    return nullptr;
}

} // namespace

std::optional<double> averageMonthlySaving(const QList<PlanMonth>& history)
{
    const QList<PlanMonth> recent = recentFlowMonths(history);
    if (recent.isEmpty())
        return std::nullopt;
    double sum = 0;
    for (const PlanMonth& m : recent)
        sum += m.income - m.expense;
    return sum / double(recent.size());
}

std::optional<double> yearlyExpenses(const QList<PlanMonth>& history)
{
    const QList<PlanMonth> recent = recentFlowMonths(history);
    if (recent.isEmpty())
        return std::nullopt;
    double sum = 0;
    for (const PlanMonth& m : recent)
        sum += m.expense;
    // Fewer months than a year count for a year at their average.
    return sum / double(recent.size()) * kSavingMonths;
}

std::optional<Projection> project(const QList<PlanMonth>& history, const PlanAssumptions& a)
{
    const PlanMonth* from = latestNetWorth(history);
    if (!from)
        return std::nullopt;
    Projection p;
    p.startMonth = from->month;
    p.start = *from->netWorth;
    const double mid = monthlyFactor(a.returnPct);
    const double low = monthlyFactor(a.returnPct - kBandPoints);
    const double high = monthlyFactor(a.returnPct + kBandPoints);
    const double prices = monthlyFactor(a.inflationPct);
    double v = p.start, vLow = p.start, vHigh = p.start, deflator = 1;
    p.points.reserve(kProjectionMonths + 1);
    for (int k = 0; k <= kProjectionMonths; ++k) {
        if (k > 0) {
            v = v * mid + a.monthlySaving;
            vLow = vLow * low + a.monthlySaving;
            vHigh = vHigh * high + a.monthlySaving;
            deflator *= prices;
        }
        p.points.append({k, v, v / deflator, vLow, vLow / deflator, vHigh, vHigh / deflator});
    }
    return p;
}

std::optional<int> monthsToReach(double start, double saving, double returnPct, double inflationPct,
                                 double amount, int limit)
{
    if (start >= amount)
        return 0;
    const double growth = monthlyFactor(returnPct);
    const double prices = monthlyFactor(inflationPct);
    double v = start, deflator = 1;
    for (int k = 1; k <= limit; ++k) {
        v = v * growth + saving;
        deflator *= prices;
        if (v / deflator >= amount)
            return k;
    }
    return std::nullopt;
}

std::optional<int> monthsToZero(double start, double saving, double returnPct, int limit)
{
    if (start <= 0)
        return 0;
    const double growth = monthlyFactor(returnPct);
    double v = start;
    for (int k = 1; k <= limit; ++k) {
        v = v * growth + saving;
        if (v <= 0)
            return k;
    }
    return std::nullopt;
}

QString durationText(int months)
{
    const int years = months / 12;
    const int rest = months % 12;
    const auto part = [](int n, const char* one, const char* many) {
        return QString::number(n) + u' ' + QLatin1String(n == 1 ? one : many);
    };
    if (years == 0)
        return part(rest, "month", "months");
    if (rest == 0)
        return part(years, "year", "years");
    return part(years, "year", "years") + u' ' + part(rest, "month", "months");
}

namespace {

// "3 years sooner", "5 months later", "no sooner", "not within 50 years".
QString shiftText(std::optional<int> base, std::optional<int> changed)
{
    if (!changed)
        return QStringLiteral("not within 50 years");
    if (!base)
        return QStringLiteral("reached within %1").arg(durationText(*changed));
    if (*changed == *base)
        return QStringLiteral("no change");
    return durationText(std::abs(*changed - *base)) +
           (*changed < *base ? QStringLiteral(" sooner") : QStringLiteral(" later"));
}

} // namespace

Independence independence(const QList<PlanMonth>& history, const PlanAssumptions& a)
{
    Independence fi;
    const auto yearly = yearlyExpenses(history);
    const PlanMonth* from = latestNetWorth(history);
    if (!yearly) {
        fi.sentence = QStringLiteral("No income or expense recorded yet: the independence number needs a "
                                     "year of expenses.");
    } else if (*yearly <= 0) {
        fi.sentence = QStringLiteral("Expenses add up to zero or less over the last 12 months with data, so "
                                     "there is no independence number.");
    } else {
        fi.number = *yearly / (a.withdrawalPct / 100);
    }
    if (!from) {
        if (fi.number)
            fi.sentence = QStringLiteral("Add net worth entries to see when it is reached.");
        return fi;
    }
    const double start = *from->netWorth;
    const int startMonth = *planMonthNumber(from->month);
    if (a.monthlySaving < 0 || start <= 0) {
        fi.zeroMonths =
            a.monthlySaving < 0 ? monthsToZero(start, a.monthlySaving, a.returnPct) : std::nullopt;
        if (start <= 0 && a.monthlySaving < 0)
            fi.zeroText = QStringLiteral("Net worth is at or below zero and falling.");
        else if (fi.zeroMonths)
            fi.zeroText = QStringLiteral("At this pace net worth reaches zero in %1.")
                              .arg(monthTextOf(startMonth + *fi.zeroMonths));
        else if (a.monthlySaving < 0)
            fi.zeroText = QStringLiteral("Net worth falls each month, but its returns keep it above zero for "
                                         "50 years.");
    }
    if (!fi.number)
        return fi;
    fi.progress = start / *fi.number;
    fi.months = monthsToReach(start, a.monthlySaving, a.returnPct, a.inflationPct, *fi.number);
    if (!fi.months)
        fi.monthText = QStringLiteral("not within 50 years");
    else if (*fi.months == 0)
        fi.monthText = QStringLiteral("reached");
    else
        fi.monthText = monthTextOf(startMonth + *fi.months);
    if (fi.months == 0 || a.monthlySaving == 0)
        return fi;
    const double step = std::abs(a.monthlySaving) * 0.1;
    const auto more = monthsToReach(start, a.monthlySaving + step, a.returnPct, a.inflationPct, *fi.number);
    const auto less = monthsToReach(start, a.monthlySaving - step, a.returnPct, a.inflationPct, *fi.number);
    if (!fi.months && !more)
        return fi;
    fi.sentence = QStringLiteral("Save %1 more a month: %2. %1 less: %3.")
                      .arg(formatAmount(step), shiftText(fi.months, more), shiftText(fi.months, less));
    return fi;
}

QList<GoalOnTrack> goalsOnTrack(const StorageData& data, const QString& today)
{
    const auto now = planMonthNumber(today);
    // Each goal's linked amounts by month; names compared as goalNameMatches does.
    QHash<QString, QList<qsizetype>> byName;
    for (qsizetype i = 0; i < data.goals.size(); ++i)
        byName[data.goals[i].name.trimmed().toLower()].append(i);
    QList<QMap<int, double>> linked(data.goals.size());
    for (const auto& chunk : data.nwItems.chunks()) {
        const auto month = planMonthNumber(chunk->month);
        if (!month || (now && *month > *now))
            continue;
        for (const NetWorthItem& item : chunk->items) {
            if (!item.goal)
                continue;
            const QString key = item.goal->trimmed().toLower();
            if (key.isEmpty())
                continue;
            const auto found = byName.constFind(key);
            if (found == byName.cend())
                continue;
            for (const qsizetype i : *found)
                linked[i][*month] += item.amount;
        }
    }

    QList<GoalOnTrack> result;
    result.reserve(data.goals.size());
    for (qsizetype i = 0; i < data.goals.size(); ++i) {
        const Goal& goal = data.goals[i];
        const QMap<int, double>& byMonth = linked[i];
        GoalOnTrack g;
        g.id = goal.id;
        g.name = goal.name;
        g.target = goal.target;
        g.linked = !byMonth.isEmpty();
        g.current = g.linked ? byMonth.last() : goal.current;
        if (byMonth.size() >= 2) {
            const QList<int> months = byMonth.keys();
            const qsizetype first = std::max<qsizetype>(0, months.size() - kGrowthMonths);
            const int span = months.last() - months[first];
            g.monthlyGrowth = (byMonth.last() - byMonth.value(months[first])) / span;
        }
        g.reached = g.current >= g.target;
        const int base = g.linked ? byMonth.lastKey() : now.value_or(0);
        std::optional<int> projectedIn;
        if (!g.reached && g.monthlyGrowth)
            projectedIn = monthsToCover(g.target - g.current, *g.monthlyGrowth, kSearchMonths);
        if (projectedIn)
            g.projectedMonth = base + *projectedIn;

        const auto parsedDeadline = goal.deadline ? planMonthNumber(*goal.deadline) : std::nullopt;
        // Plain numbers from here: a deadline counts only with a known today.
        const bool hasDeadline = parsedDeadline.has_value() && now.has_value();
        const int deadline = parsedDeadline.value_or(0);
        const int thisMonth = now.value_or(0);
        QStringList parts;
        if (g.reached) {
            g.status = QStringLiteral("reached");
            g.onTrack = true;
            parts.append(QStringLiteral("Reached"));
        } else {
            if (hasDeadline) {
                if (g.projectedMonth && *g.projectedMonth <= deadline) {
                    g.status = QStringLiteral("on track");
                    g.onTrack = true;
                } else if (g.projectedMonth) {
                    g.status = QStringLiteral("behind by %1").arg(durationText(*g.projectedMonth - deadline));
                } else if (deadline < thisMonth) {
                    g.status = QStringLiteral("deadline passed");
                } else if (g.monthlyGrowth) {
                    g.status = QStringLiteral("not on track");
                }
                // Without a pace there is nothing to say yet beyond the amount needed.
                if (!g.status.isEmpty())
                    parts.append(g.status.at(0).toUpper() + g.status.sliced(1));
            }
            if (g.projectedMonth)
                parts.append(QStringLiteral("reached around %1 at %2 a month")
                                 .arg(monthTextOf(*g.projectedMonth), formatAmount(*g.monthlyGrowth)));
            else if (!g.linked)
                parts.append(QStringLiteral("link assets to see its pace"));
            else if (!g.monthlyGrowth)
                parts.append(QStringLiteral("one month of linked assets so far"));
            else if (*g.monthlyGrowth <= 0)
                parts.append(QStringLiteral("not growing over its last months"));
            else
                parts.append(
                    QStringLiteral("not within 50 years at %1 a month").arg(formatAmount(*g.monthlyGrowth)));
            if (hasDeadline && deadline >= thisMonth) {
                g.neededMonthly = (g.target - g.current) / std::max(1, deadline - thisMonth);
                parts.append(QStringLiteral("%1 a month meets %2")
                                 .arg(formatAmount(*g.neededMonthly), monthTextOf(deadline)));
            } else if (hasDeadline) {
                parts.append(QStringLiteral("%1 still to go").arg(formatAmount(g.target - g.current)));
            }
        }
        const QString joined = parts.join(QStringLiteral(" \u00b7 "));
        g.text = joined.isEmpty() ? joined : joined.at(0).toUpper() + joined.sliced(1);
        result.append(g);
    }
    return result;
}

QHash<qint64, QString> goalTrackTexts(const EntryList<NetWorthItem>& nwItems, const QList<Goal>& goals,
                                      const QString& today)
{
    StorageData data;
    data.nwItems = nwItems;
    data.goals = goals;
    QHash<qint64, QString> texts;
    for (const GoalOnTrack& g : goalsOnTrack(data, today))
        texts.insert(g.id, g.text);
    return texts;
}

const QHash<qint64, QString>& GoalTrackTexts::update(const EntryList<NetWorthItem>& nwItems,
                                                     const QList<Goal>& goals, const QString& today)
{
    const auto& chunks = nwItems.chunks();
    const bool same =
        m_valid && today == m_today && activeCurrency() == m_currency && amountsHidden() == m_amountsHidden &&
        goals == m_goals && chunks.size() == m_chunks.size() &&
        std::equal(chunks.cbegin(), chunks.cend(), m_chunks.cbegin(),
                   [](const auto& chunk, const auto& kept) { return chunk.get() == kept.lock().get(); });
    if (same)
        return m_texts;
    m_texts = goalTrackTexts(nwItems, goals, today);
    m_chunks = QList<std::weak_ptr<const void>>(chunks.cbegin(), chunks.cend());
    m_goals = goals;
    m_today = today;
    m_currency = activeCurrency();
    m_amountsHidden = amountsHidden();
    m_valid = true;
    ++m_computed;
    return m_texts;
}

FundRunway fundRunway(const StorageData& data, const QStringList& offeredMonths)
{
    FundRunway r;
    const EfPageFigures f = efPageFigures(data.efEntries, data.expItems, data.efTargetMonths, offeredMonths);
    r.hasLog = !data.efEntries.isEmpty();
    r.balance = f.balance;
    r.monthsOfCover = f.monthsCovered;
    r.targetAmount = f.targetAmount;
    if (!r.hasLog) {
        r.text = QStringLiteral("Nothing logged in the emergency fund yet.");
        return r;
    }
    QMap<int, double> contributions;
    for (const EFEntry& e : data.efEntries) {
        if (const auto month = planMonthNumber(e.monthYear))
            contributions[*month] += e.contribution;
    }
    const QString months = stripZeros(1, r.monthsOfCover);
    const QString cover = months + (months == u"1" ? QStringLiteral(" month of cover now")
                                                   : QStringLiteral(" months of cover now"));
    if (!contributions.isEmpty()) {
        const QList<int> logged = contributions.keys();
        const qsizetype first = std::max<qsizetype>(0, logged.size() - kGrowthMonths);
        double sum = 0;
        for (qsizetype i = first; i < logged.size(); ++i)
            sum += contributions.value(logged[i]);
        r.monthlyContribution = sum / double(logged.last() - logged[first] + 1);
    }
    if (r.balance >= r.targetAmount) {
        r.text = cover + QStringLiteral("; the target of %1 is reached.").arg(formatAmount(r.targetAmount));
        return r;
    }
    if (r.monthlyContribution) {
        if (const auto in = monthsToCover(r.targetAmount - r.balance, *r.monthlyContribution, kSearchMonths))
            r.reachMonth = contributions.lastKey() + *in;
    }
    if (r.reachMonth)
        r.text = cover + QStringLiteral("; at %1 a month it reaches %2 in %3.")
                             .arg(formatAmount(*r.monthlyContribution), formatAmount(r.targetAmount),
                                  monthTextOf(*r.reachMonth));
    else if (r.monthlyContribution && *r.monthlyContribution > 0)
        r.text = cover + QStringLiteral("; at %1 a month it takes more than 50 years to reach %2.")
                             .arg(formatAmount(*r.monthlyContribution), formatAmount(r.targetAmount));
    else
        r.text = cover + QStringLiteral("; its last logged months added nothing to it, so no month for the "
                                        "target of %1.")
                             .arg(formatAmount(r.targetAmount));
    return r;
}

} // namespace aurelo
