#include "allocation_editor.h"
#include "dashboard_breakdown_card.h"
#include "dashboard_figures.h"
#include "dashboard_fixtures.h"
#include "dashboard_model.h"
#include "hidden_amounts.h"
#include "privacy.h"

#include <QSignalSpy>

#include <cmath>
#include <functional>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

QStringList labelsOf(const QList<DonutChartData>& groups)
{
    QStringList labels;
    for (const DonutChartData& g : groups)
        labels.append(g.label);
    return labels;
}

} // namespace

TEST_F(DashboardTest, MonthFiguresCountOnlyAssetsAndLiabilitiesOfTheSelectedMonth)
{
    NetWorthItem other = asset(QStringLiteral("Misc"), 999);
    other.type = QStringLiteral("Other");
    state.addNwItems({asset(QStringLiteral("Bank"), 1000), liability(QStringLiteral("Loan"), 1500), other,
                      asset(QStringLiteral("Bank"), 7777, QStringLiteral("2026-03"))});
    state.addIncItems({income(QStringLiteral("Salary"), 800), income(QStringLiteral("Rent"), 200)});
    state.addExpItems({expense(QStringLiteral("Food"), 300)});

    DashboardModel model;
    model.setState(&state);
    const MonthFigures& f = model.figures();
    EXPECT_EQ(f.assets, 1000);
    EXPECT_EQ(f.liabilities, 1500);
    EXPECT_EQ(f.netWorth, -500);
    EXPECT_EQ(f.savings, 700);
    EXPECT_EQ(model.netWorthColor(), argbName(kRed));
    EXPECT_EQ(model.savingsColor(), argbName(kGreen));
    EXPECT_EQ(model.assetsText(), QStringLiteral("₹1K"));
    EXPECT_EQ(model.liabilitiesText(), QStringLiteral("₹1.5K"));
    EXPECT_EQ(labelsOf(model.groups().assets), QStringList{QStringLiteral("Bank")});

    state.setMonthIdx(1);
    EXPECT_EQ(model.figures().assets, 7777);
    EXPECT_EQ(model.figures().savings, 0);
}

TEST_F(DashboardTest, EmptyMonthIsZeroAndGreen)
{
    DashboardModel model;
    model.setState(&state);
    EXPECT_EQ(model.netWorthText(), QStringLiteral("₹0"));
    EXPECT_EQ(model.netWorthColor(), argbName(kGreen));
    EXPECT_EQ(model.savingsColor(), argbName(kGreen));
    EXPECT_TRUE(model.assetGroups().isEmpty());
    EXPECT_EQ(model.trendLabels().size(), 12);
    EXPECT_EQ(model.trends().netWorth.values.size(), 12);
}

