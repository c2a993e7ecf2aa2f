/*
 * Tests TransactionPage, the entry list for one page type and the selected month, against the
 * shared state that EntryStoreTest loads. Each test fills the store, builds a page on that state
 * and drives it through the state (month index, adds, deletes, pending filters) or through the
 * page's toggles, taps and saves. It then checks the page's getters, its filter and goal chips,
 * its per-card state and the card model. The page follows the state while active. When hidden it
 * recomputes nothing, and when shown again it starts over and takes any pending filter.
 */
#include "entry_test_support.h"
#include "transaction_page.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QVariantMap>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

// Type names of net worth entries and month keys; month index 0 selects the kApril entries and
// index 1 the kMarch one, as the month switches below rely on.
const QString kAsset = QStringLiteral("Asset");
const QString kLiability = QStringLiteral("Liability");
const QString kApril = QStringLiteral("2026-04");
const QString kMarch = QStringLiteral("2026-03");

// Keeps the record order, so each comparison checks which entries are shown and in what sequence.
QList<qint64> idsOf(const QList<EntryRecord>& records)
{
    QList<qint64> ids;
    for (const EntryRecord& record : records)
        ids.append(record.value(QStringLiteral("id")).toLongLong());
    return ids;
}

class TransactionPageTest : public EntryStoreTest {
protected:
    // April: a liability first, two assets, one linked to "House", one to a
    // goal that no longer exists; March: an asset in a category of its own.
    void loadNetWorth()
    {
        // Entry 11 is the only one flagged true, which the emergency fund tests pick out. Its link
        // " house " still matches goal "House" despite spaces and case, while "Boat" matches no
        // goal.
        StorageData data;
        data.goals = {goalNamed(1, QStringLiteral("Car")), goalNamed(2, QStringLiteral("House")),
                      goalNamed(3, QStringLiteral("Trip"))};
        data.nwItems = {
            nwEntry(10, kLiability, QStringLiteral("Loan"), 400),
            nwEntry(11, kAsset, QStringLiteral("Bank"), 1000, kApril, true, QStringLiteral(" house ")),
            nwEntry(12, kAsset, QStringLiteral("bank"), 250, kApril, false, QStringLiteral("Boat")),
            nwEntry(13, kAsset, QStringLiteral("Zeta"), 70, kMarch, false, QStringLiteral("Trip")),
        };
        // Pages built after this read the loaded data from state.
        load(data);
    }
};

// Sums are traced from the fixture: Loan 400, then Bank 1000 + bank 250 = 1250 for assets.
TEST_F(TransactionPageTest, MonthFiguresTotalEveryShownEntryAndTypesInFirstSeenOrder)
{
    loadNetWorth();
    TransactionPage page(&state, TransactionType::networth);
    // The month holds ids 10 to 12; entry 13 belongs to the other month.
    EXPECT_EQ(idsOf(page.shownRecords()), QList<qint64>({10, 11, 12}));
    // Types are listed in the order their first entry appears, so Liability (entry 10) comes
    // before Asset.
    EXPECT_EQ(page.typeTotals(), (QList<QPair<QString, double>>{{kLiability, 400}, {kAsset, 1250}}));
    // The first card is the liability one and takes the red colour.
    EXPECT_EQ(page.typeTotalsView().first().color, argbName(kRed));
    EXPECT_EQ(page.total(), 1650) << "liabilities add to the total, it is not a net figure";
    EXPECT_EQ(page.countText(), QStringLiteral("3 entries"));
    EXPECT_EQ(page.totalText(), QStringLiteral("Assets + liabilities: ") + formatAmount(1650));
    // Net worth subtracts liabilities: 1250 - 400 = 850.
    EXPECT_EQ(page.netWorthText(), QStringLiteral("Net worth: ") + formatAmount(850));
    // allRecords spans every month, so March's entry 13 makes four.
    EXPECT_EQ(page.allRecords().size(), 4);

    // Selecting only the liability type leaves the Loan entry alone, and count and total follow
    // it.
    page.toggleType(kLiability);
    EXPECT_EQ(page.countText(), QStringLiteral("1 entry"));
    EXPECT_EQ(page.totalText(), QStringLiteral("Assets + liabilities: ") + formatAmount(400));
    EXPECT_EQ(page.netWorthText(), QStringLiteral("Net worth: ") + formatAmount(850))
        << "the month's net worth, whatever the filter shows";
}

