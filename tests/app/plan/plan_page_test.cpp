/*
 * Exercises PlanPage bound to the fixture's `state`, checking how typed assumptions travel. A
 * field's text is parsed by setAssumption, stored as a settings row through the state, and read
 * back with readPlanSettings, with an undo step for each real change. Refused or unchanged input
 * leaves the settings and the undo history alone. The chart test seeds net worth and settings,
 * then checks the joined history and projection series, the switch between real and nominal money,
 * and the first milestone. Stored values out of range fall back to defaults and are reported with
 * their settings row.
 */
#include "plan_page.h"
#include "plan_settings.h"

#include "dashboard_fixtures.h"

#include <cmath>

namespace aurelo {
namespace {

using testing::DashboardTest;

class PlanPageTest : public DashboardTest {};

TEST_F(PlanPageTest, AnAssumptionIsStoredAsASettingAndTakenBackByUndo)
{
    PlanPage page;
    page.setState(&state);
    // With no setting stored, the return field shows the default of 5.
    EXPECT_EQ(page.returnText(), QStringLiteral("5"));

    // The surrounding spaces and the trailing percent sign are accepted, so only the number 7.5 is
    // stored.
    EXPECT_TRUE(page.setAssumption(QStringLiteral("return"), QStringLiteral(" 7.5 %")));
    EXPECT_EQ(readPlanSettings(state.snapshot()).returnPct, 7.5);
    EXPECT_EQ(page.returnText(), QStringLiteral("7.5"));
    EXPECT_EQ(state.undoText(), QStringLiteral("Undo: change the plan's assumptions"));

    state.undo();
    // Undo removes the row entirely rather than writing the old value back, so the field falls
    // back to the default text.
    EXPECT_EQ(readPlanSettings(state.snapshot()).returnPct, std::nullopt);
    EXPECT_EQ(page.returnText(), QStringLiteral("5"));
    state.redo();
    EXPECT_EQ(page.assumptions().returnPct, 7.5);

    // Cleared, it goes back to the default and the settings row goes.
    EXPECT_TRUE(page.setAssumption(QStringLiteral("return"), QString()));
    EXPECT_EQ(readPlanSettings(state.snapshot()).returnPct, std::nullopt);
}

TEST_F(PlanPageTest, RefusedValuesKeepTheStoredOneAndSayWhy)
{
    PlanPage page;
    page.setState(&state);
    // Each case pairs a key and its raw text with the error the page must keep for that key.
    const struct {
        const char* key;
        const char* text;
        QString error;
    } cases[] = {
        {"return", "-100", QStringLiteral("Expected return must be above \u2212100 % and at most 100 %")},
        {"return", "101", QStringLiteral("Expected return must be above \u2212100 % and at most 100 %")},
        {"inflation", "lots", QStringLiteral("Inflation must be a number")},
        {"withdrawal", "0", QStringLiteral("Withdrawal rate must be above 0 % and at most 100 %")},
        {"saving", "1e400", QStringLiteral("Monthly saving must be a number")},
        {"saving", "2e15", QStringLiteral("Monthly saving is too large")},
    };
    for (const auto& c : cases) {
        const QString key = QString::fromUtf8(c.key);
        EXPECT_FALSE(page.setAssumption(key, QString::fromUtf8(c.text))) << c.text;
        EXPECT_EQ(page.errors().value(key).toString(), c.error) << c.text;
    }
    // After all six refusals the stored settings still equal the defaults, and no undo step was
    // pushed.
    EXPECT_EQ(readPlanSettings(state.snapshot()), PlanSettings());
    EXPECT_FALSE(state.canUndo());

    // A value that stands clears the field's error.
    EXPECT_TRUE(page.setAssumption(QStringLiteral("saving"), QStringLiteral("-2500")));
    EXPECT_FALSE(page.errors().contains(QStringLiteral("saving")));
    EXPECT_EQ(readPlanSettings(state.snapshot()).monthlySaving, -2500);
    EXPECT_TRUE(page.savingTyped());
}

// Leaving the saving field as it came (the records' average) must not turn the
// average into a typed amount that stops following the records.
TEST_F(PlanPageTest, LeavingAFieldUnchangedStoresNothing)
{
    state.addIncItems({testing::income(QStringLiteral("Salary"), 1234.5, QStringLiteral("2026-03"))});
    PlanPage page;
    page.setState(&state);
    const QString undoBefore = state.undoText();
    // The saving field starts from the records' average, which is the single 1234.5 income here.
    EXPECT_EQ(page.savingText(), QStringLiteral("1234.5"));
    // Return 5 equals the default, so it is not written either.
    EXPECT_TRUE(page.setAssumption(QStringLiteral("return"), QStringLiteral("5")));
    // Spaces are trimmed before comparing with the shown text, so this counts as unchanged.
    EXPECT_TRUE(page.setAssumption(QStringLiteral("saving"), QStringLiteral(" 1234.5 ")));
    EXPECT_FALSE(page.savingTyped());
    EXPECT_EQ(readPlanSettings(state.snapshot()), PlanSettings());
    // An unchanged undo text shows that neither call pushed an undo step.
    EXPECT_EQ(state.undoText(), undoBefore);
}

TEST_F(PlanPageTest, ChartJoinsTheTrendToTheProjectionInTheChosenMoney)
{
    // Net worth 1000 in 2026-02 and 2000 in 2026-03 (today is 2026-04); saving 100 typed.
    state.addNwItem(testing::asset(QStringLiteral("Cash"), 1000, QStringLiteral("2026-02")));
    state.addNwItem(testing::asset(QStringLiteral("Cash"), 2000, QStringLiteral("2026-03")));
    // The three settings are chained into one StorageData, so replaceData applies them in a single
    // step.
    StorageData data = withPlanSetting(state.snapshot(), kPlanReturnKey, 0);
    data = withPlanSetting(data, kPlanInflationKey, 10);
    state.replaceData(withPlanSetting(data, kPlanSavingKey, 100), QStringLiteral("plan"));
    PlanPage page;
    page.setState(&state);
    ASSERT_TRUE(page.hasProjection());
    const PlanChart& chart = page.chart();
    // 2026-02, the start 2026-03, then 360 projected months
    ASSERT_EQ(chart.months.size(), 2 + kProjectionMonths);
    // The projection starts at index 1, 2026-03, the last month with a net worth entry.
    EXPECT_EQ(chart.startIndex, 1);
    EXPECT_EQ(chart.history[0], 1000);
    EXPECT_EQ(chart.history[1], 2000);
    // History stops at the start month and projection begins there, with NaN filling the other
    // side, so the two lines meet at one point.
    EXPECT_TRUE(std::isnan(chart.history[2]));
    EXPECT_TRUE(std::isnan(chart.projection[0]));
    // return 0: 2000 + 12 × 100 = 3200 nominal, ÷ 1.1 in today's money
    EXPECT_NEAR(chart.projection[1 + 12], 3200 / 1.1, 1e-6);
    // Switching to nominal money drops the inflation discount, so the same month now reads 3200.
    page.setReal(false);
    EXPECT_NEAR(page.chart().projection[1 + 12], 3200, 1e-9);
    // The y range always takes in zero and the top of the high band.
    EXPECT_LE(page.chart().minY, 0);
    EXPECT_GE(page.chart().maxY, page.chart().high.last());
    // The first milestone is twelve months after the 2026-03 start, and its value is the nominal
    // 3200 shown in rupees.
    const QVariantMap year = page.milestones().first().toMap();
    EXPECT_EQ(year.value(QStringLiteral("month")).toString(), QStringLiteral("Mar 2027"));
    EXPECT_EQ(year.value(QStringLiteral("value")).toString(), QStringLiteral("\u20b93.2K"));
}

TEST_F(PlanPageTest, StoredValuesOutOfRangeAreNamedWithTheirRow)
{
    // 250 % return and −1 % withdrawal are both outside the accepted ranges.
    state.replaceData(
        withPlanSetting(withPlanSetting(state.snapshot(), kPlanReturnKey, 250), kPlanWithdrawalKey, -1),
        QStringLiteral("plan"));
    PlanPage page;
    page.setState(&state);
    // Out-of-range stored values are ignored, and the defaults are used instead.
    EXPECT_EQ(page.assumptions().returnPct, kDefaultReturnPct);
    EXPECT_EQ(page.assumptions().withdrawalPct, kDefaultWithdrawalPct);
    // One problem per bad row, in the order return then withdrawal, each naming the settings row
    // it came from.
    ASSERT_EQ(page.problems().size(), 2);
    EXPECT_TRUE(
        page.problems()[0].startsWith(QStringLiteral("settings file, row \u201cplanReturnPct\u201d")));
    EXPECT_TRUE(
        page.problems()[1].startsWith(QStringLiteral("settings file, row \u201cplanWithdrawalPct\u201d")));
}

} // namespace
} // namespace aurelo