TEST(GroupByKey, RanksByTotalAndKeepsFirstMetOrderForTies)
{
    const QList<ExpenseItem> items{expense(QStringLiteral("Rent"), 100), expense(QStringLiteral("Food"), 60),
                                   expense(QStringLiteral("Fuel"), 40),  expense(QStringLiteral("Food"), 40),
                                   expense(QStringLiteral("Gym"), 100),  expense(QStringLiteral("Fuel"), 60)};
    const auto groups = categoryGroups({}, {}, items).expenses;
    // Rent, Food, Fuel and Gym all total 100: they keep the order they were first met in.
    EXPECT_EQ(labelsOf(groups), (QStringList{QStringLiteral("Rent"), QStringLiteral("Food"),
                                             QStringLiteral("Fuel"), QStringLiteral("Gym")}));
    EXPECT_EQ(groups[0].color, 0xFF26C6DA) << "the largest expense is cyan";

    const auto ranked =
        categoryGroups({}, {}, {expense(QStringLiteral("a"), 1), expense(QStringLiteral("b"), 5)});
    EXPECT_EQ(labelsOf(ranked.expenses), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(ranked.expenses[0].value, 5);
}

TEST(GroupByKey, PaletteOffsetsAndWrapAround)
{
    QList<NetWorthItem> nw;
    for (int i = 0; i < 13; ++i)
        nw.append(asset(QStringLiteral("A%1").arg(i), 100 - i));
    nw.append(liability(QStringLiteral("Loan"), 5));
    const auto groups = categoryGroups(nw, {income(QStringLiteral("Salary"), 1)}, {});
    ASSERT_EQ(groups.assets.size(), 13);
    EXPECT_EQ(groups.assets[0].color, 0xFF039BE5);
    EXPECT_EQ(groups.assets[12].color, groups.assets[0].color);
    EXPECT_EQ(groups.assets[11].color, 0xFFEF5350);
    EXPECT_EQ(groups.liabilities[0].color, 0xFFEC407A);
    EXPECT_EQ(groups.income[0].color, 0xFF039BE5);
}

TEST(GroupByKey, TotalsThatAreNotANumberGoLast)
{
    const auto groups =
        categoryGroups({}, {},
                       {expense(QStringLiteral("Broken"), std::nan("")), expense(QStringLiteral("Small"), 1),
                        expense(QStringLiteral("Big"), 9)})
            .expenses;
    EXPECT_EQ(labelsOf(groups),
              (QStringList{QStringLiteral("Big"), QStringLiteral("Small"), QStringLiteral("Broken")}));
}

// The window runs from the earliest month with an entry to today, whatever month is selected.
TEST_F(DashboardTest, TrendWindowEndsTodayWhateverMonthIsSelected)
{
    state.setTweaks(AppTweaks{0xFF123456, QStringLiteral("INR")});
    NetWorthItem other = asset(QStringLiteral("Misc"), 5000, QStringLiteral("2026-02"));
    other.type = QStringLiteral("Other");
    state.addNwItems({asset(QStringLiteral("Bank"), 1000, QStringLiteral("2026-02")),
                      liability(QStringLiteral("Loan"), 300, QStringLiteral("2026-02")), other,
                      asset(QStringLiteral("Bank"), 50, QStringLiteral("2025-04"))});
    state.addIncItems({income(QStringLiteral("Salary"), 10, QStringLiteral("2025-05"))});
    state.addExpItems({expense(QStringLiteral("Food"), 7, QStringLiteral("2026-04")),
                       expense(QStringLiteral("Food"), 3, QStringLiteral("2026-04"))});
    state.setMonthIdx(5);

    DashboardModel model;
    model.setState(&state);
    const QStringList labels = model.trendLabels();
    ASSERT_EQ(labels.size(), 13);
    EXPECT_EQ(labels.first(), QStringLiteral("2025-04"));
    EXPECT_EQ(labels.last(), QStringLiteral("2026-04"));

    const TrendSeries& t = model.trends();
    EXPECT_EQ(t.netWorth.name, QStringLiteral("Net Worth"));
    EXPECT_EQ(t.netWorth.color, 0xFF123456u);
    EXPECT_EQ(t.netWorth.valueAt(QStringLiteral("2026-02")), 700);
    EXPECT_EQ(t.netWorth.valueAt(QStringLiteral("2025-04")), 50) << "older than the month list";
    EXPECT_EQ(t.income.valueAt(QStringLiteral("2025-05")), 10);
    EXPECT_EQ(t.income.color, 0xFF039BE5u);
    EXPECT_EQ(t.expenses.valueAt(QStringLiteral("2026-04")), 10);
    EXPECT_EQ(t.expenses.color, 0xFFFFA726u);
    for (const QString& month : labels)
        EXPECT_TRUE(t.expenses.values.contains(month)) << month.toStdString();

    const QVariantList pair = model.incomeExpenseSeries();
    ASSERT_EQ(pair.size(), 2);
    EXPECT_EQ(pair[0].toMap()[QStringLiteral("name")].toString(), QStringLiteral("Income"));
    EXPECT_EQ(pair[1].toMap()[QStringLiteral("name")].toString(), QStringLiteral("Expenses"));
}

TEST_F(DashboardTest, GroupsForQmlCarryTheirTextsAndFollowEveryChange)
{
    DashboardModel model;
    model.setState(&state);
    QSignalSpy spy(&model, &DashboardModel::changed);
    state.addExpItems({expense(QStringLiteral("Rent"), 3000), expense(QStringLiteral("Food"), 1000)});
    EXPECT_EQ(spy.count(), 1);

    const QVariantList rows = model.expenseGroups();
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap first = rows[0].toMap();
    EXPECT_EQ(first[QStringLiteral("label")].toString(), QStringLiteral("Rent"));
    EXPECT_EQ(first[QStringLiteral("valueText")].toString(), QStringLiteral("₹3K"));
    EXPECT_EQ(first[QStringLiteral("shareText")].toString(), QStringLiteral("75.0%"));
    EXPECT_EQ(first[QStringLiteral("color")].toString(), QStringLiteral("#ff26c6da"));
    EXPECT_EQ(first[QStringLiteral("highlightColor")].toString(), QStringLiteral("#1426c6da"));
    EXPECT_EQ(model.expensesText(), QStringLiteral("₹4K"));
    EXPECT_EQ(DashboardModel::centerLabel(QStringLiteral("Expense Breakdown")), QStringLiteral("Expense"));
}

TEST(ShareText, ZeroTotalAndNegativeCategoriesShowNoNegativeZero)
{
    EXPECT_EQ(shareText(0, 0), QStringLiteral("0.0%"));
    EXPECT_EQ(shareText(5, -3), QStringLiteral("0.0%"));
    EXPECT_EQ(shareText(1, 3), QStringLiteral("33.3%"));
    EXPECT_EQ(shareText(-1, 5000), QStringLiteral("0.0%"));
    EXPECT_EQ(shareText(-500, 1000), QStringLiteral("-50.0%"));
    EXPECT_EQ(shareText(1, 16), QStringLiteral("6.3%")); // 6.25 is a tie
}

TEST_F(DashboardTest, BreakdownCardsNameTheirKindAndJumpToTheFilteredList)
{
    state.addNwItems({liability(QStringLiteral("Loan"), 900), liability(QStringLiteral("Card"), 100)});
    struct Case {
        const char* kind;
        const char* title;
        const char* empty;
        const char* center;
        const char* page;
    };
    const Case cases[] = {
        {"income", "Income Breakdown", "No data recorded", "Income", "income"},
        {"expense", "Expense Breakdown", "No data recorded", "Expense", "expense"},
        {"liability", "Liability Breakdown", "No liabilities recorded", "Liabilities", "networth"},
    };
    for (const Case& c : cases) {
        BreakdownCardModel card;
        card.setKind(QString::fromLatin1(c.kind));
        card.setState(&state);
        EXPECT_EQ(card.title(), QString::fromLatin1(c.title));
        EXPECT_EQ(card.emptyText(), QString::fromLatin1(c.empty));
        EXPECT_EQ(card.centerLabel(), QString::fromLatin1(c.center));
        card.select(QStringLiteral("Loan"));
        EXPECT_EQ(state.page(), QString::fromLatin1(c.page));
    }
    EXPECT_EQ(state.consumePendingNwFilter().second, QStringLiteral("Liability"));

    BreakdownCardModel liabilities;
    liabilities.setKind(QStringLiteral("liability"));
    liabilities.setState(&state);
    EXPECT_FALSE(liabilities.hasAdd());
    EXPECT_EQ(liabilities.totalText(), QStringLiteral("₹1K"));
    liabilities.setHighlightedIndex(1);
    state.deleteNwItem(state.nwItems().last().id);
    EXPECT_EQ(liabilities.highlightedIndex(), -1) << "a highlight past the end of the list is dropped";
}

// A card notifies when what it shows changes, its texts included (another
// currency, amounts hidden), and stays quiet when a change of the store
// leaves it as it was.
TEST_F(DashboardTest, DashboardCardsNotifyOnlyWhenWhatTheyShowChanges)
{
    state.addNwItems({asset(QStringLiteral("Bank"), 5000), liability(QStringLiteral("Loan"), 900)});
    state.addIncItem(income(QStringLiteral("Salary"), 3000));
    state.addExpItem(expense(QStringLiteral("Rent"), 1000));
    BreakdownCardModel incomeCard;
    BreakdownCardModel expenseCard;
    BreakdownCardModel liabilityCard;
    expenseCard.setKind(QStringLiteral("expense"));
    liabilityCard.setKind(QStringLiteral("liability"));
    AllocationEditor allocation;
    for (StateClient* card :
         std::initializer_list<StateClient*>{&incomeCard, &expenseCard, &liabilityCard, &allocation})
        card->setState(&state);
    QSignalSpy incomeSpy(&incomeCard, &BreakdownCardModel::changed);
    QSignalSpy expenseSpy(&expenseCard, &BreakdownCardModel::changed);
    QSignalSpy liabilitySpy(&liabilityCard, &BreakdownCardModel::changed);
    QSignalSpy allocationSpy(&allocation, &AllocationEditor::changed);
    Privacy privacy(&state);

    struct Case {
        const char* change;
        std::function<void()> apply;
        bool income, expense, liability, allocation;
    };
    const Case cases[] = {
        {"an expense added", [&] { state.addExpItem(expense(QStringLiteral("Food"), 200)); }, false, true,
         false, false},
        {"an expense of another month",
         [&] { state.addExpItem(expense(QStringLiteral("Food"), 200, QStringLiteral("2026-02"))); }, false,
         false, false, false},
        {"an income edited in place", [&] { state.updateIncItem(state.incItems().first()); }, false, false,
         false, false},
        {"another month", [&] { state.setMonthIdx(1); }, true, true, true, true},
        {"back to this month", [&] { state.setMonthIdx(0); }, true, true, true, true},
        {"another currency",
         [&] {
             state.setTweaks(AppTweaks{kDefaultAccentColor, QStringLiteral("USD")});
         },
         true, true, true, true},
        {"amounts hidden", [&] { privacy.setAmountsHidden(true); }, true, true, true, true},
        {"amounts shown", [&] { privacy.setAmountsHidden(false); }, true, true, true, true},
    };
    for (const Case& c : cases) {
        for (QSignalSpy* spy : {&incomeSpy, &expenseSpy, &liabilitySpy, &allocationSpy})
            spy->clear();
        c.apply();
        EXPECT_EQ(!incomeSpy.isEmpty(), c.income) << c.change;
        EXPECT_EQ(!expenseSpy.isEmpty(), c.expense) << c.change;
        EXPECT_EQ(!liabilitySpy.isEmpty(), c.liability) << c.change;
        EXPECT_EQ(!allocationSpy.isEmpty(), c.allocation) << c.change;
        if (QByteArray(c.change) == "amounts hidden") {
            EXPECT_EQ(expenseCard.totalText(), kHiddenAmount);
            EXPECT_EQ(allocation.rows()[0].toMap()[QStringLiteral("valueText")].toString(), kHiddenAmount);
        }
    }
    EXPECT_EQ(expenseCard.totalText(), QStringLiteral("$1.2K"));
}

// Years of entries give years of trend months; texts that are not months, months
// after today and a mistyped year far back do not stretch the chart.
TEST(TrendWindow, ReachesBackToTheEarliestMonthWithAnEntry)
{
    setMonthsTodayForTesting(kTestNow.date());
    struct Case {
        const char* name;
        std::optional<QString> earliest;
        qsizetype size;
        QString first;
    };
    const Case cases[] = {
        {"no entries", std::nullopt, 12, QStringLiteral("2025-05")},
        {"inside the twelve months", QStringLiteral("2025-10"), 12, QStringLiteral("2025-05")},
        {"three years back", QStringLiteral("2023-05"), 36, QStringLiteral("2023-05")},
        {"across a year's end", QStringLiteral("2024-12"), 17, QStringLiteral("2024-12")},
        {"not a month", QStringLiteral("20x3-01"), 12, QStringLiteral("2025-05")},
        {"month 13", QStringLiteral("2020-13"), 12, QStringLiteral("2025-05")},
        {"a mistyped year", QStringLiteral("0026-04"), kTrendHistoryLimit, QStringLiteral("1926-05")},
    };
    for (const Case& c : cases) {
        QStringList window = trendWindow(c.earliest);
        EXPECT_EQ(window.size(), c.size) << c.name;
        EXPECT_EQ(window.first(), c.first) << c.name;
        EXPECT_EQ(window.last(), QStringLiteral("2026-04")) << c.name;
        EXPECT_EQ(window.removeDuplicates(), 0) << c.name;
    }

    const EntryList<ExpenseItem> exp{expense(QStringLiteral("Food"), 1, QStringLiteral("2030-01")),
                                     expense(QStringLiteral("Food"), 1, QStringLiteral("June")),
                                     expense(QStringLiteral("Food"), 1, QStringLiteral("2019-07"))};
    const EntryList<IncomeItem> inc{income(QStringLiteral("Salary"), 1, QStringLiteral("2021-02"))};
    EXPECT_EQ(earliestEntryMonth({}, inc, exp), QStringLiteral("2019-07"));
    EXPECT_EQ(earliestEntryMonth({}, {}, {}), std::nullopt);
}

// A page class of a hidden page notes the store's changes and recomputes once
// when shown; a page switch alone recomputes nothing.
TEST_F(DashboardTest, HiddenPageRecomputesOnceWhenShownAgain)
{
    DashboardModel model;
    model.setState(&state);
    QSignalSpy changes(&model, &DashboardModel::changed);

    state.setPage(QStringLiteral("expense"));
    EXPECT_EQ(changes.count(), 0);
    model.setActive(false);
    state.addNwItem(asset(QStringLiteral("Bank"), 1000, QStringLiteral("2026-04")));
    state.addNwItem(asset(QStringLiteral("Bank"), 500, QStringLiteral("2026-04")));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(model.netWorthText(), formatAmount(0));

    model.setActive(true);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.netWorthText(), formatAmount(1500));
    model.setActive(false);
    model.setActive(true);
    EXPECT_EQ(changes.count(), 1) << "nothing changed while hidden";
}