TEST_F(TransactionPageTest, EmptyMonthHasNoCardsNoCountAndSaysSoWithThePageKey)
{
    loadNetWorth();
    // Only two months hold data, so index 5 selects a month with no entries.
    state.setMonthIdx(5);
    TransactionPage page(&state, TransactionType::networth);
    EXPECT_FALSE(page.hasEntries());
    EXPECT_TRUE(page.typeTotals().isEmpty());
    // The message names the page by its type key, and the expense page gives its own.
    EXPECT_EQ(page.emptyMessage(), QStringLiteral("No networth entries found"));
    EXPECT_EQ(TransactionPage(&state, TransactionType::expense).emptyMessage(),
              QStringLiteral("No expense entries found"));
}

TEST_F(TransactionPageTest, FiltersAlternativesWithinAListAndAllListsTogether)
{
    loadNetWorth();
    TransactionPage page(&state, TransactionType::networth);
    // The list draws on all months (Zeta is March's), and "Bank" and "bank" stay distinct because
    // the sort and the match are case-sensitive.
    EXPECT_EQ(page.filterCategories(), QStringList({QStringLiteral("Bank"), QStringLiteral("Loan"),
                                                    QStringLiteral("Zeta"), QStringLiteral("bank")}))
        << "every month's categories, capitals first";
    EXPECT_TRUE(page.showFilterSeparator());

    // Two categories in one list are alternatives: Bank or Loan gives 10 and 11, and 12 ("bank")
    // fails.
    page.toggleCategory(QStringLiteral("Bank"));
    page.toggleCategory(QStringLiteral("Loan"));
    EXPECT_EQ(idsOf(page.shownRecords()), QList<qint64>({10, 11}));
    // Lists combine as AND: Asset together with (Bank or Loan) leaves only 11.
    page.toggleType(kAsset);
    EXPECT_EQ(idsOf(page.shownRecords()), QList<qint64>({11}));
    EXPECT_EQ(page.selectedCategories(), QStringList({QStringLiteral("Bank"), QStringLiteral("Loan")}));

    // With only Loan left, Asset and Loan share no entry, so nothing is shown.
    page.toggleCategory(QStringLiteral("Bank"));
    EXPECT_EQ(page.selectedCategories(), QStringList{QStringLiteral("Loan")}) << "a second toggle removes";
    EXPECT_FALSE(page.hasEntries());
    EXPECT_EQ(page.typeTotals().size(), 2) << "type cards still show the whole month";

    EXPECT_TRUE(page.showFilterClear());
    // Clearing drops both the type and the category selections at once.
    page.clearFilters();
    EXPECT_TRUE(page.selectedTypes().isEmpty());
    EXPECT_TRUE(page.selectedCategories().isEmpty());
    EXPECT_FALSE(page.showFilterClear());

    // A category is offered from any month but is matched only against the current month's
    // entries.
    page.toggleCategory(QStringLiteral("Zeta"));
    EXPECT_FALSE(page.hasEntries()) << "a category of another month empties this month's list";
}

TEST_F(TransactionPageTest, TypeChipsShowOnlyTypesWhenNoCategoryExists)
{
    // An empty store: the two income type chips come from the page type, not from data.
    load({});
    TransactionPage page(&state, TransactionType::income);
    EXPECT_FALSE(page.showFilterSeparator());
    const QList<FilterChipData> chips = page.typeChips();
    ASSERT_EQ(chips.size(), 2);
    const FilterChipData active = chips[0];
    EXPECT_EQ(active.label, QStringLiteral("Active Income"));
    EXPECT_FALSE(active.selected);

    // Selecting a chip marks it selected and gives it the colour checked below.
    page.toggleType(QStringLiteral("Active Income"));
    const FilterChipData selected = page.typeChips()[0];
    EXPECT_TRUE(selected.selected);
    EXPECT_EQ(selected.color, QStringLiteral("#ff039be5"));
}

