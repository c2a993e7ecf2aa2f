#include "plan_figures.h"

#include "formatters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aurelo {
namespace {

// A yearly return whose monthly factor is exactly 1.01: 1.01^12 − 1.
const double kOnePercentAMonth = (std::pow(1.01, 12) - 1) * 100;

NetWorthItem worth(const char* month, double amount, const char* type = "Asset",
                   std::optional<QString> goal = std::nullopt)
{
    static qint64 id = 1;
    return {id++,
            QString::fromUtf8(type),
            QStringLiteral("Cash"),
            QString(),
            amount,
            QString::fromUtf8(month),
            false,
            goal};
}

IncomeItem income(const char* month, double amount)
{
    return {0,      QStringLiteral("Active Income"), QStringLiteral("Salary"), QString(),
            amount, QString::fromUtf8(month)};
}

ExpenseItem expense(const char* month, double amount)
{
    return {0,      QStringLiteral("Essential"), QStringLiteral("Rent"), QString(),
            amount, QString::fromUtf8(month)};
}

// Twelve months, 2025-04 to 2026-03, each with 2000 income, 1000 expense and
// `worthNow` as the net worth of 2026-03.
StorageData steadyYear(double worthNow)
{
    StorageData data;
    QList<IncomeItem> inc;
    QList<ExpenseItem> exp;
    for (int m = 0; m < 12; ++m) {
        const QString month = planMonthText(2025 * 12 + 3 + m);
        inc.append({0, QStringLiteral("Active Income"), QStringLiteral("Salary"), QString(), 2000, month});
        exp.append({0, QStringLiteral("Essential"), QStringLiteral("Rent"), QString(), 1000, month});
    }
    data.incItems = EntryList<IncomeItem>(inc);
    data.expItems = EntryList<ExpenseItem>(exp);
    data.nwItems = EntryList<NetWorthItem>({worth("2026-03", worthNow)});
    return data;
}

PlanAssumptions flat(double saving, double withdrawal = 4)
{
    PlanAssumptions a;
    a.returnPct = 0;
    a.inflationPct = 0;
    a.withdrawalPct = withdrawal;
    a.monthlySaving = saving;
    return a;
}

class PlanFiguresTest : public ::testing::Test {
protected:
    void SetUp() override { setActiveCurrency(QStringLiteral("INR")); }
    void TearDown() override { setActiveCurrency(QStringLiteral("INR")); }
};

TEST_F(PlanFiguresTest, AssumptionsOutsideTheirRangesAreRefusedNamingTheField)
{
    const QString returnRange = QStringLiteral("Expected return must be above \u2212100 % and at most 100 %");
    const struct {
        PlanField field;
        double value;
        QString error;
    } cases[] = {
        {PlanField::Return, -100, returnRange},
        {PlanField::Return, -150, returnRange},
        {PlanField::Return, 100.01, returnRange},
        {PlanField::Return, -99.9, {}},
        {PlanField::Return, 100, {}},
        {PlanField::Return, std::nan(""), QStringLiteral("Expected return must be a number")},
        {PlanField::Inflation, -100, QStringLiteral("Inflation must be above \u2212100 % and at most 100 %")},
        {PlanField::Inflation, -2, {}},
        {PlanField::Withdrawal, 0, QStringLiteral("Withdrawal rate must be above 0 % and at most 100 %")},
        {PlanField::Withdrawal, 4, {}},
        {PlanField::Saving, -5000, {}},
        {PlanField::Saving, 1e12, {}},
        {PlanField::Saving, 1e16, QStringLiteral("Monthly saving is too large")},
        {PlanField::Saving, INFINITY, QStringLiteral("Monthly saving must be a number")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(planFieldError(c.field, c.value), c.error) << c.value;
}

TEST_F(PlanFiguresTest, StoredAssumptionsFallBackToDefaultsAndNameTheBadRow)
{
    PlanSettings stored;
    stored.returnPct = 150; // refused: the default 5 % stands
    stored.inflationPct = 2.5;
    QStringList problems;
    const PlanAssumptions a = planAssumptions(stored, 1234, &problems);
    EXPECT_EQ(a.returnPct, 5);
    EXPECT_EQ(a.inflationPct, 2.5);
    EXPECT_EQ(a.withdrawalPct, 4);
    EXPECT_EQ(a.monthlySaving, 1234);
    EXPECT_TRUE(a.savingFromHistory);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0], QStringLiteral("settings file, row \u201cplanReturnPct\u201d, value 150: Expected "
                                          "return must be above \u2212100 % and at most 100 %; 5 % is used"));

    stored.monthlySaving = -250; // a typed saving wins over the records
    const PlanAssumptions typed = planAssumptions(stored, 1234);
    EXPECT_EQ(typed.monthlySaving, -250);
    EXPECT_FALSE(typed.savingFromHistory);
}

TEST_F(PlanFiguresTest, SavingAndExpensesAverageTheLastMonthsWithData)
{
    const struct {
        const char* name;
        QList<IncomeItem> inc;
        QList<ExpenseItem> exp;
        std::optional<double> saving;
        std::optional<double> yearly;
    } cases[] = {
        {"no data", {}, {}, std::nullopt, std::nullopt},
        // 5000 − 3000 = 2000; a year of expenses: 3000 × 12 = 36000
        {"one month", {income("2026-03", 5000)}, {expense("2026-03", 3000)}, 2000, 36000},
        // months missing between count for nothing: (2000 + 4000 − 3000) / 3 = 1000;
        // expenses (0 + 0 + 3000) / 3 × 12 = 12000
        {"gaps", {income("2025-01", 2000), income("2025-06", 4000)}, {expense("2026-02", 3000)}, 1000, 12000},
        // a month after today (2026-04) holds entries copied ahead: left out
        {"copied ahead", {income("2026-03", 1000), income("2026-05", 9000)}, {}, 1000, 0},
        // spending more than earning: 1000 − 4000 = −3000
        {"negative", {income("2026-01", 1000)}, {expense("2026-01", 4000)}, -3000, 48000},
        // refunds larger than the spending: −500 × 12 = −6000
        {"negative expenses", {}, {expense("2026-01", -500)}, 500, -6000},
    };
    for (const auto& c : cases) {
        StorageData data;
        data.incItems = EntryList<IncomeItem>(c.inc);
        data.expItems = EntryList<ExpenseItem>(c.exp);
        const auto history = planHistory(data, QStringLiteral("2026-04"));
        EXPECT_EQ(averageMonthlySaving(history), c.saving) << c.name;
        EXPECT_EQ(yearlyExpenses(history), c.yearly) << c.name;
    }

    // Thirteen months: the oldest (income 100000) is left out.
    StorageData data = steadyYear(0);
    QList<IncomeItem> inc = data.incItems.toList();
    inc.append(income("2025-03", 100000));
    data.incItems = EntryList<IncomeItem>(inc);
    // (2000 − 1000) × 12 / 12 = 1000
    EXPECT_EQ(averageMonthlySaving(planHistory(data, QStringLiteral("2026-04"))), 1000);
}

TEST_F(PlanFiguresTest, ProjectionCompoundsMonthlyFromTheLatestNetWorth)
{
    StorageData data;
    data.nwItems = EntryList<NetWorthItem>({worth("2025-12", 500), worth("2026-02", 1500),
                                            worth("2026-02", 500, "Liability"), worth("2026-01", 99)});
    const auto history = planHistory(data, QStringLiteral("2026-04"));
    PlanAssumptions a;
    a.returnPct = kOnePercentAMonth;
    a.inflationPct = kOnePercentAMonth;
    a.monthlySaving = 100;
    const auto p = project(history, a);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->startMonth, QStringLiteral("2026-02"));
    EXPECT_EQ(p->start, 1000); // 1500 − 500
    ASSERT_EQ(p->points.size(), kProjectionMonths + 1);
    EXPECT_NEAR(p->points[1].nominal, 1110, 1e-9);   // 1000 × 1.01 + 100
    EXPECT_NEAR(p->points[2].nominal, 1221.1, 1e-9); // 1110 × 1.01 + 100
    EXPECT_NEAR(p->points[1].real, 1110 / 1.01, 1e-9);
    EXPECT_NEAR(p->points[2].real, 1221.1 / 1.0201, 1e-9); // prices 1.01²

