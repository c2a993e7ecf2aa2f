/*
 * Works the goals, accounts and auto-transfer pages through a ViewHarness built on the fixture
 * data, checking their editor sheets, their deletes and what AppState holds afterwards. A sheet is
 * opened either by clicking a button or by calling its QML function through openSheet. closeSheet
 * shuts a sheet and waits until it is no longer visible, because a closing sheet's shade still
 * takes the next click. A form field is a named item inside a sheet, and typeInto types into the
 * text item that the field's `input` property points to.
 */
#include "ui_test_support.h"

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

// Opens a sheet through its own function and checks that it is showing.
bool openSheet(ViewHarness& harness, const QString& sheetName, const char* method, const QVariantList& args)
{
    // Returns false when no sheet has that name, before any call is made.
    QObject* sheet = harness.find(sheetName);
    if (!sheet)
        return false;
    bool ok = false;
    // Picks the invokeMethod form by argument count and passes each argument as a QVariant; the
    // callers here pass one or two.
    if (args.size() == 1)
        ok = QMetaObject::invokeMethod(sheet, method, Q_ARG(QVariant, args[0]));
    else if (args.size() == 2)
        ok = QMetaObject::invokeMethod(sheet, method, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]));
    else
        ok = QMetaObject::invokeMethod(sheet, method, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]),
                                       Q_ARG(QVariant, args[2]));
    harness.waitUntilStill();
    // True only when the call went through and the sheet reports itself opened once the harness
    // has settled.
    return ok && sheet->property("opened").toBool();
}

void closeSheet(ViewHarness& harness, const QString& sheetName)
{
    QObject* sheet = harness.find(sheetName);
    if (!sheet)
        return;
    QMetaObject::invokeMethod(sheet, "close");
    // Gone from the screen, not only closing: a closing sheet's shade still takes the next click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, 5000))
        << sheetName.toStdString();
}

QObject* inputOf(ViewHarness& harness, const QString& sheet, const QString& field)
{
    QObject* found = findIn(harness, sheet, field);
    // Null when the field isn't found in the sheet.
    return found ? found->property("input").value<QObject*>() : nullptr;
}

void typeInto(ViewHarness& harness, QObject* input, const QString& text)
{
    auto* item = qobject_cast<QQuickItem*>(input);
    // A failed ASSERT in a void helper returns only from this helper, so the calling test carries
    // on with nothing typed.
    ASSERT_TRUE(item);
    // Gives the input the focus so that the key presses below go to it.
    item->forceActiveFocus();
    for (const QChar c : text)
        QTest::keyClick(harness.window(), c.toLatin1());
    harness.waitUntilStill();
}

} // namespace

