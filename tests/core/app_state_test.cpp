/*
 * Exercises AppState over a FakeStorage: every data change fires changed once and saves the whole
 * data set, while navigation, filters and month selection change only what is shown. The fixture
 * pins today's date and starts each test from an empty, already saved data set with the save log
 * cleared, so save counts start at zero. Reload tests drive onOutsideChange to check how the
 * window's own changes are carried over an outside version, when a copy of the window's version is
 * kept, and how undo history survives. Undo and redo, the history limit, load notices and repeated
 * ids are checked last.
 */
#include "app_constants.h"
#include "app_state.h"
#include "fake_storage.h"
#include "formatters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace aurelo;
using aurelo::testing::FakeStorage;

namespace {

// Builds an "Asset" entry described as "d" in the given month, with category "Bank" and no goal
// unless given. Undo texts name entries by that description, hence "Undo: add d" and "Undo: edit
// d" below.
NetWorthItem nw(qint64 id, const QString& month, double amount, std::optional<QString> goal = std::nullopt,
                const QString& category = QStringLiteral("Bank"))
{
    return {id, QStringLiteral("Asset"), category, QStringLiteral("d"), amount, month, false, goal};
}

// Builds a goal whose only varying fields are id, name and the manual current value (0 unless
// given); everything else is fixed, so tests tell goals apart by those three.
Goal goal(qint64 id, const QString& name, double current = 0)
{
    return {id, name, 1000, current, std::nullopt, std::nullopt, 0xFF039BE5};
}

class AppStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes today so curMonth() is "2026-04" and month index 1 is "2026-03", which
        // DerivedViewsFollowTheSelectedMonth relies on.
        setMonthsTodayForTesting(QDate(2026, 4, 10));
        storage.stored = emptyStorageData;
        // init returns an error text or nothing, and nothing means success. Opening an empty data
        // set writes it once (see AppStateInit), so the log is cleared next and each test counts
        // only its own saves.
        ASSERT_FALSE(state.init(&storage));
        storage.saves.clear();
    }
    // setTweaks also changes the process-wide activeCurrency(), so each test puts INR back for the
    // next one.
    void TearDown() override { setActiveCurrency(QStringLiteral("INR")); }

    FakeStorage storage;
    AppState state;
};

} // namespace

TEST_F(AppStateTest, EachOperationNotifiesOnceAndSavesTheWholeDataSetOnce)
{
    QSignalSpy spy(&state, &AppState::changed);
    const QString month = QStringLiteral("2026-04");
    // A batch add counts as one operation, and so does updating id 99, which matches no entry: it
    // still notifies once and saves once.
    const std::vector<std::function<void()>> operations{
        [&] { state.addNwItem(nw(1, month, 10)); },
        [&] {
            state.addNwItems({nw(2, month, 20), nw(3, month, 30)});
        },
        [&] { state.updateNwItem(nw(2, month, 25)); },
        [&] { state.updateNwItem(nw(99, month, 1)); },
        [&] { state.deleteNwItem(3); },
        [&] {
            state.addIncItem({10, QStringLiteral("Active Income"), QStringLiteral("Salary"), {}, 5, month});
        },
        [&] {
            state.addExpItems({{20, QStringLiteral("Essential"), QStringLiteral("Rent"), {}, 3, month}});
        },
        [&] {
            state.addEfEntry({30, month, 100, 10, std::nullopt});
        },
        [&] { state.setEfTargetMonths(9); },
        [&] { state.setTweaks(state.tweaks().copyWith(std::nullopt, QStringLiteral("USD"))); },
        [&] { state.setPlannedPct(QStringLiteral("Bank"), 40); },
        [&] { state.addGoal(goal(40, QStringLiteral("Car"))); },
        [&] {
            state.addAccount({50, QStringLiteral("Savings")});
        },
        [&] {
            state.addTransferRule({60, 50, 50, 10, 5, std::nullopt});
        },
        [&] { state.deleteTransferRule(60); },
    };
    // After operation i there are exactly i + 1 signals and i + 1 saves, and the last save equals
    // the current snapshot, so every save carries the full data set.
    for (size_t i = 0; i < operations.size(); ++i) {
        operations[i]();
        EXPECT_EQ(spy.count(), qsizetype(i + 1));
        EXPECT_EQ(storage.saves.size(), qsizetype(i + 1));
        EXPECT_EQ(storage.saves.last(), state.snapshot());
    }
    // Entries 1 and 2 remain, because 3 was deleted and the update of 99 added nothing; entry 2
    // holds its updated amount of 25.
    const StorageData& last = storage.saves.last();
    ASSERT_EQ(last.nwItems.size(), 2);
    EXPECT_EQ(last.nwItems[1].amount, 25);
    EXPECT_EQ(last.efTargetMonths, 9);
    // Changing the currency in the tweaks also switches the process-wide active currency.
    EXPECT_EQ(activeCurrency(), QStringLiteral("USD"));
    EXPECT_EQ(last.plannedPct.size(), 1);
    EXPECT_TRUE(last.transferRules.isEmpty());
}

