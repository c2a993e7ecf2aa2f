#include "dashboard_fixtures.h"
#include "emergency_fund.h"

using namespace aurelo;
using namespace aurelo::testing;

namespace {

EFEntry logged(const QString& month, double balance, qint64 id = 0)
{
    return {id, month, balance, 0, std::nullopt};
}

class EmergencyFundTest : public DashboardTest {};

} // namespace

TEST_F(EmergencyFundTest, LogIsNewestMonthFirstAndKeepsStoredOrderWithinAMonth)
{
    const QList<EFEntry> stored{
        logged(QStringLiteral("2026-02"), 1, 1), logged(QStringLiteral("2026-04"), 2, 2),
        logged(QStringLiteral("2026-02"), 3, 3), logged(QStringLiteral("April"), 4, 4),
        logged(QStringLiteral("2026-04"), 5, 5)};
    QList<qint64> ids;
    for (const EFEntry& e : efLogOrder(stored))
        ids.append(e.id);
    // Plain text order: a month typed as a word sorts after every digit.
    EXPECT_EQ(ids, (QList<qint64>{4, 2, 5, 1, 3}));

    // Of two entries of the newest month, the one stored first is the balance.
    const EfPageFigures f = efPageFigures({stored[1], stored[2], stored[4]}, {}, 6, kMonths());
    EXPECT_EQ(f.balance, 2);
}

TEST_F(EmergencyFundTest, NothingLoggedFallsBackToTheFixedAverageAndIsRed)
{
    const EfPageFigures f =
        efPageFigures({}, {expense(QStringLiteral("Rent"), 900, QStringLiteral("2026-01"))}, 6, kMonths());
    EXPECT_EQ(f.balance, 0);
    EXPECT_EQ(f.monthlyTotals, (QList<double>{0, 0, 0}));
    EXPECT_EQ(f.averageExpense, 50000);
    EXPECT_EQ(f.monthsCovered, 0);
    EXPECT_EQ(f.targetAmount, 300000);
    EXPECT_EQ(f.progress, 0);
    EXPECT_EQ(f.progressPercent(), 0);
    EXPECT_EQ(f.ringFraction, 0);
    EXPECT_EQ(f.statusColor, kRed);
    EXPECT_TRUE(f.needsMore());
    EXPECT_EQ(f.shortfall(), 300000);
}

TEST_F(EmergencyFundTest, AverageCountsOnlyRecentMonthsWithExpenses)
{
    const QList<ExpenseItem> expenses{
        expense(QStringLiteral("Food"), 100, QStringLiteral("2026-04")),
        expense(QStringLiteral("Rent"), 200, QStringLiteral("2026-04")),
        expense(QStringLiteral("Rent"), 500, QStringLiteral("2026-02")),
        expense(QStringLiteral("Rent"), 7000, QStringLiteral("2026-01")), // four months back
        expense(QStringLiteral("Rent"), 9000, QStringLiteral("2026-05")), // not yet a selectable month
    };
    const EfPageFigures f = efPageFigures({logged(QStringLiteral("2026-04"), 1200)}, expenses, 6, kMonths());
    EXPECT_EQ(f.monthlyTotals, (QList<double>{300, 0, 500}));
    EXPECT_EQ(f.averageExpense, 400);
    EXPECT_EQ(f.monthsCovered, 3);
    EXPECT_EQ(f.targetAmount, 2400);
}

TEST_F(EmergencyFundTest, StatusProgressAndRingFollowMonthsCovered)
{
    const QList<ExpenseItem> expenses{expense(QStringLiteral("Rent"), 1000)};
    struct Case {
        double balance;
        Argb color;
        int percent;
        double ring;
        bool needsMore;
    } cases[] = {
        {0, kRed, 0, 0, true},
        {3599, kRed, 60, 3.599 / 6, true},
        {3600, kOrange, 60, 0.6, true}, // exactly 0.6 of the target months
        {5999, kOrange, 100, 5.999 / 6, true},
        {6000, kGreen, 100, 1, false},
        {9000, kGreen, 100, 1, false}, // beyond the target the ring stays full
        {-500, kRed, 0, 0, true},
    };
    for (const Case& c : cases) {
        const EfPageFigures f =
            efPageFigures({logged(QStringLiteral("2026-03"), c.balance)}, expenses, 6, kMonths());
        EXPECT_EQ(f.statusColor, c.color) << c.balance;
        EXPECT_EQ(f.progressPercent(), c.percent) << c.balance;
        EXPECT_DOUBLE_EQ(f.ringFraction, c.ring) << c.balance;
        EXPECT_EQ(f.needsMore(), c.needsMore) << c.balance;
        EXPECT_EQ(f.monthsCovered, c.balance / 1000) << c.balance;
    }
}

