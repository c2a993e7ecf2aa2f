// Amounts hidden at a glance, and light or dark as the desktop is, in the live
// views: with amounts hidden no visible text shows a figure beside a currency
// symbol on any page, every editor shows an amount only once its field has the
// focus, and "System" follows the desktop as it changes.
#include "ui_test_support.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

const QStringList kPages{QStringLiteral("dashboard"), QStringLiteral("networth"),  QStringLiteral("income"),
                         QStringLiteral("expense"),   QStringLiteral("goals"),     QStringLiteral("accounts"),
                         QStringLiteral("transfers"), QStringLiteral("emergency"), QStringLiteral("settings"),
                         QStringLiteral("plan"),      QStringLiteral("reports")};

// A figure next to a currency symbol, either way round: "₹1.2 L", "$40", "12 €".
bool showsAmount(const QString& text)
{
    static const QRegularExpression amount(QStringLiteral("\\p{Sc}\\s?-?\\d|\\d\\s?\\p{Sc}"));
    return amount.match(text).hasMatch();
}

void collectTexts(const QQuickItem* item, QStringList& texts)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // Only the items that draw a text: a field's wrapper carries its text without drawing it.
    const bool drawsText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    if (drawsText && item->property("color").value<QColor>().alpha() > 0)
        texts.append(item->property("text").toString());
    for (const QQuickItem* child : item->childItems())
        collectTexts(child, texts);
}

// The texts of every drawn text item in the window, the open sheets' included.
QStringList visibleTexts(ViewHarness& harness)
{
    QStringList texts;
    collectTexts(harness.window()->contentItem(), texts);
    return texts;
}

// The painted charts draw their amount titles and tooltips themselves, so
// each must be told of the switch to paint again: the shown ones that were not.
void collectStaleCharts(const QQuickItem* item, QStringList& stale)
{
    if (!item->isVisible())
        return;
    if (item->metaObject()->indexOfProperty("amountsHidden") >= 0 &&
        !item->property("amountsHidden").toBool())
        stale.append(QString::fromLatin1(item->metaObject()->className()) + u' ' + item->objectName());
    for (const QQuickItem* child : item->childItems())
        collectStaleCharts(child, stale);
}

QStringList amountsShown(ViewHarness& harness)
{
    QStringList found;
    for (const QString& text : visibleTexts(harness)) {
        if (showsAmount(text))
            found.append(text);
    }
    return found;
}

} // namespace

TEST(Privacy, TheCheckSeesAmountsAndNothingElse)
{
    for (const char* text : {"₹1.2 L", "$40", "-€12K", "12 €", "Total: £3,400"})
        EXPECT_TRUE(showsAmount(QString::fromUtf8(text))) << text;
    for (const char* text : {"•••", "40%", "April 2026", "₹", "Amount (₹) *", "12 months"})
        EXPECT_FALSE(showsAmount(QString::fromUtf8(text))) << text;
}

namespace {

// The texts of a popup a button opens over the page (the month picker, the
// more menu), while it is open; it is closed again with Escape.
QStringList amountsShownIn(ViewHarness& harness, const QString& opener, const QString& popup)
{
    if (!click(harness, harness.find(opener)) || !popupBecomes(harness, popup, true))
        return {QStringLiteral("could not open ") + popup};
    const QStringList found = amountsShown(harness);
    QTest::keyClick(harness.window(), Qt::Key_Escape);
    if (!popupBecomes(harness, popup, false))
        return {QStringLiteral("could not close ") + popup};
    return found;
}

} // namespace