TEST_F(AppStateTest, SnapshotsNeverChangeAfterwards)
{
    // The saved copy is a value: a later edit and delete of the same entry leave it at one entry
    // of 10.
    state.addNwItem(nw(1, QStringLiteral("2026-04"), 10));
    const StorageData before = storage.saves.last();
    state.updateNwItem(nw(1, QStringLiteral("2026-04"), 99));
    state.deleteNwItem(1);
    EXPECT_EQ(before.nwItems.size(), 1);
    EXPECT_EQ(before.nwItems[0].amount, 10);
}

TEST_F(AppStateTest, DeletingAnAccountRemovesRulesBothWaysWithOneSave)
{
    state.addAccount({1, QStringLiteral("A")});
    state.addAccount({2, QStringLiteral("B")});
    state.addAccount({3, QStringLiteral("C")});
    state.addTransferRule({10, 1, 2, 5, 1, std::nullopt});
    state.addTransferRule({11, 2, 1, 5, 1, std::nullopt});
    state.addTransferRule({12, 2, 3, 5, 1, std::nullopt});
    storage.saves.clear();
    // Account 1 is the source of rule 10 and the target of rule 11, so both go; rule 12, between
    // accounts 2 and 3, stays, and the whole cascade costs a single save.
    state.deleteAccount(1);
    EXPECT_EQ(storage.saves.size(), 1);
    ASSERT_EQ(state.transferRules().size(), 1);
    EXPECT_EQ(state.transferRules()[0].id, 12);
    EXPECT_EQ(state.accounts().size(), 2);
}

TEST_F(AppStateTest, GoalRenameMovesLinksInEveryMonthUnlessOnlyCaseChanged)
{
    state.addGoal(goal(1, QStringLiteral("Car")));
    // Goal links match the goal name ignoring case and surrounding spaces: " car" and "CAR" both
    // link to "Car", and they sit in different months.
    state.addNwItems({nw(1, QStringLiteral("2026-04"), 10, QStringLiteral(" car")),
                      nw(2, QStringLiteral("2025-01"), 20, QStringLiteral("CAR")),
                      nw(3, QStringLiteral("2026-04"), 30, QStringLiteral("House"))});

    // "car  " differs from "Car" only in case and spaces, so the links keep their own spelling.
    state.updateGoal(goal(1, QStringLiteral("car  ")));
    EXPECT_EQ(state.nwItems()[0].goal, QStringLiteral(" car"));

    // A real rename rewrites every linked entry to the new name, in both months; the "House" link
    // is untouched.
    state.updateGoal(goal(1, QStringLiteral("New Car")));
    EXPECT_EQ(state.nwItems()[0].goal, QStringLiteral("New Car"));
    EXPECT_EQ(state.nwItems()[1].goal, QStringLiteral("New Car"));
    EXPECT_EQ(state.nwItems()[2].goal, QStringLiteral("House"));

    // Goal 2's name matches the links ignoring case, yet deleting goal 1 still clears both of
    // them, while the unrelated "House" link stays.
    state.addGoal(goal(2, QStringLiteral("new car")));
    state.deleteGoal(1);
    EXPECT_FALSE(state.nwItems()[0].goal);
    EXPECT_FALSE(state.nwItems()[1].goal);
    EXPECT_EQ(state.nwItems()[2].goal, QStringLiteral("House"));
    ASSERT_EQ(state.goals().size(), 1);
}

TEST_F(AppStateTest, DerivedViewsFollowTheSelectedMonth)
{
    state.addGoal(goal(1, QStringLiteral("Car"), 500));
    state.addGoal(goal(2, QStringLiteral("Boat"), 70));
    state.addGoal(goal(3, QStringLiteral("car")));
    // The categories differ only in case or a trailing space; entry 4 has no category and no goal.
    state.addNwItems({nw(1, QStringLiteral("2026-04"), 100, QStringLiteral("car"), QStringLiteral("bank")),
                      nw(2, QStringLiteral("2026-04"), -100, QStringLiteral("CAR"), QStringLiteral("Bank")),
                      nw(3, QStringLiteral("2026-03"), 40, QStringLiteral("Boat"), QStringLiteral("Bank ")),
                      nw(4, QStringLiteral("2026-04"), 5, std::nullopt, QString())});

    EXPECT_EQ(state.curMonth(), QStringLiteral("2026-04"));
    // Only the three April entries are current; the March entry is not.
    EXPECT_EQ(state.curNwItems().size(), 3);
    // Categories come from every month, kept as distinct exact strings in code-point order, with
    // the empty one left out.
    EXPECT_EQ(state.nwCategories(),
              (QStringList{QStringLiteral("Bank"), QStringLiteral("Bank "), QStringLiteral("bank")}));

    // Goal 3 "car" matches the same links ignoring case, yet the link counts credit only goal 1,
    // with both entries.
    QList<Goal> goals = state.resolvedGoals();
    EXPECT_EQ(goals[0].current, 0);  // linked entries summing to zero replace the manual value
    EXPECT_EQ(goals[1].current, 70); // no link this month: the manual value stands
    EXPECT_EQ(goals[2].current, 0);
    EXPECT_EQ(state.goalNwLinkCounts(), (QHash<qint64, int>{{1, 2}}));

    QSignalSpy spy(&state, &AppState::changed);
    // Indexes 12 and -1 lie outside the month list and are ignored without a signal; index 1
    // selects March, where Boat's linked 40 replaces its manual 70.
    state.setMonthIdx(12);
    state.setMonthIdx(-1);
    EXPECT_EQ(spy.count(), 0);
    state.setMonthIdx(1);
    EXPECT_EQ(spy.count(), 1);
    goals = state.resolvedGoals();
    EXPECT_EQ(goals[1].current, 40);
    EXPECT_EQ(state.goalNwLinkCounts(), (QHash<qint64, int>{{2, 1}}));
    // Four saves: three addGoal calls and one addNwItems; the month switches add none.
    EXPECT_EQ(storage.saves.size(), 4); // navigation never saves
}

