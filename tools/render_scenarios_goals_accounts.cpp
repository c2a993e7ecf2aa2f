// The goals, accounts and auto transfers pages for the page renderer: each
// with the fixture data and empty, each editor new, editing and showing its
// errors (and with amounts hidden), an unfolded account asking to confirm a
// delete, a flow chart with a group of a deleted account and a rule asking to
// confirm its delete.
#include "render_scenarios.h"

#include <QQuickItem>
#include <QTest>
#include <QVariantMap>

#include <algorithm>

namespace aurelo {
namespace {

// Switches to the page named by the Latin-1 string and lets it settle before a scenario looks
// anything up.
void show(ViewHarness& h, const char* page)
{
    h.session().state().setPage(QString::fromLatin1(page));
    h.settle(300);
}

void clearGoals(AppState& state)
{
    // Deletes every goal, walking a copy so the deletes do not change the list being walked.
    for (const Goal& goal : QList<Goal>(state.goals()))
        state.deleteGoal(goal.id);
}

void clearAccounts(AppState& state)
{
    // Deletes every account in the same way, through a copy of the list.
    for (const Account& account : QList<Account>(state.accounts()))
        state.deleteAccount(account.id);
}

// Scrolls the nearest list or page around `item` so that the item is in the window.
void scrollIntoView(ViewHarness& h, QQuickItem* item)
{
    // Only the nearest Flickable ancestor is used, and the function returns after it. An item with
    // no Flickable above it is left where it is.
    for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable"))
            continue;
        // Mapping into the Flickable gives the item's place in its visible area, so a top of 0
        // means the item starts at the visible top edge.
        const QPointF top = item->mapToItem(parent, QPointF(0, 0));
        // An item that lies fully inside the visible height needs no scroll, and the function
        // returns without changing anything.
        if (top.y() >= 0 && top.y() + item->height() <= parent->height())
            return;
        const qreal contentY = parent->property("contentY").toReal();
        // The largest scroll is the content height less the visible height, and never below 0.
        // Content shorter than the view therefore stays at 0.
        const qreal most = std::max<qreal>(0, parent->property("contentHeight").toReal() - parent->height());
        // Puts the item's top a third of the way down the view. For example, contentY 100, item
        // top 900 and height 600 give 100 + 900 - 200 = 800. That value is kept if the content is
        // at least 1400 tall; otherwise it is clamped to the end.
        parent->setProperty("contentY",
                            std::clamp<qreal>(contentY + top.y() - parent->height() / 3, 0, most));
        h.settle(300);
        return;
    }
}

// Clicks the middle of a shown item; a hidden one is not clicked, so what lies
// under it is not pressed in its place and the scenario misses its state.
void clickItem(ViewHarness& h, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !item->isVisible())
        return;
    // Scrolls first, so the item's centre lies inside the window before it is mapped to a click
    // point.
    scrollIntoView(h, item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(h.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    h.settle(400);
}

QObject* editorOf(ViewHarness& h, const char* sheet)
{
    // Returns the sheet's editor property, or null when the sheet is not found; callers check for
    // null.
    QObject* found = h.find(QString::fromLatin1(sheet));
    return found ? found->property("editor").value<QObject*>() : nullptr;
}

void openSheet(ViewHarness& h, const char* sheet, const char* method, const QVariant& first,
               const QVariant& second)
{
    // Invokes `method` with both values as QVariant arguments, but only when the sheet exists. The
    // settle happens either way.
    if (QObject* found = h.find(QString::fromLatin1(sheet)))
        QMetaObject::invokeMethod(found, method, Q_ARG(QVariant, first), Q_ARG(QVariant, second));
    h.settle(500);
}

void save(ViewHarness& h, const char* sheet)
{
    // Calls save on the editor when there is one, and settles either way.
    if (QObject* editor = editorOf(h, sheet))
        QMetaObject::invokeMethod(editor, "save");
    h.settle(300);
}

QObject* firstAccountsPageItem(ViewHarness& h, const char* prefix)
{
    // value(0) gives a default Account when the list is empty, so no index past the end is read.
    // The name is the prefix plus the id, for example accountCard_7 for id 7.
    const qint64 id = h.session().state().accounts().value(0).id;
    return h.find(QString::fromLatin1(prefix) + QString::number(id));
}

// Registered once at static setup; the bool only gives the lambda a place to run.
const bool registered = [] {
    registerScenario({QStringLiteral("goals-empty"), [](ViewHarness& h) {
                          // Goals are removed before the page opens, so the page is built empty.
                          clearGoals(h.session().state());
                          show(h, "goals");
                      }});
    registerScenario({QStringLiteral("goals-editor-new"),
                      [](ViewHarness& h) {
                          show(h, "goals");
                          clickItem(h, h.find(QStringLiteral("addGoalButton")));
                      },
                      false, QStringLiteral("goalEditorSheet")});
    registerScenario({QStringLiteral("goals-editor-edit"),
                      [](ViewHarness& h) {
                          show(h, "goals");
                          clickItem(h, h.find(QStringLiteral("goalEditButton")));
                      },
                      false, QStringLiteral("goalEditorSheet")});
    registerScenario({QStringLiteral("goals-editor-errors"),
                      [](ViewHarness& h) {
                          show(h, "goals");
                          clickItem(h, h.find(QStringLiteral("addGoalButton")));
                          // Opens a new goal editor and saves it untouched, so the editor shows
                          // what an empty save gives.
                          save(h, "goalEditorSheet");
                      },
                      false, QStringLiteral("goalEditorSheet")});
    registerScenario({QStringLiteral("accounts-empty"), [](ViewHarness& h) {
                          // Accounts are removed before the page opens, so the page is built with
                          // none.
                          clearAccounts(h.session().state());
                          show(h, "accounts");
                      }});
    registerScenario({QStringLiteral("accounts-unfolded"), [](ViewHarness& h) {
                          show(h, "accounts");
                          // Unfolds the first account. When a second account exists, it then
                          // unfolds that one and presses its delete button.
                          clickItem(h, firstAccountsPageItem(h, "accountCard_"));
                          const auto& accounts = h.session().state().accounts();
                          if (accounts.size() > 1) {
                              clickItem(h, h.find(QStringLiteral("accountCard_%1").arg(accounts[1].id)));
                              // The second card is looked up again after its click. The delete
                              // button is searched inside that card, so another card's button of
                              // the same name is not pressed.
                              QObject* card = h.find(QStringLiteral("accountCard_%1").arg(accounts[1].id));
                              clickItem(h, findNamed(card, QStringLiteral("accountDeleteButton")));
                          }
                      }});
    registerScenario({QStringLiteral("accounts-editor-new"),
                      [](ViewHarness& h) {
                          show(h, "accounts");
                          clickItem(h, h.find(QStringLiteral("addAccountButton")));
                      },
                      false, QStringLiteral("accountEditorSheet")});
    registerScenario({QStringLiteral("accounts-editor-edit"),
                      [](ViewHarness& h) {
                          show(h, "accounts");
                          // The first account is unfolded before accountEditButton is pressed.
                          clickItem(h, firstAccountsPageItem(h, "accountCard_"));
                          clickItem(h, h.find(QStringLiteral("accountEditButton")));
                      },
                      false, QStringLiteral("accountEditorSheet")});
    registerScenario({QStringLiteral("goals-delete-question"),
                      [](ViewHarness& h) {
                          show(h, "goals");
                          clickItem(h, h.find(QStringLiteral("goalDeleteButton")));
                      },
                      false, QStringLiteral("goalConfirm")});
    registerScenario({QStringLiteral("goals-deleted"), [](ViewHarness& h) {
                          show(h, "goals");
                          AppState& state = h.session().state();
                          // Deletes the first goal through the state rather than by a click. With
                          // no goals, nothing is deleted.
                          if (!state.goals().isEmpty())
                              state.deleteGoal(state.goals().first().id);
                          h.settle(400);
                      }});
    registerScenario({QStringLiteral("accounts-editor-date-picker"),
                      [](ViewHarness& h) {
                          show(h, "accounts");
                          clickItem(h, firstAccountsPageItem(h, "accountCard_"));
                          clickItem(h, h.find(QStringLiteral("accountEditButton")));
                          // Opens the first account's editor, then presses its start date button.
                          clickItem(h, h.find(QStringLiteral("field_startDateButton")));
                      },
                      false, QStringLiteral("field_startDatePickerGrid")});
    registerScenario({QStringLiteral("accounts-editor-errors"),
                      [](ViewHarness& h) {
                          show(h, "accounts");
                          clickItem(h, h.find(QStringLiteral("addAccountButton")));
                          if (QObject* editor = editorOf(h, "accountEditorSheet")) {
                              // Fills the new editor with a negative balance, a stop date one day
                              // before the start date and a rate that is not a number, then saves.
                              editor->setProperty("balance", QStringLiteral("-5"));
                              editor->setProperty("startDate", QStringLiteral("2024-05-01"));
                              editor->setProperty("stopDate", QStringLiteral("2024-04-30"));
                              editor->setProperty("interestRate", QStringLiteral("abc"));
                          }
                          save(h, "accountEditorSheet");
                      },
                      false, QStringLiteral("accountEditorSheet")});
    registerScenario({QStringLiteral("transfers-empty"), [](ViewHarness& h) {
                          auto& state = h.session().state();
                          // Deletes every transfer rule through a copy of the list before the page
                          // opens.
                          for (const TransferRule& rule : QList<TransferRule>(state.transferRules()))
                              state.deleteTransferRule(rule.id);
                          show(h, "transfers");
                      }});
    registerScenario({QStringLiteral("transfers-one-account"), [](ViewHarness& h) {
                          auto& state = h.session().state();
                          // Deletes from the end until one account is left. With no accounts, the
                          // loop does not run.
                          while (state.accounts().size() > 1)
                              state.deleteAccount(state.accounts().last().id);
                          show(h, "transfers");
                      }});
    registerScenario(
        {QStringLiteral("transfers-deleted-account"), [](ViewHarness& h) {
             auto& state = h.session().state();
             const auto& accounts = state.accounts();
             // The rules are added only when there are at least three accounts. Rule 1 is built
             // from the third and second accounts' ids; rules 2 and 3 use fixed ids.
             if (accounts.size() >= 3) {
                 state.addTransferRule({1, accounts[2].id, accounts[1].id, 8000, 1, std::nullopt});
                 state.addTransferRule({2, 424242, accounts[0].id, 15000, 22, std::nullopt});
                 state.addTransferRule({3, 424242, 515151, 2500, 3, std::nullopt});
             }
             show(h, "transfers");
         }});
    registerScenario({QStringLiteral("transfers-editor-new"),
                      [](ViewHarness& h) {
                          show(h, "transfers");
                          clickItem(h, h.find(QStringLiteral("addRuleButton")));
                      },
                      false, QStringLiteral("transferRuleEditorSheet")});
    registerScenario(
        {QStringLiteral("transfers-editor-edit"),
         [](ViewHarness& h) {
             auto& state = h.session().state();
             // Rule 9 is added so its item has the known name transferRule_9. value(1) gives a
             // default Account when fewer than two exist.
             state.addTransferRule({9, 424242, state.accounts().value(1).id, 12.5, 2, std::nullopt});
             show(h, "transfers");
             clickItem(h, h.find(QStringLiteral("transferRule_9")));
         },
         false, QStringLiteral("transferRuleEditorSheet")});
    registerScenario({QStringLiteral("transfers-editor-errors"),
                      [](ViewHarness& h) {
                          show(h, "transfers");
                          clickItem(h, h.find(QStringLiteral("addRuleButton")));
                          if (QObject* editor = editorOf(h, "transferRuleEditorSheet")) {
                              // Chooses index 0 for both ends, sets the amount to 0 and the day to
                              // 32, then saves.
                              QMetaObject::invokeMethod(editor, "chooseFrom", Q_ARG(int, 0));
                              QMetaObject::invokeMethod(editor, "chooseTo", Q_ARG(int, 0));
                              editor->setProperty("amount", QStringLiteral("0"));
                              editor->setProperty("day", QStringLiteral("32"));
                          }
                          save(h, "transferRuleEditorSheet");
                      },
                      false, QStringLiteral("transferRuleEditorSheet")});
    registerScenario({QStringLiteral("transfers-editor-too-few"),
                      [](ViewHarness& h) {
                          show(h, "transfers");
                          // Opens the rule editor through openRule with an empty list and an empty
                          // map, rather than through the add button.
                          openSheet(h, "transferRuleEditorSheet", "openRule", QVariantList(), QVariantMap());
                      },
                      false, QStringLiteral("transferRuleEditorSheet")});
    registerScenario({QStringLiteral("transfers-delete-question"),
                      [](ViewHarness& h) {
                          show(h, "transfers");
                          // transferRuleDelete is clicked only when it is shown.
                          clickItem(h, h.find(QStringLiteral("transferRuleDelete")));
                      },
                      false, QStringLiteral("transferRuleConfirm")});
    // The editors of a goal and an account while amounts are hidden: the
    // amount shows as the hidden mark until its field has the focus.
    registerScenario({QStringLiteral("goals-editor-edit-hidden"),
                      [](ViewHarness& h) {
                          // Amounts are hidden before the goals page opens and the editor is
                          // reached.
                          h.session().privacy().setAmountsHidden(true);
                          show(h, "goals");
                          clickItem(h, h.find(QStringLiteral("goalEditButton")));
                      },
                      false, QStringLiteral("goalEditorSheet")});
    registerScenario({QStringLiteral("accounts-editor-edit-hidden"),
                      [](ViewHarness& h) {
                          // Amounts are hidden before the accounts page opens, an account is
                          // unfolded and its editor is opened.
                          h.session().privacy().setAmountsHidden(true);
                          show(h, "accounts");
                          clickItem(h, firstAccountsPageItem(h, "accountCard_"));
                          clickItem(h, h.find(QStringLiteral("accountEditButton")));
                      },
                      false, QStringLiteral("accountEditorSheet")});
    return true;
}();

} // namespace
} // namespace aurelo
