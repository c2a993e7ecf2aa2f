#include "dashboard_fixtures.h"
#include "goal_card.h"
#include "goals_page.h"

#include <QSignalSpy>

#include "goal_editor.h"
#include "goal_records.h"

#include <cmath>
#include <limits>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

Goal goal(qint64 id, double target, double current, std::optional<QString> deadline = std::nullopt)
{
    return {id, QStringLiteral("G%1").arg(id), target, current, deadline, std::nullopt, 0xFF26A69A};
}

QList<qint64> idsOf(const QVariantList& cards)
{
    QList<qint64> ids;
    for (const QVariant& card : cards)
        ids.append(card.toMap()[QStringLiteral("id")].toLongLong());
    return ids;
}

class GoalsPageTest : public DashboardTest {
protected:
    void SetUp() override
    {
        DashboardTest::SetUp();
        page.setState(&state);
    }

    GoalsPage page;
};

} // namespace

TEST_F(GoalsPageTest, NoGoalsShowZeroEverywhere)
{
    EXPECT_FALSE(page.hasGoals());
    EXPECT_EQ(page.overallPercentText(), QStringLiteral("0%"));
    EXPECT_EQ(page.sumsText(), formatAmount(0) + QStringLiteral(" / ") + formatAmount(0));
    EXPECT_EQ(page.overallProgress(), 0);
    EXPECT_EQ(page.goalCount(), 0);
    EXPECT_EQ(page.emptyText(), QStringLiteral("No goals yet. Add your first goal!"));
}

TEST_F(GoalsPageTest, TotalsSplitAndCardsOfTwoGoals)
{
    state.addGoal(goal(1, 100, 150));
    state.addGoal(goal(2, 300, 0));
    EXPECT_EQ(page.overallPercentText(), QStringLiteral("38%"));
    EXPECT_EQ(page.sumsText(), formatAmount(150) + QStringLiteral(" / ") + formatAmount(400));
    EXPECT_EQ(idsOf(page.activeCards()), QList<qint64>{2});
    EXPECT_EQ(idsOf(page.completedCards()), QList<qint64>{1});
    EXPECT_EQ(page.completedHeading(), QStringLiteral("Completed · 1"));
    EXPECT_EQ(page.emptyText(), QString());

    const QVariantMap done = page.completedCards()[0].toMap();
    EXPECT_EQ(done[QStringLiteral("percentText")], QStringLiteral("100%"));
    EXPECT_EQ(done[QStringLiteral("remainingText")], QStringLiteral("🎉 Goal reached!"));
    const QVariantMap open = page.activeCards()[0].toMap();
    EXPECT_EQ(open[QStringLiteral("percentText")], QStringLiteral("0%"));
    EXPECT_EQ(open[QStringLiteral("remainingText")], formatAmount(300) + QStringLiteral(" to go"));
}

TEST_F(GoalsPageTest, OverallPercentIsNotCappedButTheBarIs)
{
    state.addGoal(goal(1, 100, 150));
    state.addGoal(goal(2, 100, 150));
    EXPECT_EQ(page.overallPercentText(), QStringLiteral("150%"));
    EXPECT_EQ(page.overallProgress(), 1.0);
    EXPECT_TRUE(page.activeCards().isEmpty());
    EXPECT_EQ(page.emptyText(), QStringLiteral("No active goals"));
    EXPECT_EQ(page.completedHeading(), QStringLiteral("Completed · 2"));
}

TEST_F(GoalsPageTest, LinkedEntriesOfTheSelectedMonthDriveTheCard)
{
    state.addGoal(goal(1, 1000, 0));
    state.addNwItem(
        asset(QStringLiteral("Stocks"), 400, QStringLiteral("2026-04"), false, QStringLiteral(" g1 ")));
    state.addNwItem(
        asset(QStringLiteral("Cash"), 100, QStringLiteral("2026-04"), false, QStringLiteral("G1")));
    const QVariantMap card = page.activeCards()[0].toMap();
    EXPECT_TRUE(card[QStringLiteral("linked")].toBool());
    EXPECT_EQ(card[QStringLiteral("linkedCount")], 2);
    EXPECT_EQ(card[QStringLiteral("current")], 500.0);
    EXPECT_EQ(card[QStringLiteral("percentText")], QStringLiteral("50%"));
    state.setMonthIdx(1);
    EXPECT_FALSE(page.activeCards()[0].toMap()[QStringLiteral("linked")].toBool());
}

TEST_F(GoalsPageTest, DeleteRemovesTheGoalAndItsLinksAtOnce)
{
    state.addGoal(goal(1, 1000, 0));
    state.addNwItem(
        asset(QStringLiteral("Stocks"), 400, QStringLiteral("2026-04"), false, QStringLiteral("G1")));
    page.deleteGoal(1);
    EXPECT_FALSE(page.hasGoals());
    EXPECT_FALSE(state.nwItems()[0].goal.has_value());
}