// The trend sums add up again only the months a change touched, and give what
// adding up everything afresh gives; the charts hear of the trends only when
// they changed, so a month switch leaves them alone.
TEST_F(DashboardTest, TrendsAddUpOnlyTheMonthsAChangeTouched)
{
    EntryList<NetWorthItem> nw{asset(QStringLiteral("Bank"), 1000, QStringLiteral("2026-02")),
                               liability(QStringLiteral("Loan"), 300, QStringLiteral("2026-02")),
                               asset(QStringLiteral("Bank"), 50, QStringLiteral("2025-06"))};
    EntryList<IncomeItem> inc{income(QStringLiteral("Salary"), 10, QStringLiteral("2026-03"))};
    EntryList<ExpenseItem> exp{expense(QStringLiteral("Food"), 0.1, QStringLiteral("2026-04")),
                               expense(QStringLiteral("Rent"), 0.2, QStringLiteral("2026-03")),
                               expense(QStringLiteral("Food"), 0.7, QStringLiteral("2026-04"))};
    const QStringList window = trendWindow(earliestEntryMonth(nw, inc, exp));
    TrendSums sums;
    sums.update(nw, inc, exp);
    EXPECT_EQ(sums.monthsAddedUp(), 5);
    EXPECT_EQ(sums.series(kDefaultAccentColor, window),
              trendSeries(nw, inc, exp, kDefaultAccentColor, window));

    ExpenseItem added = expense(QStringLiteral("Fuel"), 0.3, QStringLiteral("2026-04"));
    added.id = 99;
    exp.append(added);
    sums.update(nw, inc, exp);
    EXPECT_EQ(sums.monthsAddedUp(), 1);
    added.monthYear = QStringLiteral("2026-01");
    exp.replaceById(added); // leaves April, comes to January
    nw.removeById(nw.first().id);
    sums.update(nw, inc, exp);
    EXPECT_EQ(sums.monthsAddedUp(), 3);
    const TrendSeries fresh = trendSeries(nw, inc, exp, kDefaultAccentColor, window);
    EXPECT_EQ(sums.series(kDefaultAccentColor, window), fresh);
    EXPECT_EQ(fresh.expenses.valueAt(QStringLiteral("2026-04")), 0.1 + 0.7);
    EXPECT_EQ(fresh.expenses.valueAt(QStringLiteral("2026-01")), 0.3);
    EXPECT_EQ(fresh.netWorth.valueAt(QStringLiteral("2026-02")), -300);

    DashboardModel model;
    model.setState(&state);
    QSignalSpy changed(&model, &DashboardModel::changed);
    QSignalSpy trendsChanged(&model, &DashboardModel::trendsChanged);
    state.setMonthIdx(3);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(trendsChanged.count(), 0);
    state.addExpItem(expense(QStringLiteral("Food"), 5, QStringLiteral("2026-03")));
    EXPECT_EQ(trendsChanged.count(), 1);
    EXPECT_EQ(model.trends().expenses.valueAt(QStringLiteral("2026-03")), 5);
    state.setTweaks(AppTweaks{0xFF123456, QStringLiteral("INR")});
    EXPECT_EQ(trendsChanged.count(), 2) << "the net worth line takes the accent colour";
    EXPECT_EQ(model.trends(), trendSeries(state.nwItems(), state.incItems(), state.expItems(), 0xFF123456,
                                          model.trendLabels()));
}