TEST(GoalsAccountsViews, PagesAndEditorsOpenWithoutQmlWarningsAtBothWidths)
{
    ViewHarness harness({fixtureDir()});
    ASSERT_TRUE(harness.window());
    AppState& state = harness.session().state();
    // The first account as an id and name map, used below to open the account editor on an
    // existing account.
    const QVariantMap firstAccount{{QStringLiteral("id"), state.accounts().value(0).id},
                                   {QStringLiteral("name"), state.accounts().value(0).name}};
    for (const int width : {1280, 400}) {
        harness.resize(width, 800);

        state.setPage(QStringLiteral("goals"));
        harness.waitUntilStill();
        ASSERT_TRUE(click(harness, harness.find(QStringLiteral("addGoalButton"))));
        EXPECT_TRUE(popupBecomes(harness, QStringLiteral("goalEditorSheet"), true));
        closeSheet(harness, QStringLiteral("goalEditorSheet"));
        ASSERT_TRUE(click(harness, harness.find(QStringLiteral("goalEditButton"))));
        EXPECT_TRUE(popupBecomes(harness, QStringLiteral("goalEditorSheet"), true));
        closeSheet(harness, QStringLiteral("goalEditorSheet"));

        state.setPage(QStringLiteral("accounts"));
        harness.waitUntilStill();
        // An empty map opens the editor for a new account, and firstAccount opens it on an
        // existing one.
        EXPECT_TRUE(openSheet(harness, QStringLiteral("accountEditorSheet"), "openAccount", {QVariantMap()}));
        closeSheet(harness, QStringLiteral("accountEditorSheet"));
        EXPECT_TRUE(openSheet(harness, QStringLiteral("accountEditorSheet"), "openAccount", {firstAccount}));
        closeSheet(harness, QStringLiteral("accountEditorSheet"));

        state.setPage(QStringLiteral("transfers"));
        harness.waitUntilStill();
        QObject* page = harness.find(QStringLiteral("autoTransfersPage"));
        ASSERT_TRUE(page);
        const QVariant accounts = page->property("accounts");
        // openRule takes the page's account list and an empty map, which opens the editor for a
        // new rule.
        EXPECT_TRUE(openSheet(harness, QStringLiteral("transferRuleEditorSheet"), "openRule",
                              {accounts, QVariantMap()}));
        closeSheet(harness, QStringLiteral("transferRuleEditorSheet"));
        const qint64 ruleId = state.transferRules().value(0).id;
        // Clicking the first rule's row opens the same sheet for editing.
        ASSERT_TRUE(click(harness, harness.find(QStringLiteral("transferRule_%1").arg(ruleId))));
        EXPECT_TRUE(popupBecomes(harness, QStringLiteral("transferRuleEditorSheet"), true));
        closeSheet(harness, QStringLiteral("transferRuleEditorSheet"));
    }
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST(GoalsAccountsViews, AddingAnAccountThroughItsEditorStoresExactlyOne)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    state.setPage(QStringLiteral("accounts"));
    harness.waitUntilStill();
    const QList<Account> before = state.accounts();

    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("addAccountButton"))));
    const QString sheet = QStringLiteral("accountEditorSheet");
    ASSERT_TRUE(harness.find(sheet)->property("opened").toBool());

    // Saving the blank editor keeps the sheet open and adds no account.
    ASSERT_TRUE(click(harness, findIn(harness, sheet, QStringLiteral("accountSaveButton"))));
    EXPECT_TRUE(harness.find(sheet)->property("opened").toBool());
    EXPECT_EQ(state.accounts(), before);

    // The name is typed with spaces on both sides, and the stored name "Axis Savings" shows that
    // they are trimmed.
    typeInto(harness, inputOf(harness, sheet, QStringLiteral("field_name")),
             QStringLiteral(" Axis Savings "));
    typeInto(harness, inputOf(harness, sheet, QStringLiteral("field_balance")), QStringLiteral("12.5"));
    ASSERT_TRUE(click(harness, findIn(harness, sheet, QStringLiteral("accountSaveButton"))));
    harness.waitUntilStill();

    EXPECT_FALSE(harness.find(sheet)->property("opened").toBool());
    ASSERT_EQ(state.accounts().size(), before.size() + 1);
    // The accounts that were there before are unchanged and in the same order, and the new one is
    // appended at the end.
    EXPECT_EQ(state.accounts().mid(0, before.size()), before);
    const Account added = state.accounts().last();
    EXPECT_EQ(added.name, QStringLiteral("Axis Savings"));
    EXPECT_EQ(added.balance, 12.5);
    EXPECT_TRUE(isShown(harness.find(QStringLiteral("accountCard_%1").arg(added.id))));
}

TEST(GoalsAccountsViews, ConfirmedDeleteOfAnAccountRemovesItsRules)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    AppState& state = harness.session().state();
    state.setPage(QStringLiteral("accounts"));
    harness.waitUntilStill();
    const qint64 id = state.accounts().value(0).id;
    ASSERT_FALSE(state.transferRules().isEmpty());
    const QString cardName = QStringLiteral("accountCard_%1").arg(id);

    // Clicking the card unfolds it, which shows its Delete button.
    ASSERT_TRUE(click(harness, harness.find(cardName)));
    ASSERT_TRUE(click(harness, findIn(harness, cardName, QStringLiteral("accountDeleteButton"))));
    EXPECT_TRUE(isShown(findIn(harness, cardName, QStringLiteral("accountConfirmText"))));
    ASSERT_TRUE(click(harness, findIn(harness, cardName, QStringLiteral("accountConfirmDeleteButton"))));

    for (const Account& account : state.accounts())
        EXPECT_NE(account.id, id);
    // No remaining rule may point to the deleted account from either side.
    for (const TransferRule& rule : state.transferRules()) {
        EXPECT_NE(rule.fromAccountId, id);
        EXPECT_NE(rule.toAccountId, id);
    }
    const qint64 next = state.accounts().value(0).id;
    // The card that is now first starts folded, so the deleted card's unfolded state does not pass
    // to it.
    EXPECT_FALSE(harness.find(QStringLiteral("accountCard_%1").arg(next))->property("expanded").toBool());
}