TEST_F(AppStateTest, PendingFiltersAreHandedOverOnce)
{
    QSignalSpy spy(&state, &AppState::pageChanged);
    QSignalSpy dataSpy(&state, &AppState::changed);
    // Each goTo call switches the page and parks a filter; consuming it hands it over and clears
    // it, so a second consume returns nothing.
    state.goToExpenseFiltered(QStringLiteral("Rent"));
    EXPECT_EQ(state.page(), QStringLiteral("expense"));
    EXPECT_EQ(state.consumePendingExpFilter(), QStringLiteral("Rent"));
    EXPECT_FALSE(state.consumePendingExpFilter());

    state.goToNetWorthFiltered(QStringLiteral("Bank"), QStringLiteral("Asset"));
    // The net-worth filter is a category and type pair; after it is consumed, its first part is
    // empty.
    const auto [category, type] = state.consumePendingNwFilter();
    EXPECT_EQ(category, QStringLiteral("Bank"));
    EXPECT_EQ(type, QStringLiteral("Asset"));
    EXPECT_FALSE(state.consumePendingNwFilter().first);

    state.goToIncomeFiltered(QStringLiteral("Salary"));
    EXPECT_EQ(state.page(), QStringLiteral("income"));
    EXPECT_EQ(state.consumePendingIncFilter(), QStringLiteral("Salary"));
    // Three page switches give three pageChanged signals, with no data change and no save.
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(dataSpy.count(), 0) << "showing another page changes no data";
    EXPECT_TRUE(storage.saves.isEmpty());
}

TEST_F(AppStateTest, FolderChangeCancelledLoadedAndReset)
{
    // Sets a non-default currency, page and month so the reset below shows which of them it keeps.
    state.setTweaks({0xFF7E57C2, QStringLiteral("USD")});
    state.setPage(QStringLiteral("settings"));
    state.setMonthIdx(2);
    QSignalSpy spy(&state, &AppState::changed);
    storage.saves.clear();

    // No folder picked counts as cancelled: the result is empty and nothing is signalled or saved.
    storage.picked.reset();
    EXPECT_FALSE(state.pickAndChangeFolder().result);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(storage.saves.isEmpty());

    StorageData other;
    other.goals = {goal(5, QStringLiteral("Trip"))};
    other.tweaks.currency = QStringLiteral("EUR");
    // "/other" now has stored data, so picking it loads that data: its goal and EUR currency take
    // over, and loading saves nothing.
    storage.folderData.insert(QStringLiteral("/other"), other);
    storage.picked = QStringLiteral("/other");
    EXPECT_EQ(state.pickAndChangeFolder().result, FolderChangeResult::loaded);
    EXPECT_EQ(state.goals().size(), 1);
    EXPECT_EQ(activeCurrency(), QStringLiteral("EUR"));
    EXPECT_TRUE(storage.saves.isEmpty());

    // "/empty" has no entry in folderData, so the store resets to the empty data set and writes it
    // once; page and month index survive and the currency returns to INR.
    storage.picked = QStringLiteral("/empty");
    EXPECT_EQ(state.pickAndChangeFolder().result, FolderChangeResult::reset);
    EXPECT_EQ(state.snapshot(), emptyStorageData);
    EXPECT_EQ(storage.saves.size(), 1);
    EXPECT_EQ(state.page(), QStringLiteral("settings"));
    EXPECT_EQ(state.monthIdx(), 2);
    EXPECT_EQ(activeCurrency(), QStringLiteral("INR"));
    // One changed signal comes from the load and one from the reset.
    EXPECT_EQ(spy.count(), 2);
}

