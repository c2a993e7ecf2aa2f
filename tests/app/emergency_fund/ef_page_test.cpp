#include "dashboard_fixtures.h"
#include "ef_page.h"

#include <QSignalSpy>

#include <algorithm>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

class EfPageTest : public DashboardTest {
protected:
    void SetUp() override
    {
        DashboardTest::SetUp();
        page = std::make_unique<EfPage>();
        page->setState(&state);
    }

    std::unique_ptr<EfPage> page;
};

} // namespace

TEST_F(EfPageTest, EmptyLedgerShowsTheWholeTargetAsMissing)
{
    EXPECT_EQ(page->balanceAmountText(), QStringLiteral("₹0"));
    EXPECT_EQ(page->monthsCoveredText(), QStringLiteral("0.0"));
    EXPECT_EQ(page->statusColor(), argbName(kRed));
    EXPECT_EQ(page->targetCaption(), QStringLiteral("Target (6m)"));
    EXPECT_EQ(page->targetMonthsText(), QStringLiteral("6 months"));
    EXPECT_EQ(page->targetAmountText(), formatAmount(300000));
    EXPECT_EQ(page->progressText(), QStringLiteral("0%"));
    EXPECT_EQ(page->averageText(), formatAmount(50000));
    EXPECT_TRUE(page->showsNeed());
    EXPECT_EQ(page->needText(), formatAmount(300000));
    EXPECT_FALSE(page->hasHistory());
    EXPECT_TRUE(page->logRows().isEmpty());
}

TEST_F(EfPageTest, FiguresAndRowsFollowTheStore)
{
    state.addExpItem(expense(QStringLiteral("Rent"), 1000));
    state.addEfEntry({1, QStringLiteral("2026-03"), 4000, 500, QStringLiteral("Top-up")});
    state.addEfEntry({2, QStringLiteral("2026-04"), 6500, 0, std::nullopt});
    EXPECT_EQ(page->monthsCoveredText(), QStringLiteral("6.5"));
    EXPECT_EQ(page->statusColor(), argbName(kGreen));
    EXPECT_EQ(page->progressText(), QStringLiteral("100%"));
    EXPECT_FALSE(page->showsNeed());
    EXPECT_TRUE(page->hasHistory());
    EXPECT_EQ(page->historyLabels(), (QStringList{QStringLiteral("2026-03"), QStringLiteral("2026-04")}));

    const QVariantList rows = page->logRows();
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap newest = rows[0].toMap();
    EXPECT_EQ(newest[QStringLiteral("month")].toString(), QStringLiteral("April 2026"));
    EXPECT_EQ(newest[QStringLiteral("note")].toString(), QString());
    EXPECT_EQ(newest[QStringLiteral("contribution")].toString(), QString());
    const QVariantMap older = rows[1].toMap();
    EXPECT_EQ(older[QStringLiteral("note")].toString(), QStringLiteral("Top-up"));
    EXPECT_EQ(older[QStringLiteral("balance")].toString(), formatAmount(4000));
    EXPECT_EQ(older[QStringLiteral("contribution")].toString(), QStringLiteral("+") + formatAmount(500));

    // The status colour moves with the target the slider stores.
    page->setTargetFromSlider(12);
    EXPECT_EQ(state.efTargetMonths(), 12);
    EXPECT_EQ(page->statusColor(), argbName(kRed));
    EXPECT_EQ(page->needText(), formatAmount(5500));
}

TEST_F(EfPageTest, SliderShowsAHandEditedTargetClampedAndStoresItsOwnSteps)
{
    state.setEfTargetMonths(20);
    EXPECT_EQ(page->sliderValue(), 12);
    EXPECT_EQ(page->targetCaption(), QStringLiteral("Target (20m)"));
    EXPECT_EQ(page->targetMonthsText(), QStringLiteral("20 months"));
    EXPECT_EQ(page->targetAmountText(), formatAmount(20 * 50000.0));

    state.setEfTargetMonths(0);
    EXPECT_EQ(page->sliderValue(), 3);
    EXPECT_EQ(page->targetAmountText(), formatAmount(0));

    for (const double step : {3.0, 4.0, 11.0})
        page->setTargetFromSlider(step);
    EXPECT_EQ(state.efTargetMonths(), 11);
    EXPECT_EQ(page->sliderValue(), 11);
}

