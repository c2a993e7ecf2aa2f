/*
 * Builds the plan page's figures and chart from the app state. refresh takes one snapshot and
 * derives, in order, the month history, the saving and expense averages, the assumptions, the
 * projection, the independence figures, the goals and the fund runway, then rebuilds the chart.
 * setReal only rebuilds the chart from the kept projection. setAssumption checks a typed field,
 * keeps an error per field and writes a changed setting back through replaceData. The text getters
 * only format results kept by refresh.
 */
#include "plan_page.h"

#include "app_constants.h"
#include "formatters.h"
#include "line_chart_math.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace aurelo {
namespace {

// Marks a gap in a chart series; widen skips non-finite values, so a gap never stretches the axis.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The page's own field keys; setAssumption maps each one to its settings row (kPlanReturnKey and
// the rest).
const QString kReturnKey = QStringLiteral("return");
const QString kInflationKey = QStringLiteral("inflation");
const QString kWithdrawalKey = QStringLiteral("withdrawal");
const QString kSavingKey = QStringLiteral("saving");

// The milestones, in years after the start.
constexpr int kMilestoneYears[] = {1, 5, 10, 20, 30};

// At most two decimals; setAssumption compares typed text against this same text to tell an
// untouched field from an edit.
QString percentField(double value)
{
    return stripZeros(2, value);
}

// edge picks the line: negative for the low band, positive for the high band, zero for the middle
// projection.
double shown(const ProjectionPoint& p, bool real, int edge)
{
    if (edge < 0)
        return real ? p.lowReal : p.lowNominal;
    if (edge > 0)
        return real ? p.highReal : p.highNominal;
    return real ? p.real : p.nominal;
}

} // namespace

