#include "entry_form.h"
#include "entry_test_support.h"

#include "numbers.h"

#include <QVariantMap>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

const QString kAsset = QStringLiteral("Asset");

class EntryFormTest : public EntryStoreTest {
protected:
    // Runs handleSave and returns what the form handed over, if anything.
    static std::optional<EntryRecord> save(EntryForm& form)
    {
        std::optional<EntryRecord> result;
        const auto connection = QObject::connect(&form, &EntryForm::saved,
                                                 [&result](const QVariantMap& record) { result = record; });
        const bool ok = form.handleSave();
        QObject::disconnect(connection);
        EXPECT_EQ(ok, result.has_value());
        return result;
    }

    static void fillValid(EntryForm& form)
    {
        form.chooseCategory(QStringLiteral("Bank"));
        form.setDescription(QStringLiteral("Savings"));
        form.setAmountText(QStringLiteral("100"));
    }

    static EntryRecord existingNw(const QVariant& goal, double amount = 2500.75)
    {
        return {{QStringLiteral("id"), qint64(42)},
                {QStringLiteral("type"), kAsset},
                {QStringLiteral("category"), QStringLiteral("Bank")},
                {QStringLiteral("description"), QStringLiteral("Savings")},
                {QStringLiteral("amount"), amount},
                {QStringLiteral("monthYear"), QStringLiteral("2026-02")},
                {QStringLiteral("isEmergencyFund"), false},
                {QStringLiteral("goal"), goal},
                {QStringLiteral("goalId"), QVariant()},
                {QStringLiteral("goalName"), QStringLiteral("carried along")}};
    }

    const QList<Goal> goals{goalNamed(1, QStringLiteral("House")),
                            goalNamed(2, QStringLiteral("Emergency Fund"))};
};

TEST_F(EntryFormTest, NewFormStartsOnTheKindsFirstTypeAndTheCurrentMonth)
{
    state.setMonthIdx(3); // the form ignores the month picker
    EntryForm nw(TransactionType::networth, {QStringLiteral("Bank")}, goals);
    EXPECT_EQ(nw.title(), QStringLiteral("Add Net Worth"));
    EXPECT_EQ(nw.saveActionLabel(), QStringLiteral("Add"));
    EXPECT_EQ(nw.submitLabel(), QStringLiteral("Add Entry"));
    EXPECT_EQ(nw.type(), kAsset);
    EXPECT_EQ(nw.monthYear(), QStringLiteral("2026-04"));
    EXPECT_EQ(nw.monthIndex(), 0);
    EXPECT_EQ(nw.monthItems().value(0).toMap().value(QStringLiteral("text")), QStringLiteral("Apr 2026"));
    EXPECT_EQ(nw.categoryIndex(), -1);
    EXPECT_EQ(nw.goalIndex(), 0);
    EXPECT_TRUE(nw.showOptions());
    EXPECT_TRUE(nw.optionControlsVisible());
    EXPECT_EQ(nw.amountLabel(), QStringLiteral("Amount (") + currencySymbol() + QStringLiteral(") *"));

    EntryForm expense(TransactionType::expense, {}, {});
    EXPECT_EQ(expense.title(), QStringLiteral("Add Expense"));
    EXPECT_EQ(expense.typeOptions(),
              QStringList({QStringLiteral("Essential"), QStringLiteral("Non Essential")}));
    EXPECT_FALSE(expense.showOptions());
    EXPECT_FALSE(expense.optionControlsVisible());
}

TEST_F(EntryFormTest, UntouchedNewFormMarksTheThreeEmptyFieldsUntilEachPasses)
{
    EntryForm form(TransactionType::income, {}, {});
    EXPECT_FALSE(save(form));
    const QStringList marked = form.errors().keys();
    EXPECT_EQ(marked, QStringList({QStringLiteral("amount"), QStringLiteral("category"),
                                   QStringLiteral("description")}));
    EXPECT_EQ(form.errorText(QStringLiteral("amount")), QStringLiteral("Required"));
    EXPECT_TRUE(form.errorText(QStringLiteral("monthYear")).isEmpty());

    form.setDescription(QStringLiteral("   "));
    form.setAmountText(QStringLiteral("5"));
    EXPECT_EQ(form.errors().keys(), QStringList({QStringLiteral("category"), QStringLiteral("description")}))
        << "a fixed amount loses its mark at once; a blank description keeps it";
    form.setAmountText(QStringLiteral("5x"));
    EXPECT_TRUE(form.errorText(QStringLiteral("amount")).isEmpty())
        << "an unmarked field waits for the next save";
    form.setAmountText(QStringLiteral("5"));
    form.chooseCategory(QStringLiteral("Salary"));
    EXPECT_FALSE(save(form));
    EXPECT_EQ(form.errors().keys(), QStringList{QStringLiteral("description")})
        << "blank description refused";
}

