#include "dashboard_fixtures.h"
#include "goals_summary_model.h"
#include "hidden_amounts.h"
#include "plan_figures.h"

#include <cmath>
#include <functional>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

Goal goal(qint64 id, const QString& name, double target, double current,
          std::optional<QString> deadline = std::nullopt)
{
    return {id, name, target, current, deadline, std::nullopt, 0xFF7E57C2};
}

} // namespace

TEST_F(DashboardTest, GoalsSummaryCoversOnlyActiveGoals)
{
    GoalsSummaryModel model;
    model.setState(&state);
    EXPECT_TRUE(model.isEmpty());

    state.addGoal(goal(1, QStringLiteral("Done"), 100, 100));
    state.addGoal(goal(2, QStringLiteral("Broken"), std::nan(""), 0));
    EXPECT_TRUE(model.isEmpty()) << "reached goals and goals without a number are not active";
    EXPECT_EQ(GoalsSummaryModel::kEmptyText, QStringLiteral("No active goals"));

    state.addGoal(goal(3, QStringLiteral("Car"), 1000, 500));
    state.addGoal(goal(4, QStringLiteral("House"), 3000, 1500));
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.overallText(), QStringLiteral("50% overall"));
    EXPECT_EQ(model.sumsText(), QStringLiteral("₹2K / ₹4K"));
    EXPECT_DOUBLE_EQ(model.overallProgress(), 0.5);

    const QVariantMap row = model.rows()[0].toMap();
    EXPECT_EQ(row[QStringLiteral("key")].toString(), QStringLiteral("goal_row_3"));
    EXPECT_EQ(row[QStringLiteral("percentText")].toString(), QStringLiteral("50%"));
    EXPECT_EQ(row[QStringLiteral("amountsText")].toString(), QStringLiteral("₹500 / ₹1K"));
    EXPECT_TRUE(row[QStringLiteral("timeLeft")].toString().isEmpty());
}

TEST_F(DashboardTest, GoalRowsUseTheMonthsLinkedEntries)
{
    state.addGoal(goal(1, QStringLiteral("Car"), 1000, 10));
    state.addNwItem(
        asset(QStringLiteral("Bank"), 996, QStringLiteral("2026-04"), false, QStringLiteral(" car ")));
    GoalsSummaryModel model;
    model.setState(&state);
    const QVariantMap row = model.rows()[0].toMap();
    EXPECT_EQ(row[QStringLiteral("percentText")].toString(), QStringLiteral("100%")) << "99.6 rounds up";
    EXPECT_EQ(row[QStringLiteral("timeLeftColor")].toString(), argbName(kGreen));

    const QVariantMap sheet = model.linkedAssets(1);
    EXPECT_EQ(sheet[QStringLiteral("title")].toString(), QStringLiteral("Car"));
    EXPECT_EQ(sheet[QStringLiteral("items")].toList().size(), 1);
    EXPECT_EQ(sheet[QStringLiteral("items")].toList()[0].toMap()[QStringLiteral("amountText")].toString(),
              QStringLiteral("₹996"));

    state.setMonthIdx(1);
    const QVariantMap empty = model.linkedAssets(1);
    EXPECT_TRUE(empty[QStringLiteral("isEmpty")].toBool());
    EXPECT_EQ(empty[QStringLiteral("emptyText")].toString(),
              QStringLiteral("No assets linked to this goal yet"));
}

TEST(GoalsSummary, TimeLeft)
{
    const QDateTime now(QDate(2026, 4, 15), QTime(10, 0));
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"2026-04", "Overdue"},       {"2026-05", "1m left"},  {"2026-5", "1m left"},
        {"2025-12", "Overdue"},       {"2027-04", "12m left"}, {"2026-13", "9m left"},
        {"2026-0", "Overdue"},        {"2026", std::nullopt},  {"2026-May", std::nullopt},
        {"2026-05-01", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [deadline, expected] : cases) {
        const auto left = timeLeft(QString::fromLatin1(deadline), now);
        if (expected)
            EXPECT_EQ(left, QString::fromLatin1(*expected)) << deadline;
        else
            EXPECT_FALSE(left.has_value()) << deadline;
    }
    // Next month is one month away while 15 whole days remain, overdue from then on.
    EXPECT_EQ(timeLeft(QStringLiteral("2026-05"), QDateTime(QDate(2026, 4, 16), QTime(0, 0))),
              QStringLiteral("1m left"));
    EXPECT_EQ(timeLeft(QStringLiteral("2026-05"), QDateTime(QDate(2026, 4, 16), QTime(0, 1))),
              QStringLiteral("Overdue"));
}

TEST(GoalsSummary, RatioIsClamped)
{
    EXPECT_EQ(goalRatio(goal(1, QStringLiteral("a"), 100, -20)), 0);
    EXPECT_EQ(goalRatio(goal(1, QStringLiteral("a"), 0, -20)), 0);
    EXPECT_EQ(goalRatio(goal(1, QStringLiteral("a"), 100, 250)), 1);
    EXPECT_EQ(percentOf(0.125), 13);
}

TEST_F(DashboardTest, GoalTrackTextsAreWorkedOutAgainOnlyWhenWhatTheyReadChanges)
{
    state.addGoal(goal(1, QStringLiteral("Car"), 1000, 0, QStringLiteral("2026-12")));
    state.addNwItem(
        asset(QStringLiteral("Bank"), 100, QStringLiteral("2026-02"), false, QStringLiteral("Car")));
    state.addNwItem(
        asset(QStringLiteral("Bank"), 200, QStringLiteral("2026-03"), false, QStringLiteral("Car")));
    QString today = QStringLiteral("2026-04");
    GoalTrackTexts texts;
    const auto update = [&] { return texts.update(state.nwItems(), state.goals(), today); };
    const QHash<qint64, QString> first = update();
    ASSERT_FALSE(first.value(1).isEmpty());

    state.addExpItem(expense(QStringLiteral("Rent"), 500));
    state.addIncItem(income(QStringLiteral("Salary"), 900));
    state.setMonthIdx(2);
    EXPECT_EQ(update(), first) << "income, expenses and the shown month are not read";
    EXPECT_EQ(texts.computed(), 1);

    // Each of these changes what the lines read: worked out afresh, as from nothing.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a linked entry added",
         [&] {
             state.addNwItem(
                 asset(QStringLiteral("Bank"), 400, QStringLiteral("2026-04"), false, QStringLiteral("Car")));
         }},
        {"a linked entry edited",
         [&] {
             NetWorthItem item = state.nwItems().last();
             item.amount = 250;
             state.updateNwItem(item);
         }},
        {"a linked entry deleted", [&] { state.deleteNwItem(state.nwItems().last().id); }},
        {"the goal's deadline moved",
         [&] {
             Goal moved = state.goals().first();
             moved.deadline = QStringLiteral("2026-06");
             state.updateGoal(moved);
         }},
        {"undone", [&] { state.undo(); }},
        {"another today", [&] { today = QStringLiteral("2026-05"); }},
        {"another currency", [&] { setActiveCurrency(QStringLiteral("USD")); }},
        {"amounts hidden", [&] { setAmountsHidden(true); }},
        {"amounts shown", [&] { setAmountsHidden(false); }},
    };
    int computed = 1;
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(update(), goalTrackTexts(state.nwItems(), state.goals(), today)) << what;
        EXPECT_EQ(texts.computed(), ++computed) << what;
    }
}