TEST(AppStateInit, EmptyFolderIsWrittenAndAFailedFirstSaveIsReturned)
{
    FakeStorage storage;
    AppState state;
    QSignalSpy spy(&state, &AppState::changed);
    // The first save of the empty folder fails, so init returns that error, stays not ready and
    // signals nothing.
    storage.failWith = QStringLiteral("disk full");
    EXPECT_EQ(state.init(&storage), QStringLiteral("disk full"));
    EXPECT_FALSE(state.ready());
    EXPECT_EQ(spy.count(), 0);

    storage.failWith.reset();
    // Once saving works, init writes the empty data set once and signals once.
    EXPECT_FALSE(state.init(&storage));
    EXPECT_TRUE(state.ready());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(storage.saves.size(), 1);

    // A failing save is reported once when it starts failing; its status lasts until it succeeds.
    QSignalSpy failures(&state, &AppState::saveFailed);
    QSignalSpy statuses(&state, &AppState::saveStatusChanged);
    // A status carries the unsaved count first and the error text third. Two failing statuses in a
    // row raise saveFailed once, with their text, while the unsaved count follows the latest
    // status.
    storage.onStatus({2, QDateTime(), QStringLiteral("read-only"), {}});
    storage.onStatus({3, QDateTime(), QStringLiteral("read-only"), {}});
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures[0][0].toString(), QStringLiteral("read-only"));
    EXPECT_EQ(state.saveStatus().unsaved, 3);
    // A default status has no error, which clears it; each of the three statuses emitted
    // saveStatusChanged.
    storage.onStatus({});
    EXPECT_EQ(statuses.count(), 3);
    EXPECT_FALSE(state.saveStatus().error.has_value());
}

TEST(AppStateInit, FileThatCannotBeReadKeepsTheStoreClosedAndWritesNothing)
{
    FakeStorage storage;
    storage.stored = emptyStorageData;
    // A load error at init is returned as it is; the store stays closed and writes nothing over
    // the unreadable files.
    storage.failLoadWith = QStringLiteral("cannot read goals.csv");
    AppState state;
    EXPECT_EQ(state.init(&storage), QStringLiteral("cannot read goals.csv"));
    EXPECT_FALSE(state.ready());
    EXPECT_TRUE(storage.saves.isEmpty());
}

TEST(AppStateReload, OutsideChangesAreReadAgainOrKeptWhenUnreadable)
{
    FakeStorage storage;
    StorageData first = emptyStorageData;
    first.nwItems = {nw(1, QStringLiteral("2026-01"), 10)};
    storage.stored = first;
    AppState state;
    ASSERT_FALSE(state.init(&storage));
    QSignalSpy reloaded(&state, &AppState::reloaded);
    QSignalSpy failed(&state, &AppState::reloadFailed);

    StorageData edited = first;
    edited.nwItems.append(nw(2, QStringLiteral("2026-01"), 20));
    storage.stored = edited;
    // An outside change with readable files replaces the data in memory: two entries now, and one
    // reloaded signal.
    storage.onOutsideChange();
    EXPECT_EQ(state.nwItems().size(), 2);
    EXPECT_EQ(reloaded.count(), 1);

    storage.failLoadWith = QStringLiteral("cannot read networth.csv");
    // An unreadable reload keeps the two entries in memory and reports the error through
    // reloadFailed.
    storage.onOutsideChange();
    EXPECT_EQ(state.nwItems().size(), 2);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].toString(), QStringLiteral("cannot read networth.csv"));
    // Reading is no change of the user's: nothing is saved.
    EXPECT_TRUE(storage.saves.isEmpty());
}

// Collects entry ids in order, so the reload tests can check where carried-over entries land.
QList<qint64> nwIds(const AppState& state)
{
    QList<qint64> ids;
    for (const NetWorthItem& item : state.nwItems())
        ids.append(item.id);
    return ids;
}

TEST(AppStateReload, AnOutsideVersionMadeBeforeTheWindowsChangesKeepsThemAsOneStep)
{
    const QString month = QStringLiteral("2026-01");
    FakeStorage storage;
    StorageData first = emptyStorageData;
    first.nwItems = {nw(1, month, 10)};
    storage.stored = first;
    AppState state;
    ASSERT_FALSE(state.init(&storage));
    // Both adds are saved, so the files hold entries 1, 2 and 3 before the outside version
    // replaces them.
    state.addNwItem(nw(2, month, 20));
    state.addNwItem(nw(3, month, 30));
    // Right after the window's save, a version made from the first one replaces the files.
    StorageData theirs = first;
    theirs.nwItems.append(nw(9, month, 90));
    storage.stored = theirs;
    storage.saves.clear();
    // The outside version lacks the window's two adds, so they are reapplied after the outside
    // entries, giving 1, 9, 2, 3, and the merged set is saved once.
    storage.onOutsideChange();

    EXPECT_EQ(nwIds(state), (QList<qint64>{1, 9, 2, 3}));
    // reapplied counts the window's changes that were carried over, here the two adds.
    EXPECT_EQ(state.lastReload().reapplied, 2);
    ASSERT_EQ(storage.saves.size(), 1);
    EXPECT_EQ(storage.saves.last(), state.snapshot());
    // One step takes the window's changes back; the steps before it no longer apply.
    EXPECT_EQ(state.undoText(), QStringLiteral("Undo: keep the changes made in this window"));
    // Undo returns exactly to the outside version, and history stops there: the two add steps are
    // gone.
    state.undo();
    EXPECT_EQ(state.snapshot(), theirs);
    EXPECT_FALSE(state.canUndo());
    state.redo();
    EXPECT_EQ(nwIds(state), (QList<qint64>{1, 9, 2, 3}));
}