TEST_F(EntryFormTest, AmountMustReadAsAFiniteNumberAboveZero)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"0", std::nullopt}, {"-5", std::nullopt},    {"abc", std::nullopt},   {"", std::nullopt},
        {"1,000", 1000.0},   {"1e999", std::nullopt}, {"12.50", 12.5},         {" 7 ", 7.0},
        {"2.5e3", 2500.0},   {"1,45,000", 145000.0},  {"1,4,5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EntryForm form(TransactionType::expense, {}, {});
        fillValid(form);
        form.setAmountText(QString::fromLatin1(text));
        const auto result = save(form);
        EXPECT_EQ(result.has_value(), expected.has_value()) << text;
        EXPECT_EQ(form.amountPreview().isEmpty(), !expected.has_value()) << text;
        if (result && expected) {
            EXPECT_EQ(result->value(QStringLiteral("amount")).typeId(), QMetaType::Double) << text;
            EXPECT_EQ(result->value(QStringLiteral("amount")).toDouble(), *expected) << text;
            EXPECT_EQ(form.amountPreview(), formatAmount(*expected)) << text;
        }
    }
}

TEST_F(EntryFormTest, AmountErrorSaysWhatIsWrongAndFollowsTheFix)
{
    EntryForm form(TransactionType::expense, {}, {});
    fillValid(form);
    const std::pair<const char*, const char*> steps[] = {
        {"", "Required"},
        {"abc", "Not a number"},
        {"1e999", "Too large"},
        {"0", "Must be more than 0"},
        {"-1,450", "Must be more than 0"},
        {"1,450", ""},
    };
    form.setAmountText(QString());
    EXPECT_FALSE(save(form));
    for (const auto& [text, error] : steps) {
        form.setAmountText(QString::fromLatin1(text));
        EXPECT_EQ(form.errorText(QStringLiteral("amount")), QString::fromLatin1(error)) << text;
    }
    const auto result = save(form);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->value(QStringLiteral("amount")).toDouble(), 1450.0);
}

TEST_F(EntryFormTest, ATypedNewCategoryCountsWithoutConfirming)
{
    EntryForm form(TransactionType::expense, {QStringLiteral("Rent")}, {});
    form.setDescription(QStringLiteral("Gym"));
    form.setAmountText(QStringLiteral("40"));
    EXPECT_FALSE(save(form));
    EXPECT_EQ(form.errorText(QStringLiteral("category")), QStringLiteral("Required"));
    form.chooseCategory(QStringLiteral("__add__"));
    ASSERT_TRUE(form.addingCategory());
    form.setNewCategoryText(QStringLiteral("  Fitness "));
    EXPECT_TRUE(form.errorText(QStringLiteral("category")).isEmpty()) << "the typed name clears the mark";
    const auto result = save(form);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->value(QStringLiteral("category")), QStringLiteral("Fitness"));
}

TEST_F(EntryFormTest, NewEntryGetsAnIdFromTheClockAndKeepsTheDescriptionAsTyped)
{
    EntryForm form(TransactionType::income, {QStringLiteral("Salary")}, {});
    form.setType(QStringLiteral("Passive Income"));
    form.chooseCategory(QStringLiteral("Salary"));
    form.setDescription(QStringLiteral("  April pay "));
    form.setAmountText(QStringLiteral("50000"));
    form.chooseMonth(QStringLiteral("2026-02"));
    const auto result = save(form);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->value(QStringLiteral("id")).toLongLong(), kTestNow.toMSecsSinceEpoch());
    EXPECT_EQ(result->value(QStringLiteral("type")), QStringLiteral("Passive Income"));
    EXPECT_EQ(result->value(QStringLiteral("description")), QStringLiteral("  April pay "));
    EXPECT_EQ(result->value(QStringLiteral("monthYear")), QStringLiteral("2026-02"));
    EXPECT_EQ(result->value(QStringLiteral("amount")).toDouble(), 50000.0);
    EXPECT_EQ(result->value(QStringLiteral("isEmergencyFund")), QVariant(false));
    ASSERT_TRUE(result->contains(QStringLiteral("goal")));
    EXPECT_FALSE(entryValuePresent(result->value(QStringLiteral("goal"))));
}