// Goal tags list only goals that the month's entries link to and that exist. In April that is
// House; Boat matches none and Car is unused.
TEST_F(TransactionPageTest, GoalTagsFollowTheMonthButTheirSelectionStays)
{
    loadNetWorth();
    TransactionPage page(&state, TransactionType::networth);
    ASSERT_EQ(page.tagGoals().size(), 1);
    EXPECT_EQ(page.tagGoals().first().name, QStringLiteral("House"));
    EXPECT_TRUE(page.showGoalSeparator());

    // Row 2 is entry 12, whose link names no stored goal: the name is kept and the goal id is
    // absent.
    const EntryRecord ghost = page.shownRecords().at(2);
    EXPECT_EQ(ghost.value(QStringLiteral("goalName")), QStringLiteral("Boat"));
    EXPECT_FALSE(entryValuePresent(ghost.value(QStringLiteral("goalId"))));

    // Goal id 2 is House. Entry 12's unmatched link cannot satisfy any goal tag.
    page.toggleGoal(2);
    EXPECT_EQ(idsOf(page.shownRecords()), QList<qint64>({11})) << "an unmatched link fails any goal tag";
    EXPECT_TRUE(page.goalChips()[0].selected);

    // In March the tag list becomes Trip, yet the House selection stays and so hides March's only
    // entry.
    state.setMonthIdx(1);
    EXPECT_EQ(page.tagGoals().first().name, QStringLiteral("Trip"));
    EXPECT_EQ(page.selectedGoalIds(), QList<qint64>{2});
    EXPECT_FALSE(page.hasEntries());
    EXPECT_TRUE(page.showTagClear());
    page.clearTags();
    EXPECT_FALSE(page.showTagClear());
    EXPECT_TRUE(page.hasEntries());

    state.setMonthIdx(0);
    // Back in April, the emergency fund tag keeps only entry 11, the flagged one.
    page.toggleEf();
    EXPECT_EQ(idsOf(page.shownRecords()), QList<qint64>({11}));
    EXPECT_TRUE(page.efChip().selected);
    EXPECT_TRUE(page.showTagClear());
}

TEST_F(TransactionPageTest, PendingFilterIsTakenOnceWhenThePageOpens)
{
    loadNetWorth();
    // Both pending filters are set before any page exists; each is held for its own page type.
    state.goToNetWorthFiltered(QStringLiteral("Bank"), kAsset);
    state.goToExpenseFiltered(QStringLiteral("Rent"));

    // Built with no state, the page has nothing to take until setState, however the key is set
    // first.
    TransactionPage nw; // as QML creates it: properties one by one
    nw.setPageKey(QStringLiteral("networth"));
    EXPECT_TRUE(nw.selectedTypes().isEmpty());
    // setState takes the pending net worth filter: type Asset and category Bank.
    nw.setState(&state);
    EXPECT_EQ(nw.selectedTypes(), QStringList{kAsset});
    EXPECT_EQ(nw.selectedCategories(), QStringList{QStringLiteral("Bank")});
    // Asset and Bank together match entry 11 only.
    EXPECT_EQ(idsOf(nw.shownRecords()), QList<qint64>({11}));

    // The pending filter was consumed, so a second net worth page opens unfiltered.
    TransactionPage reopened(&state, TransactionType::networth);
    EXPECT_TRUE(reopened.selectedTypes().isEmpty());
    EXPECT_TRUE(reopened.selectedCategories().isEmpty());

    // The expense page takes its own pending category, which is then cleared from state.
    TransactionPage expense(&state, TransactionType::expense);
    EXPECT_EQ(expense.selectedCategories(), QStringList{QStringLiteral("Rent")});
    EXPECT_FALSE(state.pendingExpFilter());
}

