/*
 * Tests GoalEditor, the goal form: open prepares it for a new or an existing goal together with a
 * linked item count and a computed amount. The setters then change fields, marking or unmarking
 * errors, and handleSave or save turns the fields into a Goal and emits saved at most once per
 * opening. It also tests the free deadline helpers that display a deadline, pick the picker's
 * start date and format a date. DashboardTest supplies the fixed clock kTestNow and the active
 * currency.
 */
#include "dashboard_fixtures.h"
#include "goal_editor.h"
#include "goal_records.h"

#include "numbers.h"

#include <QSignalSpy>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

class GoalEditorTest : public DashboardTest {
protected:
    // Goal 42 holds a stored current amount of 1200, a deadline, notes and a colour; tests vary
    // the target and the colour.
    Goal existing(double target = 50000, Argb color = 0xFF26A69A) const
    {
        return {42,   QStringLiteral("House"),   target,
                1200, QStringLiteral("2027-03"), QStringLiteral("notes"),
                color};
    }

    // One editor per test; each test opens it before use, which resets its fields.
    GoalEditor editor;
};

} // namespace

TEST_F(GoalEditorTest, NewGoalIsTrimmedAndTakesItsIdFromTheClock)
{
    // No goal and no linked items: the editor is in new-goal mode and shows a zero current amount.
    editor.open(std::optional<Goal>(), 0, 0);
    EXPECT_EQ(editor.title(), QStringLiteral("New Goal"));
    EXPECT_EQ(editor.saveLabel(), QStringLiteral("Add Goal"));
    EXPECT_EQ(editor.currentText(), QStringLiteral("₹0"));
    EXPECT_EQ(editor.linkNote(), QStringLiteral("Auto-fills once linked to an asset"));
    editor.setName(QStringLiteral("  Car "));
    editor.setTarget(QStringLiteral("50000"));
    EXPECT_EQ(editor.targetPreview(), QStringLiteral("₹50K"));

    QSignalSpy spy(&editor, &GoalEditor::saved);
    // Spaces around the name are trimmed. Unset deadline and description come out absent, and the
    // id is the clock's milliseconds.
    const auto goal = editor.handleSave();
    ASSERT_TRUE(goal.has_value());
    EXPECT_EQ(goal->name, QStringLiteral("Car"));
    EXPECT_EQ(goal->target, 50000);
    EXPECT_EQ(goal->current, 0);
    EXPECT_FALSE(goal->deadline.has_value());
    EXPECT_FALSE(goal->description.has_value());
    EXPECT_EQ(goal->color, 0xFF039BE5u);
    EXPECT_EQ(goal->id, kTestNow.toMSecsSinceEpoch());
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the goal as a map, which goalFromVariant turns back into an equal Goal.
    EXPECT_EQ(goalFromVariant(spy.first().at(0).toMap()), *goal);
}

