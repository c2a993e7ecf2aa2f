// The dashboard's states for the page renderer: the fixture month at several
// widths, an empty month, a negative net worth, the allocation editor with an
// error, a highlighted slice, each chart range and the goal editor.
#include "render_scenarios.h"

#include <QQuickItem>
#include <QTest>
#include <QVariantMap>

namespace aurelo {
namespace {

constexpr int kTall = 2700;

void showDashboard(ViewHarness& h, int height = kTall, int width = 0)
{
    h.resize(width > 0 ? width : h.window()->width(), height);
    h.session().state().setPage(QStringLiteral("dashboard"));
    h.settle(300);
}

// Scrolls the dashboard so the named card stands near the top.
void scrollTo(ViewHarness& h, const QString& name)
{
    auto* scroller = qobject_cast<QQuickItem*>(h.find(QStringLiteral("dashboardScroller")));
    auto* card = qobject_cast<QQuickItem*>(h.find(name));
    if (!scroller || !card)
        return;
    auto* content = scroller->property("contentItem").value<QQuickItem*>();
    const double y = card->mapToItem(content, QPointF(0, 0)).y() - 12;
    const double most = scroller->property("contentHeight").toDouble() - scroller->height();
    scroller->setProperty("contentY", std::max(0.0, std::min(y, most)));
    h.settle(200);
}

// Clicks the middle of a shown item; a hidden one is not clicked, so what lies
// under it is not pressed in its place and the scenario misses its state.
void clickItem(ViewHarness& h, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !item->isVisible())
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(h.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    h.settle(500);
}

void emptyCurrentMonth(AppState& state)
{
    for (const NetWorthItem& item : QList<NetWorthItem>(state.curNwItems()))
        state.deleteNwItem(item.id);
    for (const IncomeItem& item : QList<IncomeItem>(state.curIncItems()))
        state.deleteIncItem(item.id);
    for (const ExpenseItem& item : QList<ExpenseItem>(state.curExpItems()))
        state.deleteExpItem(item.id);
}

QObject* chartOf(ViewHarness& h, const QString& card)
{
    return h.find(card + QStringLiteral("_chart"));
}

void selectRange(ViewHarness& h, const QString& card, int range)
{
    if (QObject* chart = chartOf(h, card))
        chart->setProperty("range", range);
    h.settle(400);
}

// Points at a month of the first visible line chart under `card`, as a hover would.
void touchChart(ViewHarness& h, const QString& card, int index)
{
    QObject* chart = chartOf(h, card);
    if (!chart)
        return;
    for (QObject* found : chart->findChildren<QObject*>()) {
        auto* item = qobject_cast<QQuickItem*>(found);
        if (item && item->isVisible() && found->metaObject()->indexOfProperty("touchedIndex") >= 0 &&
            found->property("interactive").toBool()) {
            QMetaObject::invokeMethod(found, "touch", Q_ARG(int, index));
            break;
        }
    }
    h.settle(300);
}

void openGoalEditor(ViewHarness& h, bool linked)
{
    QObject* sheet = h.find(QStringLiteral("goalEditorSheet"));
    if (!sheet)
        return;
    QVariantMap existing;
    int count = 0;
    double current = 0;
    if (linked) {
        AppState& state = h.session().state();
        const QHash<qint64, int> counts = state.goalNwLinkCounts();
        for (const Goal& goal : state.resolvedGoals()) {
            if (counts.value(goal.id) > 0) {
                existing = {
                    {QStringLiteral("id"), goal.id},
                    {QStringLiteral("name"), goal.name},
                    {QStringLiteral("target"), goal.target},
                    {QStringLiteral("current"), goal.current},
                    {QStringLiteral("deadline"), goal.deadline ? QVariant(*goal.deadline) : QVariant()},
                    {QStringLiteral("description"),
                     goal.description ? QVariant(*goal.description) : QVariant()},
                    {QStringLiteral("color"), argbName(goal.color)}};
                count = counts.value(goal.id);
                current = goal.current;
                break;
            }
        }
    }
    QMetaObject::invokeMethod(sheet, "openGoal", Q_ARG(QVariant, existing), Q_ARG(QVariant, count),
                              Q_ARG(QVariant, current));
    h.settle(500);
}

const bool registered = [] {
    registerScenario({QStringLiteral("dashboard-full"), [](ViewHarness& h) { showDashboard(h); }});
    registerScenario({QStringLiteral("dashboard-960"), [](ViewHarness& h) { showDashboard(h, kTall, 960); }});
    registerScenario({QStringLiteral("dashboard-empty-month"), [](ViewHarness& h) {
                          emptyCurrentMonth(h.session().state());
                          showDashboard(h);
                      }});
    registerScenario({QStringLiteral("dashboard-negative"), [](ViewHarness& h) {
                          AppState& state = h.session().state();
                          state.addNwItem({1, QStringLiteral("Liability"), QStringLiteral("Home Loan"),
                                           QStringLiteral("Top-up loan"), 9000000, state.curMonth()});
                          showDashboard(h, 900);
                      }});
    registerScenario({QStringLiteral("dashboard-allocation-error"), [](ViewHarness& h) {
                          showDashboard(h, 900);
                          auto* card = h.find(QStringLiteral("allocationCard"));
                          auto* editor = card ? card->property("editor").value<QObject*>() : nullptr;
                          if (!editor)
                              return;
                          QMetaObject::invokeMethod(editor, "startEditing");
                          const QVariantList rows = editor->property("rows").toList();
                          if (rows.size() >= 2) {
                              QMetaObject::invokeMethod(
                                  editor, "setFieldText",
                                  Q_ARG(QString, rows[0].toMap()[QStringLiteral("label")].toString()),
                                  Q_ARG(QString, QStringLiteral("abc")));
                              QMetaObject::invokeMethod(
                                  editor, "setFieldText",
                                  Q_ARG(QString, rows[1].toMap()[QStringLiteral("label")].toString()),
                                  Q_ARG(QString, QStringLiteral("120")));
                          }
                          QMetaObject::invokeMethod(editor, "saveAll");
                          h.settle(200);
                          scrollTo(h, QStringLiteral("allocationCard"));
                      }});
    registerScenario({QStringLiteral("dashboard-allocation-sum"), [](ViewHarness& h) {
                          showDashboard(h, 900);
                          auto* card = h.find(QStringLiteral("allocationCard"));
                          auto* editor = card ? card->property("editor").value<QObject*>() : nullptr;
                          if (!editor)
                              return;
                          QMetaObject::invokeMethod(editor, "startEditing");
                          const QVariantList rows = editor->property("rows").toList();
                          if (!rows.isEmpty()) {
                              QMetaObject::invokeMethod(
                                  editor, "setFieldText",
                                  Q_ARG(QString, rows[0].toMap()[QStringLiteral("label")].toString()),
                                  Q_ARG(QString, QStringLiteral("5")));
                          }
                          QMetaObject::invokeMethod(editor, "saveAll");
                          h.settle(200);
                          scrollTo(h, QStringLiteral("allocationCard"));
                      }});
    registerScenario({QStringLiteral("dashboard-donut-highlight"), [](ViewHarness& h) {
                          showDashboard(h, 900);
                          if (QObject* card = h.find(QStringLiteral("expenseCard"))) {
                              if (auto* model = card->property("breakdown").value<QObject*>())
                                  model->setProperty("highlighted", 2);
                          }
                          h.settle(300);
                          scrollTo(h, QStringLiteral("incomeCard"));
                      }});
    const QStringList ranges{QStringLiteral("6m"), QStringLiteral("1y"), QStringLiteral("3y"),
                             QStringLiteral("all")};
    for (int i = 0; i < ranges.size(); ++i) {
        registerScenario({QStringLiteral("dashboard-range-") + ranges[i], [i](ViewHarness& h) {
                              showDashboard(h);
                              selectRange(h, QStringLiteral("netWorthCard"), i);
                              selectRange(h, QStringLiteral("savingsCard"), i);
                              touchChart(h, QStringLiteral("savingsCard"), i == 0 ? 5 : 11);
                              touchChart(h, QStringLiteral("netWorthCard"), i == 0 ? 0 : 10);
                          }});
    }
    registerScenario({QStringLiteral("dashboard-goal-editor-new"), [](ViewHarness& h) {
                          showDashboard(h, 800);
                          openGoalEditor(h, false);
                      }});
    registerScenario({QStringLiteral("dashboard-goal-editor-linked"), [](ViewHarness& h) {
                          showDashboard(h, 800);
                          openGoalEditor(h, true);
                      }});
    registerScenario({QStringLiteral("dashboard-goal-editor-errors"), [](ViewHarness& h) {
                          showDashboard(h, 800);
                          openGoalEditor(h, false);
                          if (QObject* sheet = h.find(QStringLiteral("goalEditorSheet"))) {
                              if (auto* editor = sheet->property("editor").value<QObject*>()) {
                                  editor->setProperty("target", QStringLiteral("-5"));
                                  QMetaObject::invokeMethod(editor, "validate");
                              }
                          }
                          h.settle(200);
                      }});
    registerScenario({QStringLiteral("dashboard-goal-editor-picker"),
                      [](ViewHarness& h) {
                          showDashboard(h, 800);
                          openGoalEditor(h, true);
                          clickItem(h, h.find(QStringLiteral("goalDeadlineButton")));
                      },
                      false, QStringLiteral("goalDeadlinePickerMonths")});
    registerScenario({QStringLiteral("dashboard-month-picker"),
                      [](ViewHarness& h) {
                          showDashboard(h, 800);
                          clickItem(h, h.find(QStringLiteral("monthPickerOpen")));
                      },
                      false, QStringLiteral("monthPickerDialogMonths")});
    registerScenario({QStringLiteral("dashboard-ef-sheet"), [](ViewHarness& h) {
                          showDashboard(h, 800);
                          scrollTo(h, QStringLiteral("ef_card"));
                          clickItem(h, h.find(QStringLiteral("ef_card")));
                      }});
    registerScenario({QStringLiteral("dashboard-goal-sheet"), [](ViewHarness& h) {
                          showDashboard(h, 800);
                          scrollTo(h, QStringLiteral("goalsSummaryCard"));
                          const QList<Goal> goals = h.session().state().resolvedGoals();
                          for (const Goal& goal : goals) {
                              if (QObject* row = h.find(QStringLiteral("goal_row_%1").arg(goal.id))) {
                                  clickItem(h, row);
                                  break;
                              }
                          }
                      }});
    return true;
}();

} // namespace
} // namespace aurelo
