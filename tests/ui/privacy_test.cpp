// Amounts hidden at a glance, and light or dark as the desktop is, in the live
// views: with amounts hidden no visible text shows a figure beside a currency
// symbol on any page, the editor shows an amount only once its field has the
// focus, and "System" follows the desktop as it changes.
#include "ui_test_support.h"

#include <QQuickItem>
#include <QRegularExpression>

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
    const QVariant color = item->property("color");
    if (!color.isValid() || color.value<QColor>().alpha() > 0) {
        const QVariant text = item->property("text");
        if (text.typeId() == QMetaType::QString)
            texts.append(text.toString());
    }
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

// Every page at both widths: amounts show before, none after Ctrl+Shift+H,
// and they come back with the same keys, without a reload.
TEST(Privacy, NoPageShowsAnAmountWhileHidden)
{
    for (const QSize size : {QSize(1280, 800), QSize(400, 800)}) {
        ViewHarness harness({fixtureDir()});
        harness.resize(size.width(), size.height());
        AppState& state = harness.session().state();
        const Privacy& privacy = harness.session().privacy();
        state.setPage(QStringLiteral("dashboard"));
        harness.waitUntilStill();
        ASSERT_FALSE(amountsShown(harness).isEmpty()) << "the dashboard shows amounts to begin with";

        QTest::keyClick(harness.window(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return privacy.amountsHidden(); }, 3000));
        for (const QString& page : kPages) {
            state.setPage(page);
            harness.waitUntilStill();
            EXPECT_EQ(amountsShown(harness), QStringList()) << qPrintable(page) << " at " << size.width();
            QStringList staleCharts;
            collectStaleCharts(harness.window()->contentItem(), staleCharts);
            EXPECT_EQ(staleCharts, QStringList()) << qPrintable(page) << " at " << size.width();
        }

        QTest::keyClick(harness.window(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !privacy.amountsHidden(); }, 3000));
        state.setPage(QStringLiteral("dashboard"));
        harness.waitUntilStill();
        EXPECT_FALSE(amountsShown(harness).isEmpty());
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

// In the editor the amount shows only once its field has the focus.
TEST(Privacy, TheEditorShowsTheAmountOnlyInItsFocusedField)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    harness.session().privacy().setAmountsHidden(true);
    state.setPage(QStringLiteral("expense"));
    harness.waitUntilStill();
    QTest::keyClick(harness.window(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QObject* popup = harness.find(QStringLiteral("entryFormPopup"));
            return popup && popup->property("visible").toBool();
        },
        3000));
    QObject* form = harness.find(QStringLiteral("entryForm"));
    ASSERT_TRUE(form);
    form->setProperty("amountText", QStringLiteral("420.5"));
    auto* field = qobject_cast<QQuickItem*>(harness.find(QStringLiteral("amountField")));
    ASSERT_TRUE(field);
    qobject_cast<QQuickItem*>(harness.find(QStringLiteral("descriptionField")))->forceActiveFocus();
    harness.waitUntilStill();
    EXPECT_TRUE(field->property("masked").toBool());
    EXPECT_EQ(amountsShown(harness), QStringList());
    EXPECT_FALSE(visibleTexts(harness).contains(QStringLiteral("420.5")));
    EXPECT_TRUE(isShown(findNamed(field, QStringLiteral("maskedAmount"))));

    field->forceActiveFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !field->property("masked").toBool(); }, 3000));
    EXPECT_TRUE(visibleTexts(harness).contains(QStringLiteral("420.5")));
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