TEST_F(EfPageTest, AmountCaptionsCarryTheChosenCurrency)
{
    EXPECT_EQ(page->balanceCaption(), QStringLiteral("Balance (₹)"));
    EXPECT_EQ(page->contributionCaption(), QStringLiteral("Contribution (₹)"));
    state.setTweaks(state.tweaks().copyWith(std::nullopt, QStringLiteral("USD")));
    EXPECT_EQ(page->balanceCaption(), QStringLiteral("Balance ($)"));
    EXPECT_EQ(page->contributionCaption(), QStringLiteral("Contribution ($)"));
}

TEST_F(EfPageTest, FormStartsAtTheCurrentMonthAndSavesOneEntry)
{
    EXPECT_FALSE(page->showForm());
    EXPECT_EQ(page->monthText(), QStringLiteral("2026-04"));
    page->toggleForm();
    EXPECT_TRUE(page->showForm());

    // A note alone changes nothing and keeps the form open.
    page->setNoteText(QStringLiteral("Bonus"));
    EXPECT_FALSE(page->saveEntry());
    EXPECT_TRUE(state.efEntries().isEmpty());
    EXPECT_TRUE(page->showForm());

    page->setMonthText(QStringLiteral("2026-03"));
    page->setBalanceInput(QStringLiteral("12000"));
    page->setContributionInput(QStringLiteral("abc"));
    QSignalSpy formSpy(page.get(), &EfPage::formChanged);
    EXPECT_TRUE(page->saveEntry());
    ASSERT_EQ(state.efEntries().size(), 1);
    const EFEntry& stored = state.efEntries().first();
    EXPECT_EQ(stored.monthYear, QStringLiteral("2026-03"));
    EXPECT_EQ(stored.balance, 12000);
    EXPECT_EQ(stored.contribution, 0);
    EXPECT_EQ(stored.note, QStringLiteral("Bonus"));

    EXPECT_FALSE(page->showForm());
    EXPECT_EQ(page->balanceInput(), QString());
    EXPECT_EQ(page->contributionInput(), QString());
    EXPECT_EQ(page->noteText(), QString());
    EXPECT_EQ(page->monthText(), QStringLiteral("2026-03"));
    EXPECT_GE(formSpy.count(), 1);

    // A second press while the form closes stores nothing, even with a balance typed again.
    page->setBalanceInput(QStringLiteral("12000"));
    EXPECT_FALSE(page->saveEntry());
    EXPECT_EQ(state.efEntries().size(), 1);
}

TEST_F(EfPageTest, AmountsTooLargeToHoldAreRefusedWithTheFieldsErrorText)
{
    page->toggleForm();
    page->setBalanceInput(QStringLiteral("1e999"));
    page->setContributionInput(QStringLiteral("-1e999"));
    EXPECT_FALSE(page->saveEntry());
    EXPECT_TRUE(state.efEntries().isEmpty());
    EXPECT_TRUE(page->showForm());
    EXPECT_EQ(page->balanceError(), QStringLiteral("Too large"));
    EXPECT_EQ(page->contributionError(), QStringLiteral("Too large"));

    page->setBalanceInput(QStringLiteral("2500"));
    EXPECT_EQ(page->formErrors().size(), 2) << "marks change only at the next save";
    EXPECT_FALSE(page->saveEntry());
    EXPECT_EQ(page->formErrors().keys(), QStringList{QStringLiteral("contribution")});

    page->setContributionInput(QStringLiteral("abc"));
    EXPECT_TRUE(page->saveEntry()) << "text that is no number still stores 0";
    EXPECT_EQ(state.efEntries().first().balance, 2500);
    EXPECT_TRUE(page->formErrors().isEmpty());

    page->toggleForm();
    page->setBalanceInput(QStringLiteral("1,45,000"));
    page->setContributionInput(QStringLiteral("12,500"));
    EXPECT_TRUE(page->saveEntry());
    const auto stored = std::find_if(state.efEntries().cbegin(), state.efEntries().cend(),
                                     [](const EFEntry& e) { return e.balance != 2500; });
    ASSERT_NE(stored, state.efEntries().cend());
    EXPECT_EQ(stored->balance, 145000) << "the rupee's grouping is read, not stored as 0";
    EXPECT_EQ(stored->contribution, 12500);
}