    // Without return, inflation or saving the line stays flat; with them off
    // and a saving of 100 it rises by 100 a month: 1000 + 12 × 100 at a year,
    // 1000 + 360 × 100 at thirty.
    const auto line = project(history, flat(100));
    EXPECT_EQ(line->points[12].nominal, 2200);
    EXPECT_EQ(line->points[60].nominal, 7000);
    EXPECT_EQ(line->points[360].real, 37000);
}

TEST_F(PlanFiguresTest, BandIsTwoPointsEitherSideAndNeverBelowTotalLoss)
{
    StorageData data;
    data.nwItems = EntryList<NetWorthItem>({worth("2026-03", 1000)});
    const auto history = planHistory(data, QStringLiteral("2026-04"));
    PlanAssumptions a = flat(100);
    a.returnPct = kOnePercentAMonth - kBandPoints; // the high edge compounds at 1 % a month
    auto p = project(history, a);
    EXPECT_NEAR(p->points[1].highNominal, 1110, 1e-9); // 1000 × 1.01 + 100
    EXPECT_LT(p->points[1].lowNominal, p->points[1].nominal);

    a.returnPct = -99; // the low edge is −101 %: everything is lost each month
    p = project(history, a);
    EXPECT_EQ(p->points[1].lowNominal, 100); // 1000 × 0 + 100
    EXPECT_EQ(p->points[2].lowNominal, 100);

    EXPECT_FALSE(project({}, a)); // no net worth yet: nothing to project
}

