#include "dashboard_fixtures.h"
#include "ef_card_model.h"

using namespace aurelo;
using namespace aurelo::testing;

namespace {

class EfCardTest : public DashboardTest {
protected:
    void SetUp() override
    {
        DashboardTest::SetUp();
        model.setState(&state);
    }

    void fund(double amount)
    {
        state.addNwItem(asset(QStringLiteral("Bank"), amount, QStringLiteral("2026-04"), true));
    }

    EfCardModel model;
};

} // namespace

TEST_F(EfCardTest, NoRecentExpensesIsGreyWithoutProgress)
{
    fund(5000);
    state.addExpItem(expense(QStringLiteral("Rent"), 900, QStringLiteral("2026-01"))); // four months back
    EXPECT_EQ(model.figures().average, 0);
    EXPECT_EQ(model.statusColor(), argbName(kGrey));
    EXPECT_FALSE(model.showsProgress());
    EXPECT_EQ(model.fundTotalText(), QStringLiteral("₹5K"));
    EXPECT_EQ(model.sourcesText(), QStringLiteral("₹5K marked in net worth · ₹0 logged"));
}

TEST_F(EfCardTest, FundTotalZeroShowsADash)
{
    state.addExpItem(expense(QStringLiteral("Rent"), 900));
    state.addNwItem(asset(QStringLiteral("Bank"), 5000)); // not counted toward the fund
    EXPECT_TRUE(model.fundTotalMuted());
    EXPECT_EQ(model.fundTotalText(), QStringLiteral("—"));
    EXPECT_EQ(model.statusColor(), argbName(kGrey));
    const QVariantMap sheet = model.linkedAssets();
    EXPECT_EQ(sheet[QStringLiteral("title")].toString(), QStringLiteral("Emergency Fund Assets"));
    EXPECT_EQ(sheet[QStringLiteral("emptyText")].toString(), QStringLiteral("No assets linked yet"));
}

TEST_F(EfCardTest, AverageSkipsMonthsWithoutExpensesAndStatusFollowsProgress)
{
    state.setEfTargetMonths(6);
    state.addExpItems({expense(QStringLiteral("Rent"), 600, QStringLiteral("2026-03")),
                       expense(QStringLiteral("Food"), 400, QStringLiteral("2026-03"))});
    EXPECT_EQ(model.figures().average, 1000);
    EXPECT_EQ(model.figures().targetAmount, 6000);

    struct Case {
        double fund;
        Argb color;
        int percent;
        const char* text;
    };
    const Case cases[] = {
        {1000, kRed, 17, "₹5K left for 6m target"},
        {3600, kOrange, 60, "₹2.4K left for 6m target"},
        {6000, kGreen, 100, "Target reached"},
        {11000, kGreen, 100, "Target reached"},
    };
    for (const Case& c : cases) {
        for (const NetWorthItem& item : state.curNwItems())
            state.deleteNwItem(item.id);
        fund(c.fund);
        EXPECT_EQ(model.statusColor(), argbName(c.color)) << c.fund;
        EXPECT_EQ(model.percentText(), QStringLiteral("%1%").arg(c.percent));
        EXPECT_EQ(model.progressText(), QString::fromUtf8(c.text));
        EXPECT_TRUE(model.showsProgress());
    }
    EXPECT_EQ(model.figures().progress, 1);
}

TEST_F(EfCardTest, RecentMonthsAreTodaysWhateverMonthIsSelected)
{
    state.addExpItem(expense(QStringLiteral("Rent"), 1000, QStringLiteral("2026-04")));
    state.addNwItem(asset(QStringLiteral("Bank"), 3000, QStringLiteral("2025-12"), true));
    state.setMonthIdx(4); // 2025-12
    EXPECT_EQ(model.figures().average, 1000);
    EXPECT_EQ(model.figures().fundTotal, 3000);
    EXPECT_EQ(model.percentText(), QStringLiteral("50%"));
    EXPECT_EQ(model.pillColor(), QStringLiteral("#1aef5350"));
}

TEST_F(EfCardTest, ZeroTargetMonthsIsRedWithoutBar)
{
    state.setEfTargetMonths(0);
    state.addExpItem(expense(QStringLiteral("Rent"), 1000));
    fund(500);
    EXPECT_EQ(model.statusColor(), argbName(kRed));
    EXPECT_FALSE(model.showsProgress());
}