TEST(AppStateReload, AChangeCarriedOverOnceIsNotCarriedAgainOverAVersionMadeFromIt)
{
    const QString month = QStringLiteral("2026-01");
    FakeStorage storage;
    StorageData first = emptyStorageData;
    first.nwItems = {nw(1, month, 10)};
    storage.stored = first;
    AppState state;
    ASSERT_FALSE(state.init(&storage));
    state.addNwItem(nw(2, month, 20));
    // A version made before the window's save lands after it: entry 2 is carried over and saved.
    StorageData theirs = first;
    theirs.nwItems.append(nw(9, month, 90));
    storage.stored = theirs;
    // Entry 2 is carried over behind 1 and 9, and that merge is saved.
    storage.onOutsideChange();
    ASSERT_EQ(nwIds(state), (QList<qint64>{1, 9, 2}));
    // That save is found in place; the other side then removes entry 2 from
    // it: it stays removed, here and in the files.
    storage.seenInPlace = storage.saves.last();
    StorageData next = state.snapshot();
    next.nwItems.removeById(2);
    storage.stored = next;
    storage.saves.clear();
    // Entry 2's add was already in the version the other side edited, so it is not carried again:
    // nothing is reapplied and nothing is saved.
    storage.onOutsideChange();
    EXPECT_EQ(nwIds(state), (QList<qint64>{1, 9}));
    EXPECT_EQ(state.lastReload().reapplied, 0);
    EXPECT_TRUE(storage.saves.isEmpty());
}

// One record through a save of the window, found in place in the files or
// not, and an outside version that replaced the files after it.
TEST(AppStateReload, AChangeFoundInTheFilesIsNotMadeAgainOneNotFoundThereIs)
{
    const QString month = QStringLiteral("2026-01");
    const std::optional<NetWorthItem> none;
    const NetWorthItem original = nw(1, month, 10);
    const NetWorthItem mine = nw(1, month, 15);
    const NetWorthItem theirs = nw(1, month, 12);
    // Each case walks record 1 through being read, saved, maybe changed again and replaced from
    // outside; result is what the window ends with, and windowVersionKept says whether a copy of
    // the window's data is kept.
    struct Case {
        const char* what;
        std::optional<NetWorthItem> read;    // as the window read it
        std::optional<NetWorthItem> saved;   // as the window saved it
        bool seen;                           // that save was found in place
        std::optional<NetWorthItem> later;   // changed here after that save
        std::optional<NetWorthItem> outside; // in the outside version
        std::optional<NetWorthItem> result;
        bool windowVersionKept;
    };
    const std::optional<NetWorthItem> same = std::nullopt; // `later`: not changed after the save
    // When the save was seen, changes up to it already reached the other side and only later ones
    // are carried. When it was not seen, the window's change is carried unless the outside also
    // moved the record away from what was read; then the outside version wins and the window's
    // version is kept as a copy.
    const QList<Case> cases = {
        {"added here, seen, deleted there", none, mine, true, same, none, none, false},
        {"added here, not seen: made before", none, mine, false, same, none, mine, false},
        {"added here after the seen save", none, none, true, mine, none, mine, false},
        {"edited here, seen, edited there", original, mine, true, same, theirs, theirs, false},
        {"edited here, not seen, edited there", original, mine, false, same, theirs, theirs, true},
        {"edited here, not seen, as read there", original, mine, false, same, original, mine, false},
        {"edited again after the seen save, edited there", original, mine, true, nw(1, month, 16), theirs,
         theirs, true},
        {"deleted here, seen, edited there", original, none, true, same, theirs, theirs, false},
        {"deleted here, not seen, edited there", original, none, false, same, theirs, theirs, true},
        {"deleted here, not seen, as read there", original, none, false, same, original, none, false},
    };
    // Every data set also holds entry 5, so the check at the end can see that an unrelated record
    // passes through unchanged.
    const auto withRecord = [](const std::optional<NetWorthItem>& item) {
        StorageData data = emptyStorageData;
        data.nwItems = {nw(5, QStringLiteral("2026-01"), 50)};
        if (item)
            data.nwItems.append(*item);
        return data;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeStorage storage;
        storage.stored = withRecord(c.read);
        AppState state;
        ASSERT_FALSE(state.init(&storage));
        // replaceData records and saves the window's change, as an edit would.
        state.replaceData(withRecord(c.saved), QStringLiteral("change"));
        if (c.seen)
            storage.seenInPlace = storage.stored;
        if (c.later)
            state.replaceData(withRecord(c.later), QStringLiteral("change again"));
        // Taken before the reload, to compare with any copy of the window's version.
        const StorageData window = state.snapshot();
        storage.stored = withRecord(c.outside);
        storage.onOutsideChange();
        // findById gives none when the record is absent, which matches the cases whose result is
        // none.
        EXPECT_EQ(state.snapshot().nwItems.findById(1), c.result);
        EXPECT_EQ(state.nwItems().size(), c.result ? 2 : 1); // the other record stays as it was
        EXPECT_EQ(storage.keptWindowVersions,
                  c.windowVersionKept ? QList<StorageData>{window} : QList<StorageData>{});
    }
}