TEST_F(PlanFiguresTest, MonthsToReachAndToZero)
{
    // start 0, 100 a month, flat: 1000 after 10 months
    EXPECT_EQ(monthsToReach(0, 100, 0, 0, 1000), 10);
    EXPECT_EQ(monthsToReach(1000, 0, 0, 0, 1000), 0);          // there already
    EXPECT_EQ(monthsToReach(0, 0, 0, 0, 1000), std::nullopt);  // never moves
    EXPECT_EQ(monthsToReach(0, 100, 0, 0, 1e6), std::nullopt); // 10000 months: beyond 50 years
    // 1000, 700, 400, 100, −200: zero is passed in the fourth month
    EXPECT_EQ(monthsToZero(1000, -300, 0), 4);
    // 1000 × 1.01 − 10 = 1000: the return carries the spending for ever
    EXPECT_EQ(monthsToZero(1000, -10, kOnePercentAMonth), std::nullopt);
    EXPECT_EQ(monthsToZero(-5, -10, 0), 0);
}

TEST_F(PlanFiguresTest, IndependenceNumberMonthAndSavingSensitivity)
{
    // saving 2000 − 1000 = 1000 a month, yearly expenses 12 × 1000 = 12000,
    // number 12000 ÷ 4 % = 300000, progress 240000 ÷ 300000 = 0.8;
    // 60000 to go at 1000 a month: 60 months after 2026-03 is Mar 2031.
    const auto history = planHistory(steadyYear(240000), QStringLiteral("2026-04"));
    const Independence fi = independence(history, flat(1000));
    EXPECT_EQ(fi.number, 300000);
    EXPECT_EQ(fi.progress, 0.8);
    EXPECT_EQ(fi.months, 60);
    EXPECT_EQ(fi.monthText, QStringLiteral("Mar 2031"));
    // 10 % is 100: 60000 ÷ 1100 = 54.5 → 55 months (5 sooner); ÷ 900 = 66.7 → 67 (7 later)
    EXPECT_EQ(fi.sentence, QStringLiteral("Save \u20b9100 more a month: 5 months sooner. \u20b9100 less: 7 "
                                          "months later."));
    EXPECT_TRUE(fi.zeroText.isEmpty());

    const struct {
        const char* name;
        StorageData data;
        PlanAssumptions a;
        std::optional<double> number;
        QString monthText;
        QString zeroText;
    } cases[] = {
        {"no data", StorageData(), flat(0), std::nullopt, {}, {}},
        // 300000 of net worth against 12000 ÷ 4 % = 300000
        {"reached", steadyYear(300000), flat(1000), 300000, QStringLiteral("reached"), {}},
        // falling by 1000 a month from 5000: below zero in the fifth month, 2026-08
        {"negative saving", steadyYear(5000), flat(-1000), 300000, QStringLiteral("not within 50 years"),
         QStringLiteral("At this pace net worth reaches zero in Aug 2026.")},
        {"below zero", steadyYear(-5000), flat(-1000), 300000, QStringLiteral("not within 50 years"),
         QStringLiteral("Net worth is at or below zero and falling.")},
    };
    for (const auto& c : cases) {
        const Independence r = independence(planHistory(c.data, QStringLiteral("2026-04")), c.a);
        EXPECT_EQ(r.number, c.number) << c.name;
        EXPECT_EQ(r.monthText, c.monthText) << c.name;
        EXPECT_EQ(r.zeroText, c.zeroText) << c.name;
    }

    StorageData noExpenses;
    noExpenses.incItems = EntryList<IncomeItem>({income("2026-03", 1000)});
    noExpenses.expItems = EntryList<ExpenseItem>({expense("2026-02", -10)});
    const Independence none = independence(planHistory(noExpenses, QStringLiteral("2026-04")), flat(1000));
    EXPECT_FALSE(none.number);
    EXPECT_FALSE(none.progress);
    EXPECT_TRUE(none.sentence.startsWith(QStringLiteral("Expenses add up to zero or less")))
        << none.sentence.toStdString();
}

