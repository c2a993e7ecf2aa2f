// The dashboard's live views: every card, sheet and editor opens cleanly at
// both widths, the goal editor hands back exactly one goal, and the donut and
// its ranked list share one highlight.
#include "ui_test_support.h"

#include <QQuickItem>
#include <QVariantMap>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

// Resizes the window, switches the app state to the dashboard page, and waits for the scene to
// settle so that later find calls see the laid-out page. The height defaults to 800, and the donut
// test passes a taller window.
void showDashboard(ViewHarness& harness, int width, int height = 800)
{
    harness.resize(width, height);
    harness.session().state().setPage(QStringLiteral("dashboard"));
    harness.waitUntilStill();
}

// Returns a QObject-valued property of owner. It gives null both when owner is null and when the
// property holds no QObject, so callers can chain it after find and check the result once.
QObject* childObject(QObject* owner, const char* property)
{
    return owner ? owner->property(property).value<QObject*>() : nullptr;
}

// A goal of the fixture with net worth entries linked to it this month.
QVariantMap linkedGoal(AppState& state, int* count, double* current)
{
    // Maps goal id to its number of linked net worth entries. value() gives 0 for an absent id, so
    // goals without links are skipped.
    const QHash<qint64, int> counts = state.goalNwLinkCounts();
    // The first goal in resolvedGoals order with a positive count wins, and only then are count
    // and current written.
    for (const Goal& goal : state.resolvedGoals()) {
        if (counts.value(goal.id) > 0) {
            *count = counts.value(goal.id);
            *current = goal.current;
            // Builds the map that the sheet's openGoal receives as an existing goal: id, name,
            // target, current, and the colour converted by argbName.
            return {{QStringLiteral("id"), goal.id},
                    {QStringLiteral("name"), goal.name},
                    {QStringLiteral("target"), goal.target},
                    {QStringLiteral("current"), goal.current},
                    {QStringLiteral("color"), argbName(goal.color)}};
        }
    }
    // With no linked goal the map is empty and count and current keep the caller's values; the
    // caller asserts that the map is not empty.
    return {};
}

// Calls the QML sheet's openGoal with three QVariant arguments. An empty map with 0 and 0 opens a
// blank form. The ASSERT_TRUE only returns from this helper, so callers go on to their own checks.
void openGoalEditor(ViewHarness& harness, const QVariantMap& existing, int count, double current)
{
    QObject* sheet = harness.find(QStringLiteral("goalEditorSheet"));
    ASSERT_TRUE(sheet);
    QMetaObject::invokeMethod(sheet, "openGoal", Q_ARG(QVariant, existing), Q_ARG(QVariant, count),
                              Q_ARG(QVariant, current));
    harness.waitUntilStill();
}

// Sends one key click per character to the window, and the key goes to whatever holds the active
// focus. Callers therefore click the input first.
void typeText(ViewHarness& harness, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(harness.window(), *c);
}

// Closes the popup through its close method and waits, so the next open starts from a closed
// sheet.
void closePopup(ViewHarness& harness, const QString& name)
{
    QMetaObject::invokeMethod(harness.find(name), "close");
    harness.waitUntilStill();
}

} // namespace