TEST_F(GoalEditorTest, HandsOverOneGoalPerOpening)
{
    QSignalSpy spy(&editor, &GoalEditor::saved);
    editor.open(existing());
    // After a save the opening is spent, so a second save fails and emits nothing until the editor
    // is opened again.
    EXPECT_TRUE(editor.save());
    EXPECT_FALSE(editor.save()) << "a double click stores once";
    EXPECT_EQ(spy.count(), 1);

    editor.open(existing());
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(GoalEditorTest, TargetMustBeAPositiveNumberAndSaysWhatIsWrong)
{
    editor.open(std::optional<Goal>(), 0, 0);
    editor.setName(QStringLiteral("Car"));
    struct Case {
        const char* text;
        const char* error;
    };
    // Each bad text and its message: zero and negatives are not accepted, grouping that fits no
    // currency is not a number, and 1e999 overflows to infinity and is too large.
    const Case bad[] = {{"0", "Must be more than 0"}, {"-5", "Must be more than 0"},
                        {"abc", "Not a number"},      {"", "Required"},
                        {"1,00,0", "Not a number"},   {"1e999", "Too large"}};
    for (const Case& c : bad) {
        editor.setTarget(QString::fromLatin1(c.text));
        EXPECT_FALSE(editor.handleSave().has_value()) << c.text;
        EXPECT_TRUE(editor.targetError()) << c.text;
        EXPECT_EQ(editor.targetErrorText(), QString::fromLatin1(c.error)) << c.text;
        EXPECT_FALSE(editor.nameError());
        EXPECT_TRUE(editor.targetPreview().isEmpty()) << c.text;
    }
    // Spaces are trimmed and exponents accepted, so " 1e3 " gives 1000.
    editor.setTarget(QStringLiteral(" 1e3 "));
    EXPECT_FALSE(editor.targetError()) << "fixed: its mark goes at once";
    EXPECT_TRUE(editor.targetErrorText().isEmpty());
    const auto goal = editor.handleSave();
    ASSERT_TRUE(goal.has_value());
    EXPECT_EQ(goal->target, 1000);
}

TEST_F(GoalEditorTest, TargetTakesTheChosenCurrencysGrouping)
{
    struct Case {
        const char* currency;
        const char* text;
        double target;
    };
    const Case cases[] = {
        {"INR", "1,45,000", 145000}, {"INR", "2,50,00,000", 25000000}, {"USD", "12,500", 12500}};
    for (const Case& c : cases) {
        // The currency is set before opening, and the grouping it allows decides how the text
        // parses: INR accepts 1,45,000 and USD accepts 12,500.
        setActiveCurrency(QString::fromLatin1(c.currency));
        editor.open(std::optional<Goal>(), 0, 0);
        editor.setName(QStringLiteral("Car"));
        editor.setTarget(QString::fromLatin1(c.text));
        EXPECT_FALSE(editor.targetPreview().isEmpty()) << c.text;
        const auto goal = editor.handleSave();
        ASSERT_TRUE(goal.has_value()) << c.text;
        EXPECT_EQ(goal->target, c.target) << c.text;
    }
}

TEST_F(GoalEditorTest, AMarkedFieldLosesItsMarkOnceFixed)
{
    editor.open(std::optional<Goal>(), 0, 0);
    // A save on an empty form marks both fields, and the target reads "Required".
    EXPECT_FALSE(editor.save());
    EXPECT_TRUE(editor.nameError());
    EXPECT_TRUE(editor.targetError());
    EXPECT_EQ(editor.targetErrorText(), QStringLiteral("Required"));
    editor.setName(QStringLiteral("Car"));
    EXPECT_FALSE(editor.nameError()) << "fixed: its mark goes at once";
    editor.setTarget(QStringLiteral("abc"));
    EXPECT_EQ(editor.targetErrorText(), QStringLiteral("Not a number")) << "a new fault is told as it is";
    // Clearing the name after its mark went does not mark it again; only the next save checks.
    editor.setName(QString());
    EXPECT_FALSE(editor.nameError()) << "an unmarked field waits for the save";
    EXPECT_FALSE(editor.save());
    // errors() holds the field keys that the last check found wrong.
    EXPECT_EQ(editor.errors(), (QSet<QString>{QStringLiteral("name"), QStringLiteral("target")}));
}

TEST_F(GoalEditorTest, EditingKeepsTheStoredTargetExactly)
{
    // The stored target's text must parse back to the same double, 0.1 + 0.2 included; the id
    // stays 42.
    for (const double target : {99.6, 50000.0, 0.1 + 0.2, 1234567.891}) {
        editor.open(existing(target), 0, 0);
        EXPECT_EQ(parseDecimal(editor.target()), target) << editor.target().toStdString();
        const auto goal = editor.handleSave();
        ASSERT_TRUE(goal.has_value());
        EXPECT_EQ(goal->target, target);
        EXPECT_EQ(goal->id, 42);
    }
    editor.open(existing(99.6), 0, 0);
    // Shortest form: 99.6 keeps its decimal and 50000 shows none.
    EXPECT_EQ(editor.target(), QStringLiteral("99.6"));
    editor.open(existing(50000), 0, 0);
    EXPECT_EQ(editor.target(), QStringLiteral("50000"));
    EXPECT_EQ(editor.title(), QStringLiteral("Edit Goal"));
    EXPECT_EQ(editor.saveLabel(), QStringLiteral("Save Changes"));
}

TEST_F(GoalEditorTest, LinkedGoalShowsAndStoresTheComputedAmount)
{
    // Two linked items: the current amount comes from the computed 7500, and save stores it.
    editor.open(existing(), 2, 7500);
    EXPECT_EQ(editor.currentText(), QStringLiteral("₹7.5K"));
    EXPECT_EQ(editor.linkNote(), QStringLiteral("Auto · 2 items linked"));
    EXPECT_EQ(editor.linkNoteColor(), QStringLiteral("#ff039be5"));
    EXPECT_EQ(editor.handleSave()->current, 7500);

    // The note is singular for one item; with no items the passed amount is ignored and the stored
    // 1200 is kept.
    editor.open(existing(), 1, 10);
    EXPECT_EQ(editor.linkNote(), QStringLiteral("Auto · 1 item linked"));
    editor.open(existing(), 0, 10);
    EXPECT_EQ(editor.handleSave()->current, 1200) << "not linked: the stored amount";
}

TEST_F(GoalEditorTest, DeadlinePickingAndClearing)
{
    editor.open(existing(), 0, 0);
    EXPECT_EQ(editor.deadlineDisplayText(), QStringLiteral("2027-Mar"));
    EXPECT_EQ(editor.pickerInitialDate(), QDate(2027, 3, 1));
    // A picked date keeps only its year and month.
    editor.pickDeadline(QDate(2030, 1, 17));
    EXPECT_EQ(editor.deadline(), QStringLiteral("2030-01"));
    EXPECT_EQ(editor.deadlineDisplayText(), QStringLiteral("2030-Jan"));
    editor.clearDeadline();
    EXPECT_FALSE(editor.hasDeadline());
    EXPECT_FALSE(editor.handleSave()->deadline.has_value());
    // With no deadline, the picker starts on the clock's date.
    EXPECT_EQ(editor.pickerInitialDate(), QDate(2026, 4, 10)); // kTestNow's day
    EXPECT_EQ(editor.pickerLastDate(), QDate(2076, 1, 1));
}

TEST_F(GoalEditorTest, PickerOffersMonthsFromTwoThousandToJanuaryFiftyYearsAhead)
{
    editor.open(std::nullopt);
    // The first month is fixed (static); the last is in January fifty years after the clock's
    // year.
    EXPECT_EQ(GoalEditor::pickerFirstMonth(), QStringLiteral("2000-01"));
    EXPECT_EQ(editor.pickerLastMonth(), QStringLiteral("2076-01"));
    editor.setDeadline(QStringLiteral("2027-03"));
    EXPECT_EQ(editor.pickerInitialDate(), QDate(2027, 3, 1));
}

TEST(GoalDeadline, DisplayAndPickerStart)
{
    // deadlineDisplay accepts an unpadded month, and returns empty or unparsable text, including
    // month 13, unchanged.
    const std::pair<const char*, const char*> displays[] = {
        {"", ""},         {"2027-03", "2027-Mar"}, {"2027-3", "2027-Mar"},
        {"2027", "2027"}, {"2027-13", "2027-13"},  {"a-b-c", "a-b-c"},
    };
    for (const auto& [deadline, shown] : displays)
        EXPECT_EQ(deadlineDisplay(QString::fromLatin1(deadline)), QString::fromLatin1(shown)) << deadline;

    const QDate today(2026, 4, 15);
    // An invalid deadline starts the picker on today's date; a deadline before the first month or
    // after the last month is clamped to that month's first day.
    const std::pair<const char*, QDate> starts[] = {
        {"2027-03", QDate(2027, 3, 1)}, {"2027-13", today}, {"soon", today}, {"1990-05", QDate(2000, 1, 1)},
        {"2200-01", QDate(2076, 1, 1)},
    };
    for (const auto& [deadline, start] : starts)
        EXPECT_EQ(deadlinePickerInitialDate(QString::fromLatin1(deadline), today), start) << deadline;
    // The year is padded to four digits.
    EXPECT_EQ(deadlineFromDate(QDate(812, 7, 4)), QStringLiteral("0812-07"));
}

TEST_F(GoalEditorTest, LabelsCarryTheChosenCurrency)
{
    editor.open(std::optional<Goal>(), 0, 0);
    EXPECT_EQ(editor.targetLabel(), QStringLiteral("Target Amount (₹) *"));
    // Labels read the currency when queried, so a change after opening still shows.
    setActiveCurrency(QStringLiteral("USD"));
    EXPECT_EQ(editor.targetLabel(), QStringLiteral("Target Amount ($) *"));
    EXPECT_EQ(editor.currentLabel(), QStringLiteral("Current Amount ($)"));
}

TEST_F(GoalEditorTest, ColourSwatches)
{
    // A colour outside the eight swatches selects none of them and is saved unchanged.
    editor.open(existing(50000, 0xFF123456), 0, 0);
    const QVariantList swatches = editor.swatches();
    ASSERT_EQ(swatches.size(), 8);
    for (const QVariant& s : swatches)
        EXPECT_FALSE(s.toMap()[QStringLiteral("selected")].toBool());
    const auto untouched = editor.handleSave();
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->color, 0xFF123456u) << "an unlisted colour stays until a swatch is tapped";

    editor.open(existing(50000, 0xFF123456), 0, 0);
    // Setting a listed colour selects its swatch, the third one, and an empty description is saved
    // as absent.
    editor.setColorName(QStringLiteral("#ff7e57c2"));
    EXPECT_TRUE(editor.swatches()[2].toMap()[QStringLiteral("selected")].toBool());
    editor.setDescription(QString());
    const auto changed = editor.handleSave();
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->color, 0xFF7E57C2u);
    EXPECT_FALSE(changed->description.has_value());
}