// A kept page that is hidden recomputes nothing; shown again it starts as a
// page opened anew: its own filters and card states gone, another page's
// pending filter taken.
TEST_F(TransactionPageTest, HiddenPageWaitsAndStartsAfreshWhenShownAgain)
{
    loadNetWorth();
    TransactionPage page(&state, TransactionType::networth);
    // Filter and unfolded card 10 exist before hiding, so the reset on showing can be seen.
    page.toggleType(kLiability);
    page.tapCard(10);
    page.setActive(false);
    // Created after hiding, so the spy counts only what the hidden page emits.
    QSignalSpy changes(&page, &TransactionPage::changed);

    // Adding 14 and deleting 10 while hidden must not recompute the page.
    state.addNwItem(nwEntry(14, kAsset, QStringLiteral("Cash"), 5));
    state.deleteNwItem(10);
    EXPECT_EQ(changes.count(), 0);
    state.goToNetWorthFiltered(QStringLiteral("Cash"), kAsset);

    // One change on showing. The old filter gives way to the pending one (Cash and Asset gives
    // 14), and card 10's state is gone.
    page.setActive(true);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(page.selectedTypes(), QStringList{kAsset});
    EXPECT_EQ(page.selectedCategories(), QStringList{QStringLiteral("Cash")});
    EXPECT_EQ(idsOf(page.shownRecords()), QList<qint64>({14}));
    EXPECT_FALSE(page.isExpanded(10));
    EXPECT_FALSE(state.pendingNwCategory());

    // Shown again with nothing pending, the page clears its filters and lists April's 11, 12 and
    // the added 14.
    page.setActive(false);
    page.setActive(true);
    EXPECT_TRUE(page.selectedTypes().isEmpty()) << "the pending filter is taken once";
    EXPECT_EQ(idsOf(page.shownRecords()), QList<qint64>({11, 12, 14}));
}

TEST_F(TransactionPageTest, SaveItemReplacesTheEntryInPlaceWithOneSave)
{
    loadNetWorth();
    TransactionPage page(&state, TransactionType::networth);
    // Row 1 is entry 11, which holds a goal link and the emergency fund flag.
    EntryRecord edited = page.shownRecords().at(1);
    edited.insert(QStringLiteral("description"), QStringLiteral("Renamed"));
    edited.insert(QStringLiteral("amount"), 1200.5);
    // A null goal clears the link, and a removed flag key is stored as false.
    edited.insert(QStringLiteral("goal"), QVariant());
    edited.remove(QStringLiteral("isEmergencyFund"));
    page.saveItem(edited);

    // One edit leads to one save of the store.
    EXPECT_EQ(storage.saves.size(), 1);
    // Still four entries with 11 at index 1: the entry is replaced where it stood, not removed and
    // appended.
    ASSERT_EQ(state.nwItems().size(), 4);
    const NetWorthItem& stored = state.nwItems().at(1);
    EXPECT_EQ(stored.id, 11);
    EXPECT_EQ(stored.description, QStringLiteral("Renamed"));
    EXPECT_EQ(stored.amount, 1200.5);
    EXPECT_FALSE(stored.goal);
    EXPECT_FALSE(stored.isEmergencyFund);

    // Built before the expense exists: the page picks up the addition through state.
    TransactionPage expense(&state, TransactionType::expense);
    state.addExpItem(expEntry(5, QStringLiteral("Essential"), QStringLiteral("Rent"), 900));
    EntryRecord rent = expense.shownRecords().at(0);
    // An expense has no goal, so this key is dropped while the category change is kept.
    rent.insert(QStringLiteral("goal"), QStringLiteral("ignored"));
    rent.insert(QStringLiteral("category"), QStringLiteral("Housing"));
    expense.saveItem(rent);
    EXPECT_EQ(state.expItems(),
              QList<ExpenseItem>({{5, QStringLiteral("Essential"), QStringLiteral("Housing"),
                                   QStringLiteral("d5"), 900, kApril}}));
}

TEST_F(TransactionPageTest, CardStateBelongsToTheEntryAndResetsWhenItLeavesTheList)
{
    loadNetWorth();
    TransactionPage page(&state, TransactionType::networth);
    // Card states are kept per entry id; the first member is the unfolded flag and the second the
    // delete confirmation.
    page.tapCard(11);
    page.tapCard(12);
    page.askDelete(12);
    EXPECT_EQ(page.cardState(12), (EntryCardState{true, true}));
    // Tapping an unfolded card that awaits confirmation folds it and cancels the confirmation in
    // one step.
    page.tapCard(12);
    EXPECT_EQ(page.cardState(12), (EntryCardState{false, false})) << "a tap folds and ends the confirmation";
    page.tapCard(12);
    EXPECT_EQ(page.cardState(12), (EntryCardState{true, false}));
    page.askDelete(12);
    // Cancelling ends the confirmation but leaves the card unfolded.
    page.cancelDelete(12);
    EXPECT_EQ(page.cardState(12), (EntryCardState{true, false}));

    page.askDelete(10);
    EXPECT_EQ(page.cardState(10), EntryCardState{}) << "a folded card has no delete button";

    // Deleting 11 removes it from the list and saves the store once.
    page.askDelete(11);
    page.confirmDelete(11);
    EXPECT_EQ(idsOf(page.shownRecords()), QList<qint64>({10, 12}));
    EXPECT_EQ(page.cardState(12), (EntryCardState{true, false})) << "the card below keeps its own state";
    EXPECT_EQ(storage.saves.size(), 1);

    // Row 1 is now entry 12.
    page.saveItem(page.shownRecords().at(1));
    EXPECT_TRUE(page.isExpanded(12)) << "an edit keeps the card unfolded";

    // Filtering the liability out and back removes 12 from the list, which drops its state; with
    // 11 deleted, no card state is left.
    page.toggleType(kLiability);
    page.toggleType(kLiability);
    EXPECT_FALSE(page.isExpanded(12)) << "a card filtered out and back starts folded";
    EXPECT_TRUE(page.cardStatesView().isEmpty());
}