TEST_F(EntryFormTest, HandsOverOneRecordUntilSetUpAgain)
{
    EntryForm form(TransactionType::networth, {}, goals);
    fillValid(form);
    EXPECT_TRUE(save(form));
    EXPECT_FALSE(save(form)) << "a double click stores once";

    form.setExisting(existingNw(QVariant()));
    EXPECT_TRUE(save(form));
    EXPECT_FALSE(save(form));
}

TEST_F(EntryFormTest, NewCategoryIsTrimmedAndShownFirstOrSelectedWhereItStands)
{
    EntryForm form(TransactionType::expense, {QStringLiteral("Food"), QStringLiteral("Rent")}, {});
    form.chooseCategory(QStringLiteral("Rent"));

    form.chooseCategory(EntryForm::kAddCategoryValue);
    EXPECT_TRUE(form.addingCategory());
    EXPECT_EQ(form.category(), QStringLiteral("Rent")) << "opening the field keeps the category";
    form.setNewCategoryText(QStringLiteral("   "));
    form.confirmNewCategory();
    EXPECT_FALSE(form.addingCategory());
    EXPECT_EQ(form.category(), QStringLiteral("Rent")) << "an empty name changes nothing";

    form.chooseCategory(EntryForm::kAddCategoryValue);
    form.setNewCategoryText(QStringLiteral("Gym"));
    form.cancelNewCategory();
    EXPECT_EQ(form.category(), QStringLiteral("Rent"));
    EXPECT_TRUE(form.newCategoryText().isEmpty());

    form.chooseCategory(EntryForm::kAddCategoryValue);
    form.setNewCategoryText(QStringLiteral("  Travel Fund "));
    form.confirmNewCategory();
    EXPECT_EQ(form.category(), QStringLiteral("Travel Fund"));
    EXPECT_EQ(form.effectiveCategories(),
              QStringList({QStringLiteral("Travel Fund"), QStringLiteral("Food"), QStringLiteral("Rent")}));
    EXPECT_EQ(form.categoryIndex(), 0);
    const QVariantList items = form.categoryItems();
    EXPECT_EQ(items.size(), 4);
    EXPECT_EQ(items.last().toMap().value(QStringLiteral("text")), QStringLiteral("Add category"));

    form.chooseCategory(EntryForm::kAddCategoryValue);
    form.setNewCategoryText(QStringLiteral("Food "));
    form.confirmNewCategory();
    EXPECT_EQ(form.effectiveCategories(), QStringList({QStringLiteral("Food"), QStringLiteral("Rent")}));
    EXPECT_EQ(form.categoryIndex(), 0);
}

TEST_F(EntryFormTest, EditKeepsIdAmountAndLinkTextWhenUntouched)
{
    const double awkward = 0.1 + 0.2;
    const EntryRecord existing = existingNw(QStringLiteral(" emergency FUND "), awkward);
    EntryForm form(TransactionType::networth, {QStringLiteral("Bank")}, goals, existing);
    EXPECT_EQ(form.title(), QStringLiteral("Edit Net Worth"));
    EXPECT_EQ(form.saveActionLabel(), QStringLiteral("Save"));
    EXPECT_EQ(form.submitLabel(), QStringLiteral("Save Changes"));
    EXPECT_EQ(form.amountText(), editableDouble(awkward));
    EXPECT_EQ(form.goalValue(), QStringLiteral("Emergency Fund"));
    EXPECT_EQ(form.goalIndex(), 2);
    EXPECT_FALSE(form.unmatchedGoal());

    const auto result = save(form);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->value(QStringLiteral("id")).toLongLong(), 42);
    EXPECT_EQ(result->value(QStringLiteral("amount")).toDouble(), awkward);
    EXPECT_EQ(result->value(QStringLiteral("goal")), QStringLiteral(" emergency FUND "));
    EXPECT_EQ(result->value(QStringLiteral("goalName")), QStringLiteral("carried along"));

    form.chooseGoal(QVariant());
    EXPECT_FALSE(entryValuePresent(save(form)->value(QStringLiteral("goal"))));
}