TEST(GoalsAccountsViews, AGoalDeleteAsksFirstAndKeepsTheGoalUntilAnswered)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    state.setPage(QStringLiteral("goals"));
    harness.waitUntilStill();
    const QList<Goal> before = state.goals();
    ASSERT_FALSE(before.isEmpty());
    const QString card = QStringLiteral("goalCard_%1").arg(before.first().id);
    const auto in = [&](const char* name) { return findIn(harness, card, QString::fromLatin1(name)); };

    ASSERT_TRUE(click(harness, in("goalDeleteButton")));
    EXPECT_EQ(state.goals(), before) << "asking deletes nothing";
    auto* confirm = qobject_cast<QQuickItem*>(in("goalConfirmDeleteButton"));
    ASSERT_TRUE(isShown(confirm));
    // Focus moves onto the question's confirm button when the question appears.
    EXPECT_TRUE(confirm->hasActiveFocus()) << "the question's first answer takes the focus";
    ASSERT_TRUE(click(harness, in("goalCancelDeleteButton")));
    EXPECT_EQ(state.goals(), before);
    EXPECT_FALSE(isShown(in("goalConfirm")));

    ASSERT_TRUE(click(harness, in("goalDeleteButton")));
    ASSERT_TRUE(click(harness, in("goalConfirmDeleteButton")));
    // Only the confirmed second attempt removes the goal.
    EXPECT_EQ(state.goals().size(), before.size() - 1);
}

TEST(GoalsAccountsViews, RuleOfAMissingAccountOpensWithThatDropDownOnSelect)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    const QList<Account> accounts = state.accounts();
    ASSERT_GE(accounts.size(), 2);
    // Rule 77 goes from account id 424242, which none of the listed accounts has, to accounts[1].
    state.addTransferRule({77, 424242, accounts[1].id, 5000, 5, std::nullopt});
    state.setPage(QStringLiteral("transfers"));
    harness.waitUntilStill();

    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("transferRule_77"))));
    const QString sheet = QStringLiteral("transferRuleEditorSheet");
    ASSERT_TRUE(harness.find(sheet)->property("opened").toBool());
    const auto comboIndex = [&](const QString& field) {
        QObject* dropDown = findIn(harness, sheet, field);
        return dropDown ? dropDown->property("combo").value<QObject*>()->property("currentIndex").toInt()
                        : -2;
    };
    EXPECT_EQ(comboIndex(QStringLiteral("field_fromAccount")), -1);
    // Index 1 matches accounts[1], the rule's destination account.
    EXPECT_EQ(comboIndex(QStringLiteral("field_toAccount")), 1);

    // Saving with the from drop-down still on Select keeps the sheet open, and the stored rule
    // keeps 424242.
    ASSERT_TRUE(click(harness, findIn(harness, sheet, QStringLiteral("transferRuleSaveButton"))));
    EXPECT_TRUE(harness.find(sheet)->property("opened").toBool());
    EXPECT_EQ(state.transferRules().last().fromAccountId, 424242);

    // A new rule starts with both on "Select" too, though the list has accounts.
    closeSheet(harness, sheet);
    // A new rule opens with both drop-downs at -1, even though accounts exist.
    ASSERT_TRUE(click(harness, harness.find(QStringLiteral("addRuleButton"))));
    EXPECT_EQ(comboIndex(QStringLiteral("field_fromAccount")), -1);
    EXPECT_EQ(comboIndex(QStringLiteral("field_toAccount")), -1);
}