// The list view keeps a delegate per row: an edit, add, delete or filter must
// touch only its own rows, or every card would be rebuilt and the list scrolled back.
TEST_F(TransactionPageTest, CardModelChangesOnlyTheRowsOfChangedEntries)
{
    loadNetWorth();
    TransactionPage page(&state, TransactionType::networth);
    QAbstractItemModel* model = page.cardModel();
    // The tester checks the model's consistency on every change and reports faults as warnings.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Reads the ids in row order through the model, as the view sees them.
    const auto ids = [model] {
        QList<qint64> list;
        for (int row = 0; row < model->rowCount(); ++row)
            list.append(model->index(row, 0).data(EntryCardModel::IdRole).toLongLong());
        return list;
    };
    ASSERT_EQ(ids(), QList<qint64>({10, 11, 12}));
    EXPECT_EQ(model->index(1, 0).data(EntryCardModel::AmountTextRole), formatAmount(1000));
    // QML delegates read roles by name, so the role names must include "entryType".
    EXPECT_TRUE(model->roleNames().values().contains("entryType"));

    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    page.confirmDelete(11);
    EXPECT_EQ(ids(), QList<qint64>({10, 12}));
    ASSERT_EQ(removed.size(), 1);
    // rowsRemoved passes (parent, first, last), so argument 1 is the first removed row: entry 11's
    // row.
    EXPECT_EQ(removed[0][1].toInt(), 1);

    // Row 1 is now entry 12. Its edit must change only that row.
    EntryRecord edited = page.shownRecords().at(1);
    edited.insert(QStringLiteral("amount"), 99.0);
    page.saveItem(edited);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(model->index(1, 0).data(EntryCardModel::AmountTextRole), formatAmount(99));

    // A new April entry is appended as a single insert.
    state.addNwItem(nwEntry(20, kAsset, QStringLiteral("Cash"), 5));
    EXPECT_EQ(ids(), QList<qint64>({10, 12, 20}));
    EXPECT_EQ(inserted.size(), 1);

    // Deselecting and reselecting Asset removes and inserts rows; neither step resets the model.
    page.toggleType(kAsset);
    EXPECT_EQ(ids(), QList<qint64>({12, 20}));
    page.toggleType(kAsset);
    EXPECT_EQ(ids(), QList<qint64>({10, 12, 20}));
    EXPECT_EQ(resets.size(), 0);

    // Another month shares no card: its cards take the rows' places (the
    // first row changes, the others go), so the view keeps its delegates.
    QSignalSpy replaced(&page, &TransactionPage::cardsReplaced);
    // Spies are cleared so that only the month switch is counted.
    changed.clear();
    removed.clear();
    // March has one entry. It takes over row 0 through dataChanged, the remaining rows go in one
    // removal, and cardsReplaced fires once.
    state.setMonthIdx(1);
    EXPECT_EQ(ids(), QList<qint64>({13}));
    EXPECT_EQ(model->index(0, 0).data(EntryCardModel::AmountTextRole),
              formatAmount(state.curNwItems().first().amount));
    EXPECT_EQ(resets.size(), 0);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(replaced.size(), 1);

    // An unfolded card is not moved into another entry's place: the list is drawn afresh.
    state.setMonthIdx(0);
    page.tapCard(10);
    ASSERT_TRUE(page.isExpanded(10));
    const qsizetype resetsBefore = resets.size();
    replaced.clear();
    state.setMonthIdx(1);
    EXPECT_EQ(ids(), QList<qint64>({13}));
    EXPECT_EQ(resets.size(), resetsBefore + 1);
    EXPECT_TRUE(replaced.isEmpty());
}

