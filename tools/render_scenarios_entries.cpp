// Pictures of the monthly entry pages: filtered and empty lists, an unfolded
// card, the entry form in its states (a liability shows no options) and the
// copy-month dialog's notices.
#include "entry_card.h"
#include "filter_bar.h"
#include "render_scenarios.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QTest>
#include <QVariantMap>

namespace aurelo {
namespace {

// Switches the session to the list page of `key` and lets the view settle. Only then does it look
// the page up by the name transactionPage, so the lookup sees the kind just chosen. The callers
// use this one name for networth, income and expense alike.
QObject* listPage(ViewHarness& h, const QString& key)
{
    h.session().state().setPage(key);
    h.settle(200);
    return h.find(QStringLiteral("transactionPage"));
}

// Empties the selected month of the kind, so its list has nothing to show.
void emptySelectedMonth(ViewHarness& h, const QString& key)
{
    AppState& state = h.session().state();
    // Any key other than networth or income falls through to the expense branch. Each loop walks a
    // copy of the current month's items, so deleting through the state does not change the list
    // being walked.
    if (key == QLatin1String("networth")) {
        for (const NetWorthItem& item : QList<NetWorthItem>(state.curNwItems()))
            state.deleteNwItem(item.id);
    } else if (key == QLatin1String("income")) {
        for (const IncomeItem& item : QList<IncomeItem>(state.curIncItems()))
            state.deleteIncItem(item.id);
    } else {
        for (const ExpenseItem& item : QList<ExpenseItem>(state.curExpItems()))
            state.deleteExpItem(item.id);
    }
}

// What a role of the list page's card in `row` holds; invalid past the last card.
QVariant cardValue(QObject* page, int row, int role)
{
    // The model is read from the page's cardModel property on every call, so cards added or
    // removed since the page opened are seen here.
    const auto* cards = page->property("cardModel").value<QAbstractItemModel*>();
    return cards->index(row, 0).data(role);
}

QVariantMap firstRecord(QObject* page)
{
    // Converts the first card's record to a map. With no cards the value is invalid and the map
    // comes back empty.
    return cardValue(page, 0, EntryCardModel::RecordRole).toMap();
}

void openForm(ViewHarness& h, const QString& kind, const QVariantMap& existing = {})
{
    // `existing` defaults to an empty map. The settle lets the form appear before callers look up
    // entryForm.
    h.session().shell().openEntryForm(kind, existing);
    h.settle(400);
}

// Clicks the middle of a shown item; a hidden one is not clicked, so what lies
// under it is not pressed in its place and the scenario misses its state.
void clickItem(ViewHarness& h, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !item->isVisible())
        return;
    // The click takes a window position, so the item's own centre is mapped to scene coordinates.
    // For example, a 120 by 40 button whose corner sits at scene (300, 200) is pressed at (360,
    // 220).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(h.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    h.settle(500);
}

// Shows the kind's list page first, invokes open on copyMonthDialog, then returns copyMonthRules
// so a scenario can change its months. Most callers ignore the result.
QObject* openCopyDialog(ViewHarness& h, const QString& key)
{
    listPage(h, key);
    QMetaObject::invokeMethod(h.find(QStringLiteral("copyMonthDialog")), "open");
    h.settle(300);
    return h.find(QStringLiteral("copyMonthRules"));
}

// Runs once when the file's statics are set up, registering every scenario below. The bool only
// gives the lambda a place to run.
const bool registered = [] {
    registerScenario({QStringLiteral("networth-filtered"), [](ViewHarness& h) {
                          QObject* page = listPage(h, QStringLiteral("networth"));
                          // Filters by the Asset type, then invokes toggleEf with no argument, so
                          // both filters are on together.
                          QMetaObject::invokeMethod(page, "toggleType",
                                                    Q_ARG(QString, QStringLiteral("Asset")));
                          QMetaObject::invokeMethod(page, "toggleEf");
                      }});
    registerScenario({QStringLiteral("networth-goal-tag"), [](ViewHarness& h) {
                          QObject* page = listPage(h, QStringLiteral("networth"));
                          const auto goals = page->property("goalChips").value<QList<FilterChipData>>();
                          // Only the first goal chip is toggled. With no goal chips the page stays
                          // unfiltered.
                          if (!goals.isEmpty())
                              QMetaObject::invokeMethod(page, "toggleGoal", Q_ARG(qint64, goals.first().id));
                      }});
    registerScenario({QStringLiteral("expense-filtered"), [](ViewHarness& h) {
                          QObject* page = listPage(h, QStringLiteral("expense"));
                          const QStringList cats = page->property("filterCategories").toStringList();
                          // Toggles at most the first two categories. With one category only that
                          // one is toggled, and with none nothing is.
                          for (int i = 0; i < 2 && i < cats.size(); ++i)
                              QMetaObject::invokeMethod(page, "toggleCategory", Q_ARG(QString, cats[i]));
                      }});
    registerScenario({QStringLiteral("income-card-open"), [](ViewHarness& h) {
                          QObject* page = listPage(h, QStringLiteral("income"));
                          const QVariant secondId = cardValue(page, 1, EntryCardModel::IdRole);
                          // A valid IdRole at row 1 means at least two cards exist. With fewer,
                          // nothing is tapped and the page is shown as it opened.
                          if (secondId.isValid()) {
                              const qint64 first = cardValue(page, 0, EntryCardModel::IdRole).toLongLong();
                              const qint64 second = secondId.toLongLong();
                              // Taps the first card, then the second, then calls askDelete on the
                              // second, all by id rather than by position on screen.
                              QMetaObject::invokeMethod(page, "tapCard", Q_ARG(qint64, first));
                              QMetaObject::invokeMethod(page, "tapCard", Q_ARG(qint64, second));
                              QMetaObject::invokeMethod(page, "askDelete", Q_ARG(qint64, second));
                          }
                      }});
    for (const QString& key :
         {QStringLiteral("networth"), QStringLiteral("income"), QStringLiteral("expense")}) {
        // `key` is captured by value, so each of the three scenarios (networth-empty,
        // income-empty, expense-empty) keeps its own kind after the loop ends.
        registerScenario({key + QStringLiteral("-empty"), [key](ViewHarness& h) {
                              listPage(h, key);
                              // The page is shown before the month is emptied, so the list is
                              // already on screen when its items are deleted.
                              emptySelectedMonth(h, key);
                          }});
    }
    registerScenario({QStringLiteral("entry-form-new"), [](ViewHarness& h) {
                          listPage(h, QStringLiteral("networth"));
                          openForm(h, QStringLiteral("networth"));
                      }});
    registerScenario(
        {QStringLiteral("entry-form-liability"), [](ViewHarness& h) {
             listPage(h, QStringLiteral("networth"));
             openForm(h, QStringLiteral("networth"));
             // The form opens as a new networth entry and only then has its type set to Liability.
             h.find(QStringLiteral("entryForm"))->setProperty("type", QStringLiteral("Liability"));
         }});
    registerScenario({QStringLiteral("entry-form-new-filled"), [](ViewHarness& h) {
                          listPage(h, QStringLiteral("expense"));
                          openForm(h, QStringLiteral("expense"));
                          QObject* form = h.find(QStringLiteral("entryForm"));
                          // The category is chosen through the form's method, while the
                          // description and amount are set as properties. The amount is given as
                          // text, in the form a user would type it.
                          QMetaObject::invokeMethod(form, "chooseCategory",
                                                    Q_ARG(QVariant, QStringLiteral("Groceries")));
                          form->setProperty("description", QStringLiteral("Weekly market run"));
                          form->setProperty("amountText", QStringLiteral("2450.5"));
                      }});
    registerScenario({QStringLiteral("entry-form-edit"), [](ViewHarness& h) {
                          QObject* page = listPage(h, QStringLiteral("networth"));
                          // Opens the form on the first networth card's record. With no cards the
                          // record is an empty map, the same value a new form gets.
                          openForm(h, QStringLiteral("networth"), firstRecord(page));
                      }});
    registerScenario({QStringLiteral("entry-form-errors"), [](ViewHarness& h) {
                          listPage(h, QStringLiteral("income"));
                          openForm(h, QStringLiteral("income"));
                          // Saves the blank income form straight away, so the picture shows what
                          // saving an untouched form gives.
                          QMetaObject::invokeMethod(h.find(QStringLiteral("entryForm")), "handleSave");
                      }});
    registerScenario({QStringLiteral("entry-form-new-category"), [](ViewHarness& h) {
                          listPage(h, QStringLiteral("networth"));
                          openForm(h, QStringLiteral("networth"));
                          QObject* form = h.find(QStringLiteral("entryForm"));
                          // Saves the blank form first, then turns on category adding and fills in
                          // a new name, so both states appear on one form.
                          QMetaObject::invokeMethod(form, "handleSave");
                          form->setProperty("addingCategory", true);
                          form->setProperty("newCategoryText", QStringLiteral("Gold Bonds"));
                      }});
    registerScenario({QStringLiteral("copy-dialog-existing"),
                      [](ViewHarness& h) { openCopyDialog(h, QStringLiteral("networth")); }});
    registerScenario({QStringLiteral("copy-dialog-copy"), [](ViewHarness& h) {
                          // The month before the selected one emptied, so the copy goes to an empty month.
                          h.session().state().setMonthIdx(1);
                          listPage(h, QStringLiteral("expense"));
                          // Only the expense items of month index 1 are removed; the other kinds
                          // in that month are kept.
                          emptySelectedMonth(h, QStringLiteral("expense"));
                          h.session().state().setMonthIdx(2);
                          openCopyDialog(h, QStringLiteral("expense"));
                      }});
    registerScenario({QStringLiteral("copy-dialog-same"), [](ViewHarness& h) {
                          QObject* rules = openCopyDialog(h, QStringLiteral("income"));
                          // Sets the target month to the source month, so both are the same.
                          rules->setProperty("toMonth", rules->property("fromMonth"));
                      }});
    registerScenario({QStringLiteral("copy-dialog-empty-source"), [](ViewHarness& h) {
                          listPage(h, QStringLiteral("income"));
                          // The selected income month is emptied before the dialog opens, so the
                          // dialog opens on an emptied month.
                          emptySelectedMonth(h, QStringLiteral("income"));
                          openCopyDialog(h, QStringLiteral("income"));
                      }});
    // The month pickers of the entry form and the copy dialog, and the menu of
    // the categories a narrow or crowded filter box leaves out.
    registerScenario({QStringLiteral("entry-form-month-picker"),
                      [](ViewHarness& h) {
                          listPage(h, QStringLiteral("expense"));
                          openForm(h, QStringLiteral("expense"));
                          // Clicks the form's month button; if that button is hidden, nothing is
                          // pressed.
                          clickItem(h, h.find(QStringLiteral("monthBoxButton")));
                      },
                      false, QStringLiteral("monthBoxPickerMonths")});
    registerScenario({QStringLiteral("copy-dialog-picker"),
                      [](ViewHarness& h) {
                          openCopyDialog(h, QStringLiteral("expense"));
                          // Clicks copyToMonthButton inside the open copy dialog, under the same
                          // visibility rule.
                          clickItem(h, h.find(QStringLiteral("copyToMonthButton")));
                      },
                      false, QStringLiteral("copyToMonthPickerMonths")});
    registerScenario({QStringLiteral("expense-more-menu"),
                      [](ViewHarness& h) {
                          // Enough categories in the month that some make way for
                          // the more chip in the wide window too.
                          AppState& state = h.session().state();
                          QList<ExpenseItem> items;
                          // Builds 24 items with ids 900001 to 900024 and amounts from 100 to 2400
                          // in the current month. Each is named Household 1 to Household 24, with
                          // the name in two fields, and all carry Essential.
                          for (int i = 1; i <= 24; ++i) {
                              const QString name = QStringLiteral("Household %1").arg(i);
                              items.append({900000 + i, QStringLiteral("Essential"), name, name, 100.0 * i,
                                            state.curMonth()});
                          }
                          // The items are added in one call before the page opens, so the page
                          // opens with them already in the month.
                          state.addExpItems(items);
                          listPage(h, QStringLiteral("expense"));
                          // filterMoreChip is clicked only when it is shown.
                          clickItem(h, h.find(QStringLiteral("filterMoreChip")));
                      },
                      false, QStringLiteral("filterMoreMenu")});
    // The value itself is unused; returning it lets the registration run as the variable's
    // initializer.
    return true;
}();

} // namespace
} // namespace aurelo
