#include "entry_form.h"
#include "entry_test_support.h"
#include "month_picker.h"
#include "quick_add.h"

#include <QSignalSpy>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

using QuickAddTest = EntryStoreTest;
using MonthPickerTest = EntryStoreTest;

EntryRecord formResult(const QString& type, const QVariant& ef, const QVariant& goal)
{
    return {{QStringLiteral("id"), qint64(77)},
            {QStringLiteral("type"), type},
            {QStringLiteral("category"), QStringLiteral(" Bank")},
            {QStringLiteral("description"), QStringLiteral("Savings ")},
            {QStringLiteral("amount"), 12.5},
            {QStringLiteral("monthYear"), QStringLiteral("2026-04")},
            {QStringLiteral("isEmergencyFund"), ef},
            {QStringLiteral("goal"), goal}};
}

TEST_F(QuickAddTest, EachListPageStoresItsOwnKindWithOneSave)
{
    load({});
    saveQuickAddItem(state, QStringLiteral("networth"),
                     formResult(QStringLiteral("Asset"), QVariant(), QVariant()));
    ASSERT_EQ(state.nwItems().size(), 1);
    EXPECT_EQ(state.nwItems()[0],
              (NetWorthItem{77, QStringLiteral("Asset"), QStringLiteral(" Bank"), QStringLiteral("Savings "),
                            12.5, QStringLiteral("2026-04"), false, std::nullopt}));
    EXPECT_EQ(storage.saves.size(), 1);

    saveQuickAddItem(state, QStringLiteral("income"),
                     formResult(QStringLiteral("Active Income"), true, QStringLiteral("House")));
    EXPECT_EQ(state.incItems(),
              (QList<IncomeItem>{{77, QStringLiteral("Active Income"), QStringLiteral(" Bank"),
                                  QStringLiteral("Savings "), 12.5, QStringLiteral("2026-04")}}));
    EXPECT_EQ(storage.saves.size(), 2);

    saveQuickAddItem(state, QStringLiteral("expense"),
                     formResult(QStringLiteral("Essential"), false, QVariant()));
    EXPECT_EQ(state.expItems().size(), 1);
    saveQuickAddItem(state, QStringLiteral("goals"), formResult(QStringLiteral("Asset"), false, QVariant()));
    EXPECT_EQ(storage.saves.size(), 3);
}

TEST_F(QuickAddTest, OffersTheFormInputsOfTheShownPageOnly)
{
    StorageData data;
    data.goals = {goalNamed(1, QStringLiteral("House"))};
    data.nwItems = {nwEntry(1, QStringLiteral("Asset"), QStringLiteral("Bank"), 10)};
    data.expItems = {expEntry(2, QStringLiteral("Essential"), QStringLiteral("Rent"), 10)};
    load(data);
    QuickAdd quickAdd;
    quickAdd.setState(&state);

    state.setPage(QStringLiteral("goals"));
    EXPECT_FALSE(quickAdd.visible());
    EXPECT_TRUE(quickAdd.label().isEmpty());

    state.setPage(QStringLiteral("networth"));
    EXPECT_TRUE(quickAdd.visible());
    EXPECT_EQ(quickAdd.label(), QStringLiteral("Add Net Worth"));
    EXPECT_EQ(quickAdd.categories(), QStringList{QStringLiteral("Bank")});
    ASSERT_EQ(quickAdd.goals().size(), 1);
    EXPECT_EQ(quickAdd.goals()[0].toMap().value(QStringLiteral("name")), QStringLiteral("House"));

    state.setPage(QStringLiteral("expense"));
    EXPECT_EQ(quickAdd.categories(), QStringList{QStringLiteral("Rent")});
    EXPECT_TRUE(quickAdd.goals().isEmpty());
}

TEST_F(QuickAddTest, AnUntickedNetWorthFormIsStoredWithoutFundFlagOrLink)
{
    load({});
    state.setPage(QStringLiteral("networth"));
    QuickAdd quickAdd;
    quickAdd.setState(&state);
    const QString keptPage = quickAdd.pageKey();
    EntryForm form;
    form.setKind(quickAdd.kind());
    form.setCategories(quickAdd.categories());
    form.setGoals(quickAdd.goals());
    QObject::connect(&form, &EntryForm::saved,
                     [&](const QVariantMap& record) { quickAdd.saveEntry(keptPage, record, false); });

    form.chooseCategory(EntryForm::kAddCategoryValue);
    form.setNewCategoryText(QStringLiteral("Bank"));
    form.confirmNewCategory();
    form.setDescription(QStringLiteral("Savings"));
    form.setAmountText(QStringLiteral("1500"));
    state.setPage(QStringLiteral("dashboard")); // the kept key decides, not the page at save time
    ASSERT_TRUE(form.handleSave());

    ASSERT_EQ(state.nwItems().size(), 1);
    const NetWorthItem& item = state.nwItems()[0];
    EXPECT_EQ(item.id, kTestNow.toMSecsSinceEpoch());
    EXPECT_FALSE(item.isEmergencyFund);
    EXPECT_FALSE(item.goal);
    EXPECT_EQ(item.amount, 1500);
    EXPECT_EQ(storage.saves.size(), 1);
}