TEST(AppStateReload, AnOutsideEditOfTheSavedFilesKeepsTheStepsThatStillApply)
{
    const QString month = QStringLiteral("2026-01");
    FakeStorage storage;
    StorageData first = emptyStorageData;
    first.nwItems = {nw(1, month, 10)};
    storage.stored = first;
    AppState state;
    ASSERT_FALSE(state.init(&storage));
    state.addNwItem(nw(2, month, 20));
    state.updateNwItem(nw(2, month, 25));
    // A spreadsheet opens the saved files and changes entry 1.
    StorageData theirs = *storage.stored;
    theirs.nwItems.replaceById(nw(1, month, 11));
    storage.stored = theirs;
    storage.saves.clear();
    // The outside version contains every change of the window, so nothing is reapplied or saved,
    // and the history survives with the edit of entry "d" as its latest step.
    storage.onOutsideChange();

    EXPECT_EQ(state.snapshot(), theirs);
    EXPECT_EQ(state.lastReload().reapplied, 0);
    EXPECT_TRUE(storage.saves.isEmpty());
    EXPECT_EQ(state.undoText(), QStringLiteral("Undo: edit d"));
    state.undo();
    // Undo works on top of the outside data: taking back the edit and the add of entry 2 leaves
    // entry 1 at the outside amount of 11.
    state.undo();
    // Both steps are taken back; the outside edit stays.
    EXPECT_EQ(nwIds(state), QList<qint64>{1});
    EXPECT_EQ(state.nwItems().findById(1)->amount, 11);
    EXPECT_FALSE(state.canUndo());
}

TEST(AppStateReload, ARecordChangedOutsideAndHereKeepsTheOutsideVersionAndACopyOfTheWindows)
{
    const QString month = QStringLiteral("2026-01");
    FakeStorage storage;
    StorageData first = emptyStorageData;
    first.nwItems = {nw(1, month, 10), nw(2, month, 20)};
    storage.stored = first;
    AppState state;
    ASSERT_FALSE(state.init(&storage));
    // Both records are changed and saved here; the outside version starts from the first read and
    // changes only entry 1.
    state.updateNwItem(nw(1, month, 15));
    state.updateNwItem(nw(2, month, 25));
    const StorageData window = state.snapshot();
    StorageData theirs = first;
    theirs.nwItems.replaceById(nw(1, month, 12));
    storage.stored = theirs;
    storage.onOutsideChange();

    EXPECT_EQ(state.nwItems().findById(1)->amount, 12); // changed both ways: the files' version
    EXPECT_EQ(state.nwItems().findById(2)->amount, 25); // changed here only: carried over
    EXPECT_EQ(state.lastReload().reapplied, 1);
    EXPECT_EQ(state.lastReload().conflicts, 1);
    // reapplied counts entry 2 and conflicts counts entry 1; copies lists the file names reported
    // for the kept window version.
    EXPECT_EQ(state.lastReload().copies, QStringList{QStringLiteral("window-version_expense.csv")});
    ASSERT_EQ(storage.keptWindowVersions.size(), 1);
    // The kept copy is the window's full data from before the reload, with entry 1 still at 15.
    EXPECT_EQ(storage.keptWindowVersions.first(), window);
}

TEST(AppStateReload, FilesThatAreGoneAreWrittenAgainNotReadAsEmpty)
{
    FakeStorage storage;
    StorageData first = emptyStorageData;
    first.nwItems = {nw(1, QStringLiteral("2026-01"), 10)};
    storage.stored = first;
    AppState state;
    ASSERT_FALSE(state.init(&storage));
    QSignalSpy gone(&state, &AppState::filesGone);
    QSignalSpy reloaded(&state, &AppState::reloaded);
    // The folder was removed (or re-created empty).
    storage.stored = emptyStorageData;
    // filesGone makes this read count as missing files instead of an empty data set.
    storage.filesGone = true;
    storage.onOutsideChange();
    // The window keeps its data, emits filesGone instead of reloaded and writes its data back
    // once.
    EXPECT_EQ(state.snapshot(), first);
    EXPECT_EQ(gone.count(), 1);
    EXPECT_EQ(reloaded.count(), 0);
    ASSERT_EQ(storage.saves.size(), 1);
    EXPECT_EQ(storage.saves.first(), first);
}