// Requires projection.startMonth to parse and points to hold offsets 0 to kProjectionMonths, since
// both are used unchecked. Rows run from the earliest net worth month within kChartHistoryMonths
// before the start to kProjectionMonths after it. Example: a start of 2026-04 with net worth back
// to 2025-10 gives first six months earlier and startIndex 6.
PlanChart planChart(const QList<PlanMonth>& history, const Projection& projection, bool real)
{
    PlanChart chart;
    const int start = *planMonthNumber(projection.startMonth);
    int first = start;
    QHash<int, double> worth;
    for (const PlanMonth& m : history) {
        const int number = *planMonthNumber(m.month);
        // Only months with net worth inside the window count; first moves back to the oldest of
        // them.
        if (m.netWorth && number >= start - kChartHistoryMonths) {
            worth.insert(number, *m.netWorth);
            first = std::min(first, number);
        }
    }
    // Both bounds start at zero, so the value range always includes zero.
    double low = 0, high = 0;
    const auto widen = [&](double v) {
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    for (int month = first; month <= start + kProjectionMonths; ++month) {
        chart.months.append(planMonthText(month));
        // Before the start only the history line has values; a month without net worth is a gap,
        // and the projection and band series are gaps throughout.
        if (month < start) {
            const auto found = worth.constFind(month);
            chart.history.append(found == worth.cend() ? kNone : *found);
            chart.projection.append(kNone);
            chart.low.append(kNone);
            chart.high.append(kNone);
            widen(chart.history.last());
            continue;
        }
        // month − start is the point's offset, 0 to kProjectionMonths, matching the points list.
        const ProjectionPoint& p = projection.points[month - start];
        // The history line gets the start value too, so it meets the projection at the start
        // month.
        chart.history.append(month == start ? projection.start : kNone);
        chart.projection.append(shown(p, real, 0));
        chart.low.append(shown(p, real, -1));
        chart.high.append(shown(p, real, 1));
        widen(chart.projection.last());
        widen(chart.low.last());
        widen(chart.high.last());
    }
    chart.startIndex = start - first;
    // When every value is equal, such as all zero, the top is set to low + 1 so axisValues gets a
    // range of nonzero width.
    chart.axis = axisValues(low, high > low ? high : low + 1);
    // The limits widen to the outer ticks, so no tick falls outside the drawn range.
    chart.minY = chart.axis.isEmpty() ? low : std::min(low, chart.axis.first());
    chart.maxY = chart.axis.isEmpty() ? high : std::max(high, chart.axis.last());
    return chart;
}

// Every result is cleared first, so without a state the page shows nothing and still reports the
// change.
void PlanPage::refresh()
{
    m_problems.clear();
    m_history.clear();
    m_projection.reset();
    m_goals.clear();
    m_goalRecords.clear();
    m_fi = {};
    m_fund = {};
    m_chart = {};
    AppState* s = state();
    if (!s) {
        Q_EMIT changed();
        return;
    }
    // Today is taken as the first entry of kMonths(); planHistory and goalsOnTrack read nothing
    // past it.
    const QString today = kMonths().first();
    const StorageData data = s->snapshot();
    m_history = planHistory(data, today);
    m_historySaving = averageMonthlySaving(m_history);
    m_yearlyExpenses = yearlyExpenses(m_history);
    // Without any income or expense history the saving falls back to 0. readPlanSettings and
    // planAssumptions both append to m_problems.
    m_assumptions =
        planAssumptions(readPlanSettings(data, &m_problems), m_historySaving.value_or(0), &m_problems);
    m_projection = project(m_history, m_assumptions);
    m_fi = independence(m_history, m_assumptions);
    m_goalRecords = data.goals;
    m_goals = goalsOnTrack(data, today);
    m_fund = fundRunway(data, kMonths());
    // Without a projection, which means no month holds net worth, the chart stays empty.
    if (m_projection)
        m_chart = planChart(m_history, *m_projection, m_real);
    Q_EMIT changed();
}

// Each point holds both nominal and real values, so switching needs only a new chart, not a new
// projection.
void PlanPage::setReal(bool real)
{
    if (m_real == real)
        return;
    m_real = real;
    if (m_projection)
        m_chart = planChart(m_history, *m_projection, m_real);
    Q_EMIT changed();
}

QString PlanPage::returnText() const
{
    return percentField(m_assumptions.returnPct);
}

QString PlanPage::inflationText() const
{
    return percentField(m_assumptions.inflationPct);
}

QString PlanPage::withdrawalText() const
{
    return percentField(m_assumptions.withdrawalPct);
}

QString PlanPage::savingText() const
{
    return stripZeros(2, m_assumptions.monthlySaving);
}

// The average is mentioned either way, so a person who typed an amount can compare it with the
// records.
QString PlanPage::savingNote() const
{
    const QString average =
        m_historySaving ? QStringLiteral("the average of income \u2212 expense over the last 12 months "
                                         "with data is %1")
                              .arg(formatAmount(*m_historySaving))
                        : QStringLiteral("no income or expense recorded yet");
    if (m_assumptions.savingFromHistory)
        return QStringLiteral("From your records: ") + average + u'.';
    return QStringLiteral("Typed; ") + average + QStringLiteral(". Clear the field to use it.");
}

// Copies the per-field errors into a QVariantMap keyed by field key.
QVariantMap PlanPage::errors() const
{
    QVariantMap map;
    for (auto it = m_errors.cbegin(); it != m_errors.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QString PlanPage::fieldLabel(const QString& key)
{
    if (key == kReturnKey)
        return planFieldName(PlanField::Return) + QStringLiteral(" (% a year)");
    if (key == kInflationKey)
        return planFieldName(PlanField::Inflation) + QStringLiteral(" (% a year)");
    if (key == kWithdrawalKey)
        return planFieldName(PlanField::Withdrawal) + QStringLiteral(" (% a year)");
    if (key == kSavingKey)
        return planFieldName(PlanField::Saving) + QStringLiteral(" (a month)");
    return {};
}

bool PlanPage::fieldIsAmount(const QString& key)
{
    return key == kSavingKey;
}

// Returns false for an unknown key, text that fails its check, or no state; otherwise true, even
// when nothing is written.
bool PlanPage::setAssumption(const QString& key, const QString& text)
{
    PlanField field = PlanField::Return;
    QString row;
    if (key == kReturnKey) {
        field = PlanField::Return;
        row = kPlanReturnKey;
    } else if (key == kInflationKey) {
        field = PlanField::Inflation;
        row = kPlanInflationKey;
    } else if (key == kWithdrawalKey) {
        field = PlanField::Withdrawal;
        row = kPlanWithdrawalKey;
    } else if (key == kSavingKey) {
        field = PlanField::Saving;
        row = kPlanSavingKey;
    } else {
        return false;
    }
    // Leaving a field without changing it changes nothing: the shown average stays the average.
    const QString shownNow = field == PlanField::Return       ? returnText()
                             : field == PlanField::Inflation  ? inflationText()
                             : field == PlanField::Withdrawal ? withdrawalText()
                                                              : savingText();
    // Comparing with the shown text keeps the history average from being stored as a typed saving
    // just because the field lost focus.
    if (text.trimmed() == shownNow) {
        if (m_errors.remove(key) > 0)
            Q_EMIT changed();
        return true;
    }
    QString typed = text.trimmed();
    // "5%" reads as 5 in the percent fields; the saving field takes no percent sign.
    if (field != PlanField::Saving && typed.endsWith(u'%'))
        typed.chop(1);
    std::optional<double> value;
    QString error;
    // Empty text leaves value empty and passes no error, so withPlanSetting gets no value for the
    // row.
    if (!typed.isEmpty()) {
        value = parseDecimal(typed);
        error = value ? planFieldError(field, *value)
                      : planFieldName(field) + QStringLiteral(" must be a number");
    }
    if (!error.isEmpty()) {
        m_errors.insert(key, error);
        Q_EMIT changed();
        return false;
    }
    const bool hadError = m_errors.remove(key) > 0;
    AppState* s = state();
    if (!s)
        return false;
    const StorageData data = s->snapshot();
    const StorageData changedData = withPlanSetting(data, row, value);
    const QString file = QStringLiteral("settings");
    // Only the settings file is compared; if it would not change, nothing is written, but a
    // cleared error still needs a change signal.
    if (changedData.extras.value(file) == data.extras.value(file)) {
        if (hadError)
            Q_EMIT changed();
        return true;
    }
    s->replaceData(changedData, kChangeLabel);
    return true;
}

QString PlanPage::startText() const
{
    if (!m_projection)
        return {};
    return QStringLiteral("From %1 in %2, saving %3 a month, at %4 % a year%5")
        .arg(formatAmount(m_projection->start), monthLabel(m_projection->startMonth),
             formatAmount(m_assumptions.monthlySaving), percentField(m_assumptions.returnPct),
             m_real ? QStringLiteral(", in today's money (%1 % inflation taken out)")
                          .arg(percentField(m_assumptions.inflationPct))
                    : QStringLiteral(", in the money of each year"));
}

// years × 12 is at most 360, which equals kProjectionMonths, so every index exists in points.
QVariantList PlanPage::milestones() const
{
    QVariantList list;
    if (!m_projection)
        return list;
    const int start = *planMonthNumber(m_projection->startMonth);
    for (const int years : kMilestoneYears) {
        const ProjectionPoint& p = m_projection->points[years * 12];
        list.append(QVariantMap{
            {QStringLiteral("label"),
             years == 1 ? QStringLiteral("In 1 year") : QStringLiteral("In %1 years").arg(years)},
            {QStringLiteral("month"), monthShortWithYear(planMonthText(start + years * 12))},
            {QStringLiteral("value"), formatAmount(shown(p, m_real, 0))},
            {QStringLiteral("range"),
             QStringLiteral("%1 to %2")
                 .arg(formatAmount(shown(p, m_real, -1)), formatAmount(shown(p, m_real, 1)))},
        });
    }
    return list;
}

QString PlanPage::fiNumberText() const
{
    return m_fi.number ? formatAmount(*m_fi.number) : QStringLiteral("\u2014");
}

// months == 0 is true only for a held zero, so it must come before the check for no value, which
// catches the search that found nothing.
QString PlanPage::fiWhenText() const
{
    if (!m_fi.number || m_fi.monthText.isEmpty())
        return {};
    if (m_fi.months == 0)
        return QStringLiteral("Reached already");
    if (!m_fi.months)
        return QStringLiteral("Not reached within 50 years at this pace");
    return QStringLiteral("Reached in %1 at this pace").arg(m_fi.monthText);
}

QString PlanPage::fiBasisText() const
{
    if (!m_fi.number || !m_yearlyExpenses)
        return {};
    return QStringLiteral("A year of expenses (%1) \u00f7 %2 % withdrawn a year")
        .arg(formatAmount(*m_yearlyExpenses), percentField(m_assumptions.withdrawalPct));
}

// Clamped to 0…1 for the progress bar; a negative net worth shows as empty and a passed target as
// full.
double PlanPage::fiProgress() const
{
    return m_fi.progress ? std::clamp(*m_fi.progress, 0.0, 1.0) : 0.0;
}

QString PlanPage::fiProgressText() const
{
    if (!m_fi.progress)
        return {};
    // Clamped before × 100 so that a huge ratio still converts to qint64. Example: 0.456 gives
    // 45.6, which rounds to 46.
    const double percent = roundHalfAwayFromZero(std::clamp(*m_fi.progress, -1e6, 1e6) * 100);
    return QStringLiteral("%1 % of the way").arg(QString::number(qint64(percent)));
}

QVariantList PlanPage::goals() const
{
    QVariantList list;
    for (qsizetype i = 0; i < m_goals.size(); ++i) {
        const GoalOnTrack& g = m_goals[i];
        list.append(QVariantMap{
            {QStringLiteral("id"), QString::number(g.id)},
            {QStringLiteral("name"), shownText(g.name)},
            {QStringLiteral("color"), argbName(m_goalRecords.value(i).color)},
            {QStringLiteral("text"), g.text},
            {QStringLiteral("onTrack"), g.onTrack},
            {QStringLiteral("reached"), g.reached},
        });
    }
    return list;
}

// Builds the text version of the chart from the start line and each milestone row, joined with ".
// ".
QString PlanPage::chartDescription() const
{
    if (!m_projection)
        return kEmptyText;
    QStringList parts{startText()};
    for (const QVariant& m : milestones()) {
        const QVariantMap row = m.toMap();
        parts.append(QStringLiteral("%1, %2: %3 (%4)")
                         .arg(row.value(QStringLiteral("label")).toString(),
                              row.value(QStringLiteral("month")).toString(),
                              row.value(QStringLiteral("value")).toString(),
                              row.value(QStringLiteral("range")).toString()));
    }
    return parts.join(QStringLiteral(". ")) + u'.';
}

} // namespace aurelo