// Both widths run in one harness, so the 400 pass sees whatever state the 1280 pass left behind.
// QML warnings pile up over both passes and are checked once at the end.
TEST(Dashboard, CardsSheetsAndEditorsOpenWithoutQmlWarningsAtBothWidths)
{
    ViewHarness harness({fixtureDir()});
    for (const int width : {1280, 400}) {
        showDashboard(harness, width);
        EXPECT_TRUE(isShown(harness.find(QStringLiteral("ef_card"))));

        openGoalEditor(harness, {}, 0, 0);
        EXPECT_EQ(harness.find(QStringLiteral("goalEditorTitle"))->property("text").toString(),
                  QStringLiteral("New Goal"));
        closePopup(harness, QStringLiteral("goalEditorSheet"));

        int count = 0;
        double current = 0;
        // Both start at 0 because linkedGoal writes them only when it finds a goal.
        const QVariantMap goal = linkedGoal(harness.session().state(), &count, &current);
        ASSERT_FALSE(goal.isEmpty()) << "the fixture links entries to a goal";
        openGoalEditor(harness, goal, count, current);
        EXPECT_EQ(harness.find(QStringLiteral("goalEditorTitle"))->property("text").toString(),
                  QStringLiteral("Edit Goal"));
        // The plural depends on count: 1 gives "Auto · 1 item linked" and 3 gives "Auto · 3 items
        // linked".
        EXPECT_EQ(harness.find(QStringLiteral("goalLinkNote"))->property("text").toString(),
                  QStringLiteral("Auto · %1 item%2 linked")
                      .arg(count)
                      .arg(count == 1 ? QString() : QStringLiteral("s")));
        closePopup(harness, QStringLiteral("goalEditorSheet"));

        // The row name comes from the goal id, so id 7 gives goal_row_7.
        QObject* sheet = harness.find(QStringLiteral("linkedAssetsSheet"));
        const QString rowName =
            QStringLiteral("goal_row_%1").arg(goal.value(QStringLiteral("id")).toLongLong());
        auto* row = qobject_cast<QQuickItem*>(harness.find(rowName));
        ASSERT_TRUE(row);
        // Invokes the row's tapped directly instead of clicking it, so where the row sits on
        // screen does not matter.
        QMetaObject::invokeMethod(row, "tapped");
        harness.waitUntilStill();
        EXPECT_TRUE(sheet->property("opened").toBool());
        auto* sheetItem = childObject(sheet, "contentItem");
        ASSERT_TRUE(sheetItem);
        // The sheet is capped at 70% of the window height, with half a pixel of slack for
        // rounding: an 800-pixel window allows at most 560.5.
        EXPECT_LE(sheet->property("height").toDouble(), 0.7 * harness.window()->height() + 0.5);
        closePopup(harness, QStringLiteral("linkedAssetsSheet"));

        QObject* editor = childObject(harness.find(QStringLiteral("allocationCard")), "editor");
        ASSERT_TRUE(editor);
        // Editing is started and then cancelled, so the allocation is left unchanged for the next
        // width.
        QMetaObject::invokeMethod(editor, "startEditing");
        harness.waitUntilStill();
        EXPECT_TRUE(isShown(harness.find(QStringLiteral("allocationField_0"))));
        QMetaObject::invokeMethod(editor, "cancelEditing");
        harness.waitUntilStill();
    }
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST(Dashboard, GoalEditorTypedAndSavedAddsExactlyOneGoal)
{
    ViewHarness harness({fixtureDir()});
    showDashboard(harness, 1280);
    AppState& state = harness.session().state();
    const qsizetype before = state.goals().size();
    openGoalEditor(harness, {}, 0, 0);

    // Save is clicked first on an empty form: the goal count must stay the same and the sheet must
    // stay open.
    auto* save = harness.find(QStringLiteral("goalSaveButton"));
    ASSERT_TRUE(click(harness, save));
    EXPECT_EQ(state.goals().size(), before) << "an empty form is refused";
    EXPECT_TRUE(harness.find(QStringLiteral("goalEditorSheet"))->property("opened").toBool());

    ASSERT_TRUE(click(harness, childObject(harness.find(QStringLiteral("goalNameField")), "input")));
    // The name is typed with spaces around it, and the stored name is checked as "Car", so saving
    // trims it.
    typeText(harness, "  Car ");
    ASSERT_TRUE(click(harness, childObject(harness.find(QStringLiteral("goalTargetField")), "input")));
    typeText(harness, "50000");
    harness.waitUntilStill();

    // The picker opens on today's year; a year on, January gives January's deadline.
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("goalDeadlineButton"))));
    QObject* picker = harness.find(QStringLiteral("goalDeadlinePicker"));
    ASSERT_TRUE(picker && picker->property("opened").toBool());
    // Next moves the picker one year past the year it opened on, and then Month_1 picks January.
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("goalDeadlinePickerNext"))));
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("goalDeadlinePickerMonth_1"))));
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("goalDeadlinePickerOk"))));
    EXPECT_FALSE(picker->property("opened").toBool());
    EXPECT_EQ(harness.find(QStringLiteral("goalDeadlineText"))->property("text").toString(),
              QStringLiteral("2027-Jan"));
    ASSERT_TRUE(click(harness, save));

    // Exactly one goal is added, and it is appended at the end of goals().
    ASSERT_EQ(state.goals().size(), before + 1);
    const Goal& added = state.goals().last();
    EXPECT_EQ(added.name, QStringLiteral("Car"));
    EXPECT_EQ(added.target, 50000);
    EXPECT_EQ(added.current, 0);
    // The deadline is stored as a number pair with a zero-padded month, while the button shows an
    // abbreviated month name.
    EXPECT_EQ(added.deadline, QStringLiteral("2027-01"));
    EXPECT_FALSE(harness.find(QStringLiteral("goalEditorSheet"))->property("opened").toBool());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST(Dashboard, HoveringADonutSliceHighlightsTheSameRowAndLeavingClearsIt)
{
    ViewHarness harness({fixtureDir()});
    showDashboard(harness, 1280, 2700);
    auto* donut = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("expenseCard_donut")));
    ASSERT_TRUE(donut);
    const QVariantList items = donut->property("items").toList();
    // At least three items are needed because the row at index 2 is hovered later.
    ASSERT_GE(items.size(), 3);

    // The middle of the second slice, on the middle of the ring.
    double total = 0;
    // Negative values count as 0 in the total, so the fractions are taken over the non-negative
    // sum.
    for (const QVariant& item : items)
        total += std::max(0.0, item.toMap().value(QStringLiteral("value")).toDouble());
    const double first = items[0].toMap().value(QStringLiteral("value")).toDouble() / total;
    const double second = items[1].toMap().value(QStringLiteral("value")).toDouble() / total;
    // The angle is in radians from the top, clockwise. Values 50, 30 and 20 give first 0.5 and
    // second 0.3, so the angle is (0.5 + 0.15) · 2π = 1.3π.
    const double angle = (first + second / 2) * 2 * std::numbers::pi;
    const double side = donut->width();
    // sin for x and minus cos for y put angle 0 at the top and turn clockwise, because screen y
    // grows downward. With side 200 and angle 0 the point is (100, 27).
    const QPointF onRing(side / 2 + 0.365 * side * std::sin(angle),
                         side / 2 - 0.365 * side * std::cos(angle));

    QTest::mouseMove(harness.window(), donut->mapToScene(onRing).toPoint());
    harness.waitUntilStill();
    // Index 1 is the second slice, the one under the pointer.
    EXPECT_EQ(donut->property("shownIndex").toInt(), 1);
    auto* row = qobject_cast<QQuickItem*>(
        findIn(harness, QStringLiteral("expenseCard_list"), QStringLiteral("barRow_1")));
    ASSERT_TRUE(row);
    // The row's colour must equal the item's highlightColor string parsed as a QColor.
    EXPECT_EQ(row->property("color").value<QColor>(),
              QColor(items[1].toMap().value(QStringLiteral("highlightColor")).toString()));
    EXPECT_EQ(donut->property("caption").toString(),
              items[1].toMap().value(QStringLiteral("label")).toString().toUpper());

    // The centre of the donut lies in the hole, on no slice, so shownIndex returns to -1.
    QTest::mouseMove(harness.window(), donut->mapToScene(QPointF(side / 2, side / 2)).toPoint());
    harness.waitUntilStill();
    EXPECT_EQ(donut->property("shownIndex").toInt(), -1);
    // The row fades back; wait for the fade rather than read it mid-way.
    EXPECT_TRUE(QTest::qWaitFor([&] { return row->property("color").value<QColor>().alpha() == 0; }, 5000))
        << row->property("color").value<QColor>().name(QColor::HexArgb).toStdString();

    auto* third = qobject_cast<QQuickItem*>(
        findIn(harness, QStringLiteral("expenseCard_list"), QStringLiteral("barRow_2")));
    ASSERT_TRUE(third);
    // Hovering the centre of list row 2 must move the donut to slice 2, so the highlight also runs
    // from the list to the donut.
    QTest::mouseMove(harness.window(),
                     third->mapToScene(QPointF(third->width() / 2, third->height() / 2)).toPoint());
    harness.waitUntilStill();
    EXPECT_EQ(donut->property("shownIndex").toInt(), 2) << "a hovered row pulls out its slice";
    EXPECT_EQ(donut->property("caption").toString(),
              items[2].toMap().value(QStringLiteral("label")).toString().toUpper());
}

TEST(Dashboard, ScrolledCardsStayBelowTheTopBar)
{
    ViewHarness harness({fixtureDir()});
    for (const int width : {1280, 400}) {
        showDashboard(harness, width);
        auto* scroller = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("dashboardScroller")));
        ASSERT_TRUE(scroller);
        scroller->setProperty("contentY", 0);
        harness.waitUntilStill();
        // Everything above the scroller's top edge in scene coordinates counts as the top bar.
        const QPointF pageTop = scroller->mapToScene(QPointF(0, 0));
        const QRect bar(0, 0, width, int(pageTop.y()));
        // The bar is grabbed at scroll position 0 and compared pixel for pixel after scrolling
        // halfway, so any card drawn over it changes the image.
        const QImage before = harness.grab().copy(bar);
        scroller->setProperty("contentY", scroller->property("contentHeight").toDouble() / 2);
        harness.waitUntilStill();
        EXPECT_EQ(harness.grab().copy(bar), before) << "the top bar is drawn over at width " << width;
    }
}