TEST_F(PlanFiguresTest, HugeAmountsStayFinite)
{
    // 1e12 of net worth at 100 % a year for 30 years, saving the largest amount
    StorageData data = steadyYear(1e12);
    PlanAssumptions a;
    a.returnPct = 100;
    a.inflationPct = -99;
    a.monthlySaving = -kLargestSaving;
    const auto history = planHistory(data, QStringLiteral("2026-04"));
    for (const double saving : {kLargestSaving, -kLargestSaving}) {
        a.monthlySaving = saving;
        const auto p = project(history, a);
        for (const ProjectionPoint& point : p->points) {
            ASSERT_TRUE(std::isfinite(point.nominal) && std::isfinite(point.real) &&
                        std::isfinite(point.lowReal) && std::isfinite(point.highReal))
                << point.offset;
        }
        const Independence fi = independence(history, a);
        EXPECT_TRUE(fi.progress && std::isfinite(*fi.progress));
        EXPECT_FALSE(fi.sentence.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        EXPECT_FALSE(fi.sentence.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    }
}

TEST_F(PlanFiguresTest, GoalsOnTrackFromTheGrowthOfTheirLinkedAssets)
{
    StorageData data;
    QList<NetWorthItem> nw;
    // "Car" and "Trip": 1000 … 6000 over 2025-10 … 2026-03, growth (6000 − 1000) ÷ 5 = 1000 a month
    for (int m = 0; m < 6; ++m) {
        const QByteArray month = planMonthText(2025 * 12 + 9 + m).toLatin1();
        nw.append(worth(month.constData(), 1000.0 * (m + 1), "Asset", QStringLiteral(" car ")));
        nw.append(worth(month.constData(), 1000.0 * (m + 1), "Asset", QStringLiteral("Trip")));
    }
    // "House": 2025-01 1000 and 2025-07 4000 with the months between missing:
    // 3000 over 6 calendar months = 500 a month
    nw.append(worth("2025-01", 1000, "Asset", QStringLiteral("House")));
    nw.append(worth("2025-07", 4000, "Asset", QStringLiteral("House")));
    // "Bike": one month only, deadline passed
    nw.append(worth("2025-11", 300, "Asset", QStringLiteral("Bike")));
    // "Moon": 1 then 2, a target of 1e12: 1e12 months away
    nw.append(worth("2026-02", 1, "Asset", QStringLiteral("Moon")));
    nw.append(worth("2026-03", 2, "Asset", QStringLiteral("Moon")));
    // Linked in a month after today: not counted
    nw.append(worth("2026-06", 1e9, "Asset", QStringLiteral("Car")));
    data.nwItems = EntryList<NetWorthItem>(nw);
    const auto goal = [](qint64 id, const char* name, double target, double current, const char* deadline) {
        return Goal{id,
                    QString::fromUtf8(name),
                    target,
                    current,
                    deadline ? std::optional(QString::fromUtf8(deadline)) : std::nullopt,
                    std::nullopt,
                    0};
    };
    data.goals = {goal(1, "Car", 10000, 0, "2026-08"),     goal(2, "Trip", 10000, 0, "2026-05"),
                  goal(3, "House", 9000, 0, nullptr),      goal(4, "Bike", 1000, 0, "2025-12"),
                  goal(5, "Savings", 800, 500, "2026-10"), goal(6, "Gift", 100, 250, "2024-01"),
                  goal(7, "Moon", 1e12, 0, "2030-01")};
    const auto goals = goalsOnTrack(data, QStringLiteral("2026-04"));
    ASSERT_EQ(goals.size(), 7);
    const struct {
        double current;
        std::optional<double> growth;
        std::optional<QString> projected;
        QString status;
        std::optional<double> needed;
        QString text;
    } expected[] = {
        // 4000 to go at 1000: 2026-03 + 4 = 2026-07, before the deadline 2026-08;
        // 4000 over the 4 months from 2026-04 to 2026-08 = 1000 a month
        {6000, 1000, QStringLiteral("2026-07"), QStringLiteral("on track"), 1000,
         QStringLiteral(
             "On track \u00b7 reached around Jul 2026 at \u20b91K a month \u00b7 \u20b91K a month meets "
             "Aug 2026")},
        // the same pace against 2026-05: two months late; 4000 ÷ 1 month
        {6000, 1000, QStringLiteral("2026-07"), QStringLiteral("behind by 2 months"), 4000,
         QStringLiteral(
             "Behind by 2 months \u00b7 reached around Jul 2026 at \u20b91K a month \u00b7 \u20b94K a "
             "month meets May 2026")},
        // 5000 to go at 500 a month: 10 months after 2025-07 is 2026-05
        {4000, 500, QStringLiteral("2026-05"), QString(), std::nullopt,
         QStringLiteral("Reached around May 2026 at \u20b9500 a month")},
        {300, std::nullopt, std::nullopt, QStringLiteral("deadline passed"), std::nullopt,
         QStringLiteral(
             "Deadline passed \u00b7 one month of linked assets so far \u00b7 \u20b9700 still to go")},
        // no links: its own amount, no pace to measure, so no verdict; (800 − 500) over the
        // 6 months from 2026-04 to 2026-10 = 50 a month
        {500, std::nullopt, std::nullopt, QString(), 50,
         QStringLiteral("Link assets to see its pace \u00b7 \u20b950 a month meets Oct 2026")},
        {250, std::nullopt, std::nullopt, QStringLiteral("reached"), std::nullopt, QStringLiteral("Reached")},
        // (1e12 − 2) months at 1 a month: far beyond 50 years; (1e12 − 2) ÷ 45 months
        {2, 1, std::nullopt, QStringLiteral("not on track"), (1e12 - 2) / 45,
         QStringLiteral(
             "Not on track \u00b7 not within 50 years at \u20b91 a month \u00b7 \u20b92222.2 Cr a month "
             "meets Jan 2030")},
    };
    for (qsizetype i = 0; i < goals.size(); ++i) {
        const GoalOnTrack& g = goals[i];
        const auto& e = expected[i];
        SCOPED_TRACE(g.name.toStdString());
        EXPECT_EQ(g.current, e.current);
        EXPECT_EQ(g.monthlyGrowth, e.growth);
        EXPECT_EQ(g.projectedMonth ? std::optional(planMonthText(*g.projectedMonth)) : std::nullopt,
                  e.projected);
        EXPECT_EQ(g.status, e.status);
        EXPECT_EQ(g.neededMonthly, e.needed);
        EXPECT_EQ(g.text, e.text);
    }
}

TEST_F(PlanFiguresTest, GoalGrowthLooksAtTheLastSixMonthsWithData)
{
    StorageData data;
    QList<NetWorthItem> nw;
    // eight months, 2025-08 … 2026-03: 0, 0, then 100, 200, … 600.
    // The last six (2025-10 … 2026-03) grow (600 − 100) ÷ 5 = 100 a month.
    for (int m = 0; m < 8; ++m) {
        const QByteArray month = planMonthText(2025 * 12 + 7 + m).toLatin1();
        nw.append(worth(month.constData(), m < 2 ? 0 : 100.0 * (m - 1), "Asset", QStringLiteral("Fund")));
    }
    data.nwItems = EntryList<NetWorthItem>(nw);
    data.goals = {{1, QStringLiteral("Fund"), 1000, 0, std::nullopt, std::nullopt, 0}};
    const auto goals = goalsOnTrack(data, QStringLiteral("2026-04"));
    EXPECT_EQ(goals[0].monthlyGrowth, 100);
    // 400 to go at 100: 2026-03 + 4 = 2026-07
    EXPECT_EQ(planMonthText(*goals[0].projectedMonth), QStringLiteral("2026-07"));
}

TEST_F(PlanFiguresTest, FundRunwayAtTheRecentContributions)
{
    const QStringList offered{QStringLiteral("2026-04"), QStringLiteral("2026-03"),
                              QStringLiteral("2026-02")};
    StorageData data;
    data.efTargetMonths = 6;
    // 1000 in each of the three offered months: 1000 a month, a target of 6000
    data.expItems = EntryList<ExpenseItem>(
        {expense("2026-04", 1000), expense("2026-03", 1000), expense("2026-02", 1000)});
    const struct {
        const char* name;
        QList<EFEntry> log;
        double cover;
        std::optional<double> contribution;
        std::optional<QString> reach;
        QString text;
    } cases[] = {
        {"no log",
         {},
         0,
         std::nullopt,
         std::nullopt,
         QStringLiteral("Nothing logged in the emergency fund yet.")},
        // balance 3000 ÷ 1000 = 3 months; (500 + 1000) over 2026-01 … 2026-03 = 500 a month;
        // 3000 to go: 6 months after 2026-03 is 2026-09
        {"gap",
         {{1, QStringLiteral("2026-01"), 2000, 500, std::nullopt},
          {2, QStringLiteral("2026-03"), 3000, 1000, std::nullopt}},
         3,
         500,
         QStringLiteral("2026-09"),
         QStringLiteral("3 months of cover now; at \u20b9500 a month it reaches \u20b96K in Sep 2026.")},
        {"reached",
         {{1, QStringLiteral("2026-03"), 7500, 0, std::nullopt}},
         7.5,
         0,
         std::nullopt,
         QStringLiteral("7.5 months of cover now; the target of \u20b96K is reached.")},
        {"no contributions",
         {{1, QStringLiteral("2026-03"), 1000, 0, std::nullopt}},
         1,
         0,
         std::nullopt,
         QStringLiteral(
             "1 month of cover now; its last logged months added nothing to it, so no month for the "
             "target of \u20b96K.")},
    };
    for (const auto& c : cases) {
        data.efEntries = c.log;
        const FundRunway r = fundRunway(data, offered);
        EXPECT_EQ(r.monthsOfCover, c.cover) << c.name;
        EXPECT_EQ(r.monthlyContribution, c.contribution) << c.name;
        EXPECT_EQ(r.reachMonth ? std::optional(planMonthText(*r.reachMonth)) : std::nullopt, c.reach)
            << c.name;
        EXPECT_EQ(r.text, c.text) << c.name;
    }
}

TEST_F(PlanFiguresTest, DurationTexts)
{
    EXPECT_EQ(durationText(1), QStringLiteral("1 month"));
    EXPECT_EQ(durationText(7), QStringLiteral("7 months"));
    EXPECT_EQ(durationText(12), QStringLiteral("1 year"));
    EXPECT_EQ(durationText(38), QStringLiteral("3 years 2 months"));
}

} // namespace
} // namespace aurelo