TEST_F(EmergencyFundTest, StoredTargetOutsideTheSliderIsUsedAsItStands)
{
    const QList<ExpenseItem> expenses{expense(QStringLiteral("Rent"), 1000)};
    const QList<EFEntry> log{logged(QStringLiteral("2026-04"), 15000)};

    const EfPageFigures twenty = efPageFigures(log, expenses, 20, kMonths());
    EXPECT_EQ(twenty.targetAmount, 20000);
    EXPECT_EQ(twenty.statusColor, kOrange);
    EXPECT_DOUBLE_EQ(twenty.ringFraction, 0.75);

    // A target of nothing is met by any balance that is not negative, without dividing by zero.
    const EfPageFigures zero = efPageFigures(log, expenses, 0, kMonths());
    EXPECT_EQ(zero.targetAmount, 0);
    EXPECT_EQ(zero.progress, 1);
    EXPECT_EQ(zero.ringFraction, 1);
    EXPECT_EQ(zero.statusColor, kGreen);
    EXPECT_FALSE(zero.needsMore());
    const EfPageFigures zeroEmpty = efPageFigures({}, expenses, 0, kMonths());
    EXPECT_EQ(zeroEmpty.progress, 1);
    EXPECT_EQ(zeroEmpty.statusColor, kGreen);

    for (const auto& [stored, shown] : {std::pair{0, 3}, {-4, 3}, {3, 3}, {7, 7}, {12, 12}, {20, 12}})
        EXPECT_EQ(efSliderValue(stored), shown) << stored;
    for (const auto& [position, target] :
         {std::pair{3.0, 3}, {6.4, 6}, {6.5, 7}, {12.0, 12}, {2.0, 3}, {13.0, 12}})
        EXPECT_EQ(efTargetFromSlider(position), target) << position;
}

TEST_F(EmergencyFundTest, HistoryDrawsEveryLoggedMonthOldestFirst)
{
    QList<EFEntry> log;
    for (int month = 24; month >= 1; --month) // stored newest first, on purpose
        log.append(logged(QStringLiteral("%1-%2")
                              .arg(2024 + (month - 1) / 12)
                              .arg((month - 1) % 12 + 1, 2, 10, QLatin1Char('0')),
                          month * 100.0));
    const auto history = efBalanceHistory(log);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->labels.size(), 24);
    EXPECT_EQ(history->labels.first(), QStringLiteral("2024-01"));
    EXPECT_EQ(history->labels.last(), QStringLiteral("2025-12"));
    EXPECT_EQ(history->series.name, QStringLiteral("Balance"));
    EXPECT_EQ(history->series.color, 0xFF039BE5u);
    EXPECT_EQ(history->series.valueAt(QStringLiteral("2025-12")), 2400);
}

TEST_F(EmergencyFundTest, HistoryReplacesAMonthInPlaceAndNeedsTwoMonths)
{
    const auto history =
        efBalanceHistory({logged(QStringLiteral("2026-01"), 1), logged(QStringLiteral("2026-02"), 2),
                          logged(QStringLiteral("2026-01"), 3)});
    ASSERT_TRUE(history);
    EXPECT_EQ(history->labels, (QStringList{QStringLiteral("2026-01"), QStringLiteral("2026-02")}));
    EXPECT_EQ(history->series.valueAt(QStringLiteral("2026-01")), 3);

    EXPECT_FALSE(efBalanceHistory({}));
    EXPECT_FALSE(efBalanceHistory({logged(QStringLiteral("2026-01"), 1)}));
    // Two entries of one month are one point: nothing to draw a line through.
    EXPECT_FALSE(
        efBalanceHistory({logged(QStringLiteral("2026-01"), 1), logged(QStringLiteral("2026-01"), 2)}));
}

