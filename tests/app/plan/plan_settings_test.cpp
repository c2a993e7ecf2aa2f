/*
 * Checks withPlanSetting and readPlanSettings directly on the rows of the settings extra. Writing
 * one assumption is checked against a table of before and after rows, and each result is read back
 * to confirm the round trip. Reading checks that the last duplicate row wins and that unreadable
 * values are reported.
 */
#include "plan_settings.h"

#include <gtest/gtest.h>

namespace aurelo {
namespace {

using Rows = QList<QStringList>;

// Builds a StorageData whose only content is the settings extra holding the given rows.
StorageData withSettingsRows(const Rows& rows)
{
    StorageData data;
    data.extras[QStringLiteral("settings")].otherRows = rows;
    return data;
}

Rows settingsRows(const StorageData& data)
{
    // value() returns an empty extra when the key is missing, so this yields no rows instead of
    // failing.
    return data.extras.value(QStringLiteral("settings")).otherRows;
}

TEST(PlanSettings, ChangingOneAssumptionLeavesEveryOtherRowAndCell)
{
    const QStringList theme{QStringLiteral("theme"), QStringLiteral("dark")};
    const struct {
        const char* name;
        Rows before;
        std::optional<double> value;
        Rows after;
    } cases[] = {
        {"new row at the end",
         {theme},
         6.5,
         {theme, {QStringLiteral("planReturnPct"), QStringLiteral("6.5")}}},
        {"in place, the person's cell kept",
         {{QStringLiteral("planReturnPct"), QStringLiteral("5"), QStringLiteral("mine")}, theme},
         7,
         {{QStringLiteral("planReturnPct"), QStringLiteral("7.0"), QStringLiteral("mine")}, theme}},
        {"repeated rows become one",
         {{QStringLiteral("planReturnPct"), QStringLiteral("1")},
          theme,
          {QStringLiteral("planReturnPct"), QStringLiteral("2")}},
         3,
         {{QStringLiteral("planReturnPct"), QStringLiteral("3.0")}, theme}},
        {"a row of the key alone",
         {{QStringLiteral("planReturnPct")}},
         -2,
         {{QStringLiteral("planReturnPct"), QStringLiteral("-2.0")}}},
        {"cleared", {{QStringLiteral("planReturnPct"), QStringLiteral("5")}, theme}, std::nullopt, {theme}},
        {"an unreadable other assumption stays",
         {{QStringLiteral("planInflationPct"), QStringLiteral("lots")}},
         4,
         {{QStringLiteral("planInflationPct"), QStringLiteral("lots")},
          {QStringLiteral("planReturnPct"), QStringLiteral("4.0")}}},
    };
    for (const auto& c : cases) {
        const StorageData changed = withPlanSetting(withSettingsRows(c.before), kPlanReturnKey, c.value);
        EXPECT_EQ(settingsRows(changed), c.after) << c.name;
        // Reading back the changed data must give the value just written, or nothing for the
        // cleared case.
        EXPECT_EQ(readPlanSettings(changed).returnPct, c.value) << c.name;
    }
    // Nothing left to keep: the settings file has no extras at all, as before any was set.
    EXPECT_FALSE(withPlanSetting(StorageData(), kPlanSavingKey, std::nullopt)
                     .extras.contains(QStringLiteral("settings")));
}

TEST(PlanSettings, ReadingTakesTheLastRowAndNamesAValueThatIsNoNumber)
{
    QStringList problems;
    const PlanSettings plan =
        readPlanSettings(withSettingsRows({
                             {QStringLiteral("planReturnPct"), QStringLiteral("4")},
                             {QStringLiteral("planReturnPct"), QStringLiteral(" 6.5 ")},
                             {QStringLiteral("planInflationPct"), QStringLiteral("lots")},
                             {QStringLiteral("planWithdrawalPct"), QString()},
                             {QStringLiteral("planMonthlySaving"), QStringLiteral("-1200")},
                             {},
                         }),
                         &problems);
    // The second planReturnPct row wins, and its surrounding spaces are trimmed before parsing.
    EXPECT_EQ(plan.returnPct, 6.5);
    EXPECT_EQ(plan.inflationPct, std::nullopt);
    // An empty value reads as unset without adding a problem, unlike "lots".
    EXPECT_EQ(plan.withdrawalPct, std::nullopt);
    EXPECT_EQ(plan.monthlySaving, -1200);
    // The empty row at the end is skipped silently, so "lots" is the only problem reported.
    EXPECT_EQ(problems, QStringList{QStringLiteral("settings file, row \u201cplanInflationPct\u201d, value "
                                                   "\u201clots\u201d: not a number; the default is used")});
}

} // namespace
} // namespace aurelo