// The form opened off the list pages (the dashboard, a card's Edit) names its kind.
TEST_F(QuickAddTest, FormOfAnyKindAddsANewEntryOrReplacesTheEditedOne)
{
    StorageData data;
    data.goals = {goalNamed(1, QStringLiteral("House"))};
    data.nwItems = {nwEntry(1, QStringLiteral("Asset"), QStringLiteral("Bank"), 10)};
    data.incItems = {incEntry(2, QStringLiteral("Active Income"), QStringLiteral("Salary"), 10),
                     incEntry(3, QStringLiteral("Passive Income"), QStringLiteral("Rent"), 10)};
    load(data);
    state.setPage(QStringLiteral("dashboard"));
    QuickAdd quickAdd;
    quickAdd.setState(&state);
    EXPECT_EQ(quickAdd.categoriesFor(QStringLiteral("income")),
              (QStringList{QStringLiteral("Rent"), QStringLiteral("Salary")}));
    EXPECT_EQ(quickAdd.goalsFor(QStringLiteral("networth")).size(), 1);
    EXPECT_TRUE(quickAdd.goalsFor(QStringLiteral("income")).isEmpty());
    EXPECT_TRUE(quickAdd.categoriesFor(QStringLiteral("goals")).isEmpty());

    EntryRecord record = formResult(QStringLiteral("Active Income"), false, QVariant());
    quickAdd.saveEntry(QStringLiteral("income"), record, false);
    ASSERT_EQ(state.incItems().size(), 3);
    EXPECT_EQ(state.incItems()[2].id, 77);

    record.insert(QStringLiteral("id"), 2.0); // ids come back from QML as numbers
    record.insert(QStringLiteral("description"), QStringLiteral("Raise"));
    quickAdd.saveEntry(QStringLiteral("income"), record, true);
    ASSERT_EQ(state.incItems().size(), 3);
    EXPECT_EQ(state.incItems()[0].id, 2);
    EXPECT_EQ(state.incItems()[0].description, QStringLiteral("Raise"));
    EXPECT_EQ(storage.saves.size(), 2);
}

TEST_F(QuickAddTest, AnEntrySavedIntoAnotherMonthSaysWhereAndCanBeShown)
{
    StorageData data;
    data.expItems = {
        expEntry(1, QStringLiteral("Essential"), QStringLiteral("Rent"), 900, QStringLiteral("2024-01"))};
    load(data);
    QuickAdd quickAdd;
    quickAdd.setState(&state);
    QSignalSpy said(&quickAdd, &QuickAdd::savedElsewhere);

    EntryRecord record = formResult(QStringLiteral("Essential"), QVariant(), QVariant());
    quickAdd.saveEntry(QStringLiteral("expense"), record, false);
    EXPECT_EQ(said.count(), 0) << "the shown month needs no word";

    record.insert(QStringLiteral("id"), qint64(78));
    record.insert(QStringLiteral("monthYear"), QStringLiteral("2025-02"));
    quickAdd.saveEntry(QStringLiteral("expense"), record, false);
    ASSERT_EQ(said.count(), 1);
    EXPECT_EQ(said.first().first().toString(), QStringLiteral("Saved to February 2025"));
    quickAdd.showSavedMonth();
    EXPECT_EQ(state.curMonth(), QStringLiteral("2025-02"));
    EXPECT_EQ(state.curExpItems().size(), 1);
    EXPECT_TRUE(savedToMonthText(QStringLiteral("2025-02"), QStringLiteral("2025-02")).isEmpty());
}