// A second line for a month that has one asks first; keeping the logged line
// changes nothing, replacing puts the new figures in the old line's place
// (its id and row) once, as one step to undo.
TEST_F(EfPageTest, ASecondLineForALoggedMonthAsksBeforeItReplacesTheLine)
{
    page->toggleForm();
    page->setBalanceInput(QStringLiteral("1000"));
    ASSERT_TRUE(page->saveEntry());
    page->toggleForm();
    page->setMonthText(QStringLiteral("2026-03"));
    page->setBalanceInput(QStringLiteral("900"));
    ASSERT_TRUE(page->saveEntry());
    const qint64 aprilId = state.efEntries().first().id;

    page->toggleForm();
    page->setMonthText(QStringLiteral("2026-04"));
    page->setBalanceInput(QStringLiteral("2000"));
    page->setNoteText(QStringLiteral("Bonus"));
    EXPECT_FALSE(page->saveEntry());
    EXPECT_EQ(page->replaceQuestion(),
              QStringLiteral("%1 is logged already with a balance of %2. Replace that line?")
                  .arg(monthLabel(QStringLiteral("2026-04")), formatAmount(1000)));
    EXPECT_EQ(state.efEntries().size(), 2);

    page->keepLoggedLine();
    EXPECT_TRUE(page->replaceQuestion().isEmpty());
    EXPECT_TRUE(page->showForm()) << "the typed figures stay for another month";
    EXPECT_EQ(state.efEntries().first().balance, 1000);
    EXPECT_FALSE(page->confirmReplace()) << "nothing asked, nothing replaced";

    page->setMonthText(QStringLiteral("2026-02"));
    page->setMonthText(QStringLiteral("2026-04"));
    EXPECT_FALSE(page->saveEntry());
    page->setMonthText(QStringLiteral("2026-02"));
    EXPECT_TRUE(page->replaceQuestion().isEmpty()) << "another month is another question";
    page->setMonthText(QStringLiteral("2026-04"));
    EXPECT_FALSE(page->saveEntry());
    EXPECT_TRUE(page->confirmReplace());
    EXPECT_FALSE(page->confirmReplace()) << "a second press replaces nothing more";
    ASSERT_EQ(state.efEntries().size(), 2);
    const EFEntry& replaced = state.efEntries().first();
    EXPECT_EQ(replaced.id, aprilId);
    EXPECT_EQ(replaced.monthYear, QStringLiteral("2026-04"));
    EXPECT_EQ(replaced.balance, 2000);
    EXPECT_EQ(replaced.note, QStringLiteral("Bonus"));
    EXPECT_EQ(state.efEntries().last().balance, 900);
    EXPECT_FALSE(page->showForm());

    state.undo();
    EXPECT_EQ(state.efEntries().first().balance, 1000);
}

// The amount marked in net worth is offered for the month shown until the
// month's line holds it; taking the offer fills the form, which still asks
// before it replaces a line.
TEST_F(EfPageTest, OffersToLogTheAmountMarkedInNetWorth)
{
    EXPECT_TRUE(page->markedOfferText().isEmpty()) << "nothing marked";
    state.addNwItem(asset(QStringLiteral("Savings"), 250000, QStringLiteral("2026-04"), true));
    state.addNwItem(asset(QStringLiteral("Deposit"), 50000, QStringLiteral("2026-04"), true));
    state.addNwItem(asset(QStringLiteral("Shares"), 70000, QStringLiteral("2026-04"), false));
    EXPECT_EQ(page->markedOfferText(), QStringLiteral("Log %1 marked in net worth as the balance of %2")
                                           .arg(formatAmount(300000), monthLabel(QStringLiteral("2026-04"))));

    page->logMarkedAmount();
    EXPECT_TRUE(page->showForm());
    EXPECT_EQ(page->monthText(), QStringLiteral("2026-04"));
    EXPECT_EQ(page->balanceInput(), QStringLiteral("300000"));
    ASSERT_TRUE(page->saveEntry());
    EXPECT_TRUE(page->markedOfferText().isEmpty()) << "the line holds the marked amount";

    state.addNwItem(asset(QStringLiteral("Cash"), 1000, QStringLiteral("2026-04"), true));
    EXPECT_FALSE(page->markedOfferText().isEmpty()) << "marked more since";
    page->logMarkedAmount();
    EXPECT_EQ(page->balanceInput(), QStringLiteral("301000"));
    EXPECT_FALSE(page->saveEntry());
    EXPECT_FALSE(page->replaceQuestion().isEmpty());
    EXPECT_TRUE(page->confirmReplace());
    ASSERT_EQ(state.efEntries().size(), 1);
    EXPECT_EQ(state.efEntries().first().balance, 301000);
}