TEST_F(AppStateTest, EveryKindOfChangeIsUndoneAndRedoneExactly)
{
    const QString month = QStringLiteral("2026-04");
    // Two accounts with rules in both directions are set up here so that the account deletion at
    // the end of the table still has a rule to take with it.
    state.addGoal(goal(1, QStringLiteral("House")));
    state.addNwItems({nw(1, month, 10, QStringLiteral("House")), nw(2, month, 20)});
    state.addExpItem({3, QStringLiteral("Essential"), QStringLiteral("Groceries"), {}, 5, month});
    state.addAccount({7, QStringLiteral("Savings")});
    state.addAccount({8, QStringLiteral("Main")});
    state.addTransferRule({9, 7, 8, 100, 1, std::nullopt});
    state.addTransferRule({10, 8, 7, 50, 2, std::nullopt});
    // Each change comes with the undo text it must produce. Goal edits name the goal before the
    // change ("House"), deletes the current name ("Home"); a batch add reads "copy 2 entries"; a
    // begin/end change group folds two allocation edits into one step named by the group.
    const struct {
        std::function<void()> change;
        QString undoText;
    } changes[] = {
        {[&] { state.addNwItem(nw(4, month, 5)); }, QStringLiteral("Undo: add d")},
        {[&] {
             state.updateExpItem({3, QStringLiteral("Essential"), QStringLiteral("Groceries"), {}, 6, month});
         },
         QStringLiteral("Undo: edit Groceries")},
        {[&] { state.deleteExpItem(3); }, QStringLiteral("Undo: delete Groceries")},
        {[&] {
             state.addIncItems({{11, QStringLiteral("Active Income"), QStringLiteral("Pay"), {}, 1, month},
                                {12, QStringLiteral("Active Income"), QStringLiteral("Pay"), {}, 2, month}});
         },
         QStringLiteral("Undo: copy 2 entries")},
        {[&] { state.updateGoal(goal(1, QStringLiteral("Home"))); }, QStringLiteral("Undo: edit goal House")},
        {[&] { state.deleteGoal(1); }, QStringLiteral("Undo: delete goal Home")},
        {[&] {
             state.addEfEntry({30, month, 100, 10, std::nullopt});
         },
         QStringLiteral("Undo: log the emergency fund")},
        {[&] { state.setEfTargetMonths(9); }, QStringLiteral("Undo: change the emergency fund target")},
        {[&] {
             state.setTweaks(AppTweaks{0xFF123456, QStringLiteral("USD")});
         },
         QStringLiteral("Undo: change the currency")},
        {[&] {
             state.beginChangeGroup(QStringLiteral("change the allocation"));
             state.setPlannedPct(QStringLiteral("Bank"), 60);
             state.setPlannedPct(QStringLiteral("Stocks"), 40);
             state.endChangeGroup();
         },
         QStringLiteral("Undo: change the allocation")},
        {[&] {
             state.updateAccount({7, QStringLiteral("Rainy day")});
         },
         QStringLiteral("Undo: edit account Rainy day")},
        {[&] {
             state.updateTransferRule({9, 7, 8, 120, 1, std::nullopt});
         },
         QStringLiteral("Undo: edit a transfer rule")},
        {[&] { state.deleteTransferRule(10); }, QStringLiteral("Undo: delete a transfer rule")},
        {[&] { state.deleteAccount(7); }, QStringLiteral("Undo: delete account Rainy day")},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.undoText.toStdString());
        const StorageData before = state.snapshot();
        // Noted because setTweaks changes the process-wide currency, which undo has to restore as
        // well.
        const QString currencyBefore = activeCurrency();
        c.change();
        const StorageData after = state.snapshot();
        ASSERT_NE(after, before);
        EXPECT_EQ(state.undoText(), c.undoText);
        const qsizetype saves = storage.saves.size();

        // Undo restores the snapshot exactly and saves it as one more save.
        state.undo();
        EXPECT_EQ(state.snapshot(), before);
        EXPECT_EQ(storage.saves.last(), before);
        EXPECT_EQ(storage.saves.size(), saves + 1);
        EXPECT_EQ(activeCurrency(), currencyBefore);
        // mid(6) drops the six characters of "Undo: ", so the redo text names the same step.
        EXPECT_EQ(state.redoText(), QStringLiteral("Redo: ") + c.undoText.mid(6));

        state.redo();
        EXPECT_EQ(state.snapshot(), after);
        EXPECT_EQ(storage.saves.last(), after);
        // After the latest step is redone, nothing is left to redo.
        EXPECT_FALSE(state.canRedo());
    }
    // Back through all of them to where the table started.
    for (size_t i = 0; i < std::size(changes); ++i)
        state.undo();
    // Undoing every change of the table returns to the setup: two entries, one expense and both
    // rules.
    EXPECT_EQ(state.nwItems().size(), 2);
    EXPECT_EQ(state.expItems().size(), 1);
    EXPECT_EQ(state.transferRules().size(), 2);
}

TEST_F(AppStateTest, HistoryIsBoundedAndANewChangeDropsWhatWasUndone)
{
    // Makes kHistoryLimit + 20 changes, setting the target to 0, 1, up to kHistoryLimit + 19.
    for (int i = 0; i < AppState::kHistoryLimit + 20; ++i)
        state.setEfTargetMonths(i);
    int undone = 0;
    while (state.canUndo()) {
        state.undo();
        ++undone;
    }
    // Only the last kHistoryLimit calls (i = 20 upward) can be undone, which leaves the value from
    // call i = 19; undoText is empty once nothing remains.
    EXPECT_EQ(undone, AppState::kHistoryLimit);
    EXPECT_EQ(state.efTargetMonths(), 19);
    EXPECT_EQ(state.undoText(), QString());

    // Redo reapplies call 20 (target 20); the new change to 3 then drops every step left to redo.
    state.redo();
    state.setEfTargetMonths(3);
    EXPECT_FALSE(state.canRedo());
    // Navigation is no change to take back.
    state.setPage(QStringLiteral("goals"));
    // The page switch is not a step, so undo takes back the change to 3, restoring 20, and the
    // page stays.
    state.undo();
    EXPECT_EQ(state.efTargetMonths(), 20);
    EXPECT_EQ(state.page(), QStringLiteral("goals"));
}