TEST_F(MonthPickerTest, ArrowsReactOnlyWhileAMonthLiesThatWay)
{
    load({});
    MonthPicker picker;
    picker.setState(&state);
    MonthPicker other;
    other.setState(&state);
    EXPECT_EQ(picker.label(), QStringLiteral("April 2026"));
    EXPECT_TRUE(picker.canGoOlder());
    EXPECT_FALSE(picker.canGoNewer());
    EXPECT_EQ(picker.newerArrowColor(), argbName(kGrey));
    picker.goNewer();
    EXPECT_EQ(state.monthIdx(), 0);

    for (int i = 0; i < 20; ++i)
        picker.goOlder();
    EXPECT_EQ(state.monthIdx(), 11);
    EXPECT_FALSE(picker.canGoOlder());
    EXPECT_TRUE(picker.canGoNewer());
    EXPECT_EQ(other.label(), QStringLiteral("May 2025")) << "every picker follows the store";

    other.goNewer();
    EXPECT_EQ(picker.label(), QStringLiteral("June 2025"));
    EXPECT_EQ(storage.saves.size(), 0);
}

TEST_F(MonthPickerTest, EveryMonthBackToTheOldestEntryIsReachableByMonthOrYear)
{
    StorageData data;
    data.expItems = {
        expEntry(1, QStringLiteral("Essential"), QStringLiteral("Rent"), 900, QStringLiteral("2021-06")),
        expEntry(2, QStringLiteral("Essential"), QStringLiteral("Rent"), 900, QStringLiteral("2026-04"))};
    load(data);
    MonthPicker picker;
    picker.setState(&state);
    ASSERT_EQ(state.months().size(), 59) << "April 2026 back to June 2021";

    picker.goOlderYear();
    EXPECT_EQ(picker.label(), QStringLiteral("April 2025"));
    for (int i = 0; i < 5; ++i)
        picker.goOlderYear();
    EXPECT_EQ(picker.label(), QStringLiteral("June 2021")) << "a year step stops at the oldest month";
    EXPECT_FALSE(picker.canGoOlder());
    EXPECT_EQ(state.curExpItems().size(), 1) << "the oldest entry can be opened";
    picker.goNewer();
    picker.goNewerYear();
    EXPECT_EQ(picker.label(), QStringLiteral("July 2022"));
    for (int i = 0; i < 6; ++i)
        picker.goNewerYear();
    EXPECT_EQ(picker.label(), QStringLiteral("April 2026"));
    EXPECT_FALSE(picker.canGoNewer());

    state.setMonthIdx(40);
    state.deleteExpItem(1);
    EXPECT_EQ(picker.label(), QStringLiteral("December 2022"))
        << "the shown month stays when the list shrinks";
    EXPECT_EQ(state.months().size(), 41);
}

TEST_F(MonthPickerTest, TheNextMonthIsOfferedOnceItHoldsEntries)
{
    load({});
    MonthPicker picker;
    picker.setState(&state);
    state.addIncItem(incEntry(1, QStringLiteral("Active Income"), QStringLiteral("Salary"), 10,
                              QStringLiteral("2026-05")));
    ASSERT_EQ(state.months().value(0), QStringLiteral("2026-05"));
    EXPECT_EQ(state.curMonth(), QStringLiteral("2026-04")) << "the selection does not move";
    EXPECT_TRUE(picker.canGoNewer());
    picker.goNewer();
    EXPECT_EQ(state.monthIdx(), -1);
    EXPECT_EQ(picker.label(), QStringLiteral("May 2026"));
    EXPECT_EQ(state.curIncItems().size(), 1);
    EXPECT_FALSE(picker.canGoNewer());
}

TEST_F(MonthPickerTest, AMonthPickedFromTheOfferedOnesIsSelected)
{
    StorageData data;
    data.expItems = {
        expEntry(1, QStringLiteral("Essential"), QStringLiteral("Rent"), 900, QStringLiteral("2021-06"))};
    load(data);
    state.addIncItem(incEntry(1, QStringLiteral("Active Income"), QStringLiteral("Salary"), 10,
                              QStringLiteral("2026-05")));
    MonthPicker picker;
    picker.setState(&state);
    EXPECT_EQ(picker.months(), state.months());

    const std::pair<const char*, const char*> picks[] = {
        {"2021-06", "2021-06"}, {"2026-05", "2026-05"},  {"2024-02", "2024-02"},
        {"2021-05", "2024-02"}, // not offered: the selection stays
        {"2026-06", "2024-02"}, {"Feb 2024", "2024-02"}, {"", "2024-02"},
    };
    for (const auto& [pick, selected] : picks) {
        picker.goTo(QString::fromLatin1(pick));
        EXPECT_EQ(picker.month(), QString::fromLatin1(selected)) << pick;
    }
    EXPECT_EQ(state.curExpItems().size(), 0);
    picker.goTo(QStringLiteral("2021-06"));
    EXPECT_EQ(state.curExpItems().size(), 1);
}

} // namespace