TEST_F(EmergencyFundTest, FormBuildsTheEntryAsTyped)
{
    EXPECT_FALSE(
        efEntryFromForm({QStringLiteral("2026-04"), QString(), QStringLiteral("5"), QStringLiteral("n")}));
    EXPECT_FALSE(efEntryFromForm({QStringLiteral("2026-04"), QStringLiteral("  "), {}, {}}));

    struct Case {
        EfEntryForm form;
        double balance;
        double contribution;
        std::optional<QString> note;
    } cases[] = {
        {{QStringLiteral("2026-04"), QStringLiteral(" 1500.5 "), QStringLiteral("250"),
          QStringLiteral("Bonus")},
         1500.5,
         250,
         QStringLiteral("Bonus")},
        // Grouped digits are the amount they show, not 0.
        {{QStringLiteral("2026-04"), QStringLiteral("abc"), QStringLiteral("1,000"), QString()},
         0,
         1000,
         std::nullopt},
        {{QStringLiteral("2026-04"), QStringLiteral("-2e3"), QString(), QStringLiteral(" ")},
         -2000,
         0,
         QStringLiteral(" ")},
    };
    for (const Case& c : cases) {
        const auto entry = efEntryFromForm(c.form);
        ASSERT_TRUE(entry) << c.form.balanceText.toStdString();
        EXPECT_EQ(entry->monthYear, QStringLiteral("2026-04"));
        EXPECT_EQ(entry->balance, c.balance) << c.form.balanceText.toStdString();
        EXPECT_EQ(entry->contribution, c.contribution) << c.form.contributionText.toStdString();
        EXPECT_EQ(entry->note, c.note);
    }

    // The month is not checked, and ids come from the clock, never twice the same.
    const auto first = efEntryFromForm({QStringLiteral("April 26"), QStringLiteral("1"), {}, {}});
    const auto second = efEntryFromForm({QStringLiteral("April 26"), QStringLiteral("1"), {}, {}});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->monthYear, QStringLiteral("April 26"));
    EXPECT_GE(first->id, kTestNow.toMSecsSinceEpoch());
    EXPECT_NE(first->id, second->id);
}

TEST_F(EmergencyFundTest, BothSourcesAreNamedTogether)
{
    const QList<NetWorthItem> month{asset(QStringLiteral("FD"), 250000, QStringLiteral("2026-04"), true),
                                    asset(QStringLiteral("Bank"), 90000), // not marked
                                    asset(QStringLiteral("Gold"), 5000, QStringLiteral("2026-04"), true)};
    EXPECT_EQ(efSourcesText(month, {}), QStringLiteral("₹2.55 L marked in net worth · ₹0 logged"));
    const QList<EFEntry> log{logged(QStringLiteral("2026-02"), 120000),
                             logged(QStringLiteral("2026-03"), 140000)};
    EXPECT_EQ(efSourcesText({}, log), QStringLiteral("₹0 marked in net worth · ₹1.4 L logged"))
        << "the newest month's balance";
}

TEST_F(EmergencyFundTest, ANewLogLineStartsOnTheNewestMonthWithoutOne)
{
    const QStringList months{QStringLiteral("2026-04"), QStringLiteral("2026-03"), QStringLiteral("2026-02")};
    EXPECT_EQ(efFirstUnloggedMonth(months, {}), QStringLiteral("2026-04"));
    EXPECT_EQ(efFirstUnloggedMonth(months, {logged(QStringLiteral("2026-04"), 1)}),
              QStringLiteral("2026-03"));
    EXPECT_EQ(efFirstUnloggedMonth(months, {logged(QStringLiteral("2026-04"), 1),
                                            logged(QStringLiteral("2026-03"), 1),
                                            logged(QStringLiteral("2026-02"), 1)}),
              QStringLiteral("2026-04"))
        << "every month logged: the newest";
}