TEST_F(EntryFormTest, LinkToAMissingGoalStaysSelectableWithItsSuffix)
{
    EntryForm form(TransactionType::networth, {}, goals, existingNw(QStringLiteral("  Old Car ")));
    EXPECT_EQ(form.unmatchedGoal(), QStringLiteral("Old Car"));
    const QVariantList items = form.goalItems();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.first().toMap().value(QStringLiteral("text")), QStringLiteral("None"));
    EXPECT_EQ(items.last().toMap().value(QStringLiteral("text")), QStringLiteral("Old Car (not a goal yet)"));
    EXPECT_EQ(form.goalIndex(), 3);

    form.chooseGoal(QStringLiteral("House"));
    EXPECT_FALSE(form.unmatchedGoal());
    EXPECT_EQ(form.goalItems().size(), 3);
    EXPECT_EQ(save(form)->value(QStringLiteral("goal")), QStringLiteral("House"));
}

TEST_F(EntryFormTest, HiddenOptionsKeepTheirValuesAcrossATypeSwitch)
{
    EntryForm form(TransactionType::networth, {}, goals);
    fillValid(form);
    form.toggleEmergencyFund();
    form.chooseGoal(QStringLiteral("House"));
    form.setType(QStringLiteral("Liability"));
    EXPECT_TRUE(form.showOptions());
    EXPECT_FALSE(form.optionControlsVisible());
    const auto result = save(form);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->value(QStringLiteral("isEmergencyFund")), QVariant(true));
    EXPECT_EQ(result->value(QStringLiteral("goal")), QStringLiteral("House"));
}

TEST_F(EntryFormTest, AnOlderMonthIsOfferedFirstAndAnEmptyChoiceFallsBackToTheCurrentMonth)
{
    EntryRecord existing = existingNw(QVariant());
    existing.insert(QStringLiteral("monthYear"), QStringLiteral("2024-01"));
    EntryForm form(TransactionType::networth, {}, {}, existing);
    EXPECT_EQ(form.monthOptions().size(), 13);
    EXPECT_EQ(form.monthOptions().first(), QStringLiteral("2024-01"));
    EXPECT_EQ(form.monthIndex(), 0);
    EXPECT_EQ(save(form)->value(QStringLiteral("monthYear")), QStringLiteral("2024-01"));

    form.chooseMonth(QVariant());
    EXPECT_EQ(form.monthYear(), QStringLiteral("2026-04"));
}

TEST_F(EntryFormTest, OffersTheStoresMonthsSoAnEntryFourteenMonthsBackCanBeLogged)
{
    EntryForm form(TransactionType::expense, {QStringLiteral("Rent")}, {});
    form.setMonths(offeredMonths(QDate(2026, 4, 10), QStringLiteral("2021-06")));
    ASSERT_EQ(form.monthItems().size(), 59);
    EXPECT_EQ(form.monthItems().at(14).toMap().value(QStringLiteral("text")), QStringLiteral("Feb 2025"));
    form.chooseMonth(QStringLiteral("2025-02"));
    EXPECT_EQ(form.monthIndex(), 14);
    form.set(QStringLiteral("type"), QStringLiteral("Essential"));
    form.chooseCategory(QStringLiteral("Rent"));
    form.setDescription(QStringLiteral("February rent"));
    form.setAmountText(QStringLiteral("900"));
    EXPECT_EQ(save(form)->value(QStringLiteral("monthYear")), QStringLiteral("2025-02"));
}

TEST_F(EntryFormTest, AStoredAmountOfZeroOrLessMustBeChangedBeforeSaving)
{
    for (double stored : {0.0, -20.0}) {
        EntryForm form(TransactionType::networth, {}, {}, existingNw(QVariant(), stored));
        EXPECT_FALSE(save(form)) << stored;
        EXPECT_EQ(form.errors().keys(), QStringList{QStringLiteral("amount")});
        form.setAmountText(QStringLiteral("20"));
        EXPECT_TRUE(save(form)) << stored;
    }
}

TEST_F(EntryFormTest, PropertiesSetFromQmlInAnyOrderGiveTheSameForm)
{
    EntryForm form;
    form.setExisting(existingNw(QStringLiteral("House")));
    form.setKind(QStringLiteral("income"));
    form.setGoals(entryGoalChoices(goals));
    EXPECT_TRUE(form.isEdit());
    EXPECT_EQ(form.title(), QStringLiteral("Edit Income"));
    EXPECT_EQ(form.description(), QStringLiteral("Savings"));
    EXPECT_EQ(form.goalValue(), QStringLiteral("House"));
}

} // namespace