TEST_F(GoalsPageTest, DeleteAsksFirstAndTheQuestionFollowsItsGoal)
{
    state.addGoal(goal(1, 1000, 0));
    state.addGoal(goal(2, 500, 0));
    QSignalSpy flags(&page, &GoalsPage::flagsChanged);
    page.askDelete(1);
    EXPECT_TRUE(page.isConfirming(1));
    EXPECT_EQ(page.confirming(), (QVariantMap{{GoalsPage::keyOf(1), true}}));
    EXPECT_EQ(state.goals().size(), 2) << "asking deletes nothing";
    page.cancelDelete(1);
    EXPECT_FALSE(page.isConfirming(1));
    EXPECT_EQ(state.goals().size(), 2);

    page.askDelete(1);
    page.askDelete(2);
    page.deleteGoal(1);
    EXPECT_EQ(state.goals().size(), 1);
    EXPECT_EQ(page.confirming(), (QVariantMap{{GoalsPage::keyOf(2), true}})) << "the other card still asks";
    state.deleteGoal(2);
    EXPECT_TRUE(page.confirming().isEmpty()) << "a question about a goal that is gone goes with it";
    state.undo();
    EXPECT_FALSE(page.isConfirming(2)) << "an undone delete brings the goal back without its question";
    EXPECT_EQ(flags.size(), 6);
}

TEST_F(GoalsPageTest, EditorResultsReachTheStore)
{
    Goal g = goal(9, 500, 0);
    page.addGoal(goalToVariant(g));
    ASSERT_EQ(state.goals().size(), 1);
    EXPECT_EQ(state.goals()[0], g);
    g.name = QStringLiteral("Bike");
    page.updateGoal(goalToVariant(g));
    EXPECT_EQ(state.goals()[0].name, QStringLiteral("Bike"));
}

TEST(GoalCard, ProgressIsDefinedForEveryQuotient)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QList<std::tuple<double, double, double>> cases{{100, 50, 0.5}, {100, 150, 1}, {100, -5, 0},
                                                          {0, 0, 1},      {0, 10, 1},    {0, -10, 0},
                                                          {-100, 50, 0},  {100, nan, 1}};
    for (const auto& [target, current, progress] : cases)
        EXPECT_EQ(cardProgress(goal(1, target, current)), progress) << target << " " << current;
}

TEST(GoalCard, NearlyReachedShowsAHundredPercentButStaysActive)
{
    const Goal g = goal(1, 1000, 996);
    const QVariantMap card = goalCardToVariant(g, 0, QDateTime(QDate(2026, 4, 15), QTime(10, 0)));
    EXPECT_EQ(card[QStringLiteral("percentText")], QStringLiteral("100%"));
    EXPECT_EQ(card[QStringLiteral("deadlineColor")], argbName(kGreen));
    EXPECT_EQ(card[QStringLiteral("remainingText")], formatAmount(4) + QStringLiteral(" to go"));
    EXPECT_FALSE(isCompletedGoal(g));
    EXPECT_EQ(goalCardToVariant(goal(1, 1000, 994), 0, {})[QStringLiteral("deadlineColor")], argbName(kGrey));
    EXPECT_EQ(cardPercent(0.005), 1); // halves away from zero
}

TEST(GoalCard, DeadlineLabelCountsWholeDaysToTheFirstOfTheMonth)
{
    const auto at = [](int month, int day, int hour = 12) {
        return QDateTime(QDate(2026, month, day), QTime(hour, 0));
    };
    const auto label = [](const char* deadline, const QDateTime& now) {
        return deadlineLabel(QString::fromLatin1(deadline), now);
    };
    EXPECT_EQ(label("2027-01", at(12, 14)), QStringLiteral("1m left"));    // 17 days
    EXPECT_EQ(label("2027-01", at(12, 18)), QStringLiteral("Overdue"));    // 13 days
    EXPECT_EQ(label("2027-01", at(12, 17, 0)), QStringLiteral("1m left")); // exactly 15 days
    EXPECT_EQ(label("2026-12", at(12, 16)), QStringLiteral("Overdue"));
    EXPECT_EQ(label("2027-03", at(12, 16)), QStringLiteral("2m left")); // 74 days
    EXPECT_EQ(label("2026-13", at(12, 16)), QStringLiteral("1m left")); // month 13 is next January
    EXPECT_EQ(label("2027-00", at(10, 1)), QStringLiteral("2m left"));  // month 0 is December before
    for (const char* none : {"2027", "2027-01-05", "2027-ab", "", "-"})
        EXPECT_FALSE(label(none, at(12, 16)).has_value()) << none;
    EXPECT_FALSE(deadlineLabel(std::nullopt, at(12, 16)).has_value());
}