// Every page at both widths, with the demo data and the large set: amounts
// show before, none after Ctrl+Shift+H, in the month picker and the more menu
// of the categories neither, and they come back with the same keys, without a reload.
TEST(Privacy, NoPageShowsAnAmountWhileHidden)
{
    for (const QString& fixture : {fixtureDir(), fixtureDir() + QStringLiteral("/../large")}) {
        for (const QSize size : {QSize(1280, 800), QSize(400, 800)}) {
            SCOPED_TRACE(::testing::Message() << qPrintable(fixture) << " at " << size.width());
            ViewHarness harness({fixture});
            harness.resize(size.width(), size.height());
            AppState& state = harness.session().state();
            const Privacy& privacy = harness.session().privacy();
            state.setPage(QStringLiteral("dashboard"));
            harness.waitUntilStill();
            ASSERT_FALSE(amountsShown(harness).isEmpty()) << "the dashboard shows amounts to begin with";

            QTest::keyClick(harness.window(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return privacy.amountsHidden(); }, 3000));
            bool sawMoreMenu = false;
            for (const QString& page : kPages) {
                state.setPage(page);
                harness.waitUntilStill();
                EXPECT_EQ(amountsShown(harness), QStringList()) << qPrintable(page);
                QStringList staleCharts;
                collectStaleCharts(harness.window()->contentItem(), staleCharts);
                EXPECT_EQ(staleCharts, QStringList()) << qPrintable(page);
                if (page == QLatin1String("dashboard")) {
                    EXPECT_EQ(amountsShownIn(harness, QStringLiteral("monthPickerOpen"),
                                             QStringLiteral("monthPickerDialog")),
                              QStringList());
                }
                if (page == QLatin1String("expense") &&
                    isShown(harness.find(QStringLiteral("filterMoreChip")))) {
                    sawMoreMenu = true;
                    EXPECT_EQ(amountsShownIn(harness, QStringLiteral("filterMoreChip"),
                                             QStringLiteral("filterMoreMenu")),
                              QStringList());
                }
            }
            // The large set's many categories always leave some behind the more chip.
            if (fixture.endsWith(QLatin1String("large"))) {
                EXPECT_TRUE(sawMoreMenu);
            }

            QTest::keyClick(harness.window(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !privacy.amountsHidden(); }, 3000));
            state.setPage(QStringLiteral("dashboard"));
            harness.waitUntilStill();
            EXPECT_FALSE(amountsShown(harness).isEmpty());
        }
    }
}

// The eye in the top bar switches too, and says what it will do.
TEST(Privacy, TheEyeButtonSwitchesAndNamesWhatItDoes)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    const Privacy& privacy = harness.session().privacy();
    QObject* eye = harness.find(QStringLiteral("privacyButton"));
    ASSERT_TRUE(eye);
    const QString showing = eye->property("tip").toString();
    EXPECT_TRUE(showing.startsWith(QStringLiteral("Hide amounts")));
    ASSERT_TRUE(click(harness, eye));
    EXPECT_TRUE(privacy.amountsHidden());
    EXPECT_TRUE(eye->property("tip").toString().startsWith(QStringLiteral("Show amounts")));
    ASSERT_TRUE(click(harness, eye));
    EXPECT_FALSE(privacy.amountsHidden());
    EXPECT_EQ(eye->property("tip").toString(), showing);
}