// Edit opens the form with the card's record: it must be the record the stored
// entry gives, the net worth flag and link (matched, unmatched, none) included.
TEST_F(TransactionPageTest, CardRecordIsTheRecordOfTheStoredEntry)
{
    loadNetWorth();
    // Adds an income entry so that the income page has a row to compare.
    state.addIncItem(incEntry(20, QStringLiteral("Active Income"), QStringLiteral("Salary"), 5000));
    for (const TransactionType pageType : {TransactionType::networth, TransactionType::income}) {
        TransactionPage page(&state, pageType);
        // With no filter, monthRecords gives the month's records in row order, and both the
        // model's record role and shownRecords must match them.
        const QList<EntryRecord> expected = page.monthRecords();
        QAbstractItemModel* model = page.cardModel();
        ASSERT_EQ(model->rowCount(), expected.size());
        for (int row = 0; row < model->rowCount(); ++row) {
            EXPECT_EQ(model->index(row, 0).data(EntryCardModel::RecordRole).toMap(), expected[row])
                << "row " << row;
            EXPECT_EQ(page.shownRecords().at(row), expected[row]);
        }
    }
}

TEST_F(TransactionPageTest, CardsShowBadgesOnlyForWhatTheEntryCarries)
{
    loadNetWorth();
    // Two income entries, with the second type, Bonus, set apart from the first.
    state.addIncItem(incEntry(20, QStringLiteral("Active Income"), QStringLiteral("Salary"), 5000));
    state.addIncItem(incEntry(21, QStringLiteral("Bonus"), QStringLiteral("Salary"), 1500));

    TransactionPage netWorth(&state, TransactionType::networth);
    const QAbstractItemModel* nwCards = netWorth.cardModel();
    const auto nw = [nwCards](int row, int role) { return nwCards->index(row, 0).data(role); };
    // Row 1 is entry 11: the emergency fund badge, the matched goal's own name "House", and its
    // amount.
    EXPECT_TRUE(nw(1, EntryCardModel::ShowEfRole).toBool());
    EXPECT_EQ(nw(1, EntryCardModel::GoalNameRole), QStringLiteral("House"));
    EXPECT_EQ(nw(1, EntryCardModel::AmountTextRole), formatAmount(1000));
    EXPECT_EQ(nw(1, EntryCardModel::BorderColorRole), QStringLiteral("#4026a69a"));
    EXPECT_FALSE(nw(2, EntryCardModel::ShowEfRole).toBool());
    // Row 2 (entry 12) shows its unmatched link by the stored name.
    EXPECT_EQ(nw(2, EntryCardModel::GoalNameRole), QStringLiteral("Boat"));
    // Row 0 is the Loan liability, which has no goal link.
    EXPECT_FALSE(nw(0, EntryCardModel::ShowGoalRole).toBool());

    TransactionPage income(&state, TransactionType::income);
    const QAbstractItemModel* incCards = income.cardModel();
    // Income cards never show fund or goal badges.
    for (int row = 0; row < incCards->rowCount(); ++row) {
        EXPECT_FALSE(incCards->index(row, 0).data(EntryCardModel::ShowEfRole).toBool());
        EXPECT_FALSE(incCards->index(row, 0).data(EntryCardModel::ShowGoalRole).toBool());
    }
    EXPECT_EQ(incCards->index(1, 0).data(EntryCardModel::ColorRole), state.accentColorName())
        << "a type without a colour takes the accent";
    // Bonus, seen last, comes last in the type totals.
    EXPECT_EQ(income.typeTotals().last(), (QPair<QString, double>{QStringLiteral("Bonus"), 1500}));
    // Income offers no goals in the form, and both entries share one category, which is listed
    // once.
    EXPECT_TRUE(income.formGoals().isEmpty());
    EXPECT_EQ(income.formCategories(), QStringList{QStringLiteral("Salary")});
    EXPECT_TRUE(income.totalText().startsWith(QStringLiteral("Total: ")));
    // Only the net worth page gives a net worth line; the others label a plain total.
    EXPECT_TRUE(income.netWorthText().isEmpty());
}

} // namespace