TEST_F(AppStateTest, DeletesSayWhatWentAndReadingTheDataSetAnewClearsTheHistory)
{
    QSignalSpy deleted(&state, &AppState::deleted);
    state.addAccount({7, QStringLiteral("Savings")});
    state.addAccount({8, QStringLiteral("Main")});
    state.addTransferRule({9, 7, 8, 100, 1, std::nullopt});
    state.addTransferRule({10, 8, 7, 50, 2, std::nullopt});
    state.addGoal(goal(1, QStringLiteral("House")));
    state.addNwItem(nw(1, QStringLiteral("2026-04"), 10));
    state.deleteNwItem(1);
    state.deleteGoal(1);
    // Account 7 is in both rules, so its deletion reports two rules; account 8 has none left by
    // then.
    state.deleteAccount(7);
    state.deleteAccount(8);
    QStringList messages;
    for (const auto& arguments : deleted)
        messages.append(arguments.at(0).toString());
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Entry deleted"), QStringLiteral("Goal deleted"),
                                     QStringLiteral("Account and 2 rules deleted"),
                                     QStringLiteral("Account deleted")}));

    EXPECT_TRUE(state.canUndo());
    // The files read again hold what the window saved: every step still applies.
    storage.onOutsideChange();
    // The latest step survives a reload of unchanged files.
    EXPECT_EQ(state.undoText(), QStringLiteral("Undo: delete account Main"));
    // A data set read from the start has no history.
    ASSERT_FALSE(state.init(&storage));
    EXPECT_FALSE(state.canUndo());
    EXPECT_FALSE(state.canRedo());
}

namespace aurelo {

using namespace Qt::Literals::StringLiterals;

TEST(AppStateLoadNotices, ShownAfterEachLoadUntilDismissedAndNotAgainInTheRun)
{
    FakeStorage storage;
    storage.stored = emptyStorageData;
    storage.notices = {u"Expenses was saved in an older text encoding; Aurelo will write it as UTF-8"_s};
    AppState state;
    QSignalSpy changed(&state, &AppState::loadNoticesChanged);
    ASSERT_FALSE(state.init(&storage));
    // init shows the notices that storage reported and signals loadNoticesChanged once.
    EXPECT_EQ(state.loadNotices(), storage.notices);
    EXPECT_EQ(changed.count(), 1);

    state.dismissLoadNotices();
    EXPECT_TRUE(state.loadNotices().isEmpty());
    // The same file read again says nothing new; another finding is shown.
    storage.onOutsideChange();
    // A notice dismissed in this run stays hidden on later reloads.
    EXPECT_TRUE(state.loadNotices().isEmpty());
    storage.notices.append(
        u"2 cells in Income could not be read (row 3, amount: \"x\"; row 4, amount: \"y\")"_s);
    storage.onOutsideChange();
    // Only the new notice shows; the dismissed one stays hidden.
    EXPECT_EQ(state.loadNotices(), QStringList{storage.notices[1]});
    storage.notices.clear();
    storage.onOutsideChange();
    // When storage reports no notices, the list empties.
    EXPECT_TRUE(state.loadNotices().isEmpty());
}

TEST_F(AppStateTest, EditAndDeleteReachOneRecordWhereIdsRepeat)
{
    StorageData data = emptyStorageData;
    // Two goals share id 7 and two entries share id 5 in different months.
    data.goals = {goal(7, u"A"_s), goal(7, u"B"_s), goal(8, u"C"_s)};
    data.nwItems = {nw(5, u"2026-01"_s, 1), nw(5, u"2026-02"_s, 2)};
    state.replaceData(data, u"test"_s);

    // The update reaches only the first goal with id 7; B keeps its name.
    state.updateGoal(goal(7, u"A2"_s));
    ASSERT_EQ(state.goals().size(), 3);
    EXPECT_EQ(state.goals()[0].name, u"A2"_s);
    EXPECT_EQ(state.goals()[1].name, u"B"_s);
    // The delete also removes only the first match, A2.
    state.deleteGoal(7);
    ASSERT_EQ(state.goals().size(), 2);
    EXPECT_EQ(state.goals()[0].name, u"B"_s);

    // Only the first entry with id 5, January's, changes; February's keeps 2.
    state.updateNwItem(nw(5, u"2026-01"_s, 10));
    ASSERT_EQ(state.nwItems().size(), 2);
    EXPECT_EQ(state.nwItems()[0].amount, 10);
    EXPECT_EQ(state.nwItems()[1].amount, 2);
    EXPECT_EQ(state.nwItems()[1].monthYear, u"2026-02"_s);
    // The delete removes the first of the two, leaving February's entry.
    state.deleteNwItem(5);
    ASSERT_EQ(state.nwItems().size(), 1);
    EXPECT_EQ(state.nwItems()[0].amount, 2);
}

} // namespace aurelo