namespace {

// An editor that takes an amount: how to open it, and the object, property
// and fields its amount goes through.
struct AmountEditor {
    const char* what;
    // Opens the editor; returns the object holding the amount's text.
    std::function<QObject*(ViewHarness&)> open;
    const char* amountProperty;
    const char* amountField;
    const char* otherField;
};

QObject* openSheet(ViewHarness& harness, const char* page, const char* button, const char* sheet)
{
    harness.session().state().setPage(QString::fromLatin1(page));
    harness.waitUntilStill();
    if (!click(harness, harness.find(QString::fromLatin1(button))))
        return nullptr;
    QObject* found = harness.find(QString::fromLatin1(sheet));
    return found ? found->property("editor").value<QObject*>() : nullptr;
}

// The text field itself, inside a labelled field.
QQuickItem* inputOf(QObject* field)
{
    if (!field)
        return nullptr;
    if (auto* input = field->property("input").value<QQuickItem*>())
        return input;
    return qobject_cast<QQuickItem*>(field);
}

// The fund page with its log form shown.
QObject* openFundForm(ViewHarness& harness)
{
    harness.session().state().setPage(QStringLiteral("emergency"));
    harness.waitUntilStill();
    QObject* page = harness.find(QStringLiteral("efPage"));
    if (page)
        page->setProperty("showForm", true);
    return page;
}

const std::vector<AmountEditor>& amountEditors()
{
    static const std::vector<AmountEditor> editors{
        {"entry form",
         [](ViewHarness& harness) -> QObject* {
             harness.session().state().setPage(QStringLiteral("expense"));
             harness.waitUntilStill();
             QTest::keyClick(harness.window(), Qt::Key_N, Qt::ControlModifier);
             const auto open = [&] {
                 QObject* popup = harness.find(QStringLiteral("entryFormPopup"));
                 return popup && popup->property("visible").toBool();
             };
             if (!QTest::qWaitFor(open, 3000))
                 return nullptr;
             return harness.find(QStringLiteral("entryForm"));
         },
         "amountText", "amountField", "descriptionField"},
        {"goal editor",
         [](ViewHarness& harness) { return openSheet(harness, "goals", "addGoalButton", "goalEditorSheet"); },
         "target", "goalTargetField", "goalNameField"},
        {"account editor",
         [](ViewHarness& harness) {
             return openSheet(harness, "accounts", "addAccountButton", "accountEditorSheet");
         },
         "balance", "field_balance", "field_name"},
        {"transfer rule editor",
         [](ViewHarness& harness) {
             return openSheet(harness, "transfers", "addRuleButton", "transferRuleEditorSheet");
         },
         "amount", "field_amount", "field_note"},
        {"fund log form", openFundForm, "balanceInput", "efBalanceField", "efNoteField"},
        {"fund log form, the month's contribution", openFundForm, "contributionInput", "efContributionField",
         "efNoteField"},
        {"plan, the monthly saving",
         [](ViewHarness& harness) -> QObject* {
             harness.session().state().setPage(QStringLiteral("plan"));
             harness.waitUntilStill();
             return harness.find(QStringLiteral("planField_saving"));
         },
         "text", "planField_saving", "planField_return"},
    };
    return editors;
}

} // namespace

// In every editor that takes an amount, the amount shows only once its field
// has the focus; elsewhere in the form it shows as the hidden mark.
TEST(Privacy, TheEditorShowsTheAmountOnlyInItsFocusedField)
{
    for (const AmountEditor& editor : amountEditors()) {
        SCOPED_TRACE(editor.what);
        ViewHarness harness({fixtureDir()});
        harness.resize(1280, 800);
        harness.session().privacy().setAmountsHidden(true);
        QObject* holder = editor.open(harness);
        ASSERT_TRUE(holder);
        holder->setProperty(editor.amountProperty, QStringLiteral("4207.5"));
        QQuickItem* field = inputOf(harness.find(QString::fromLatin1(editor.amountField)));
        QQuickItem* other = inputOf(harness.find(QString::fromLatin1(editor.otherField)));
        ASSERT_TRUE(field && other);
        other->forceActiveFocus();
        harness.waitUntilStill();
        EXPECT_TRUE(field->property("masked").toBool());
        EXPECT_EQ(amountsShown(harness), QStringList());
        EXPECT_FALSE(visibleTexts(harness).contains(QStringLiteral("4207.5")));
        EXPECT_TRUE(isShown(findNamed(field, QStringLiteral("maskedAmount"))));

        field->forceActiveFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !field->property("masked").toBool(); }, 3000));
        EXPECT_TRUE(visibleTexts(harness).contains(QStringLiteral("4207.5")));
        EXPECT_FALSE(isShown(findNamed(field, QStringLiteral("maskedAmount"))));
    }
}

// "System" follows the desktop live; a chosen theme stays as chosen.
TEST(Appearance, SystemFollowsTheDesktopInTheLiveViews)
{
    ViewHarness harness({fixtureDir(), true, 1, QStringLiteral("system")});
    harness.resize(1280, 800);
    harness.waitUntilStill();
    const auto windowColor = [&] { return harness.window()->color(); };
    const QColor light = windowColor();
    EXPECT_FALSE(harness.session().palette().dark());

    harness.desktopScheme().setScheme(ColorScheme::Dark);
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowColor() != light; }, 3000));
    EXPECT_EQ(windowColor(), QColor(colorName(darkPalette().background)));

    harness.desktopScheme().setScheme(ColorScheme::Light);
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowColor() == light; }, 3000));

    harness.session().appearance().setChoice(QStringLiteral("dark"));
    harness.desktopScheme().setScheme(ColorScheme::Light);
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowColor() != light; }, 3000));
}
