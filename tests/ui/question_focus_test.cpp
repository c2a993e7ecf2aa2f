// Where the keyboard focus goes around a question a page asks in place (a
// delete to confirm, a restore to confirm, a month to copy) and around the
// navigation drawer: the question takes the focus on its answers, either
// answer gives it back to the control that asked (or the one now in its
// place), with the ring showing, never to the page's top or a hidden control.
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

QQuickItem* focused(ViewHarness& harness)
{
    return harness.window()->activeFocusItem();
}

std::string describe(QQuickItem* item)
{
    if (!item)
        return "nothing";
    std::string where;
    for (QQuickItem* up = item->parentItem(); up && where.empty(); up = up->parentItem())
        where = up->objectName().toStdString();
    return std::string(item->metaObject()->className()) + " " + item->objectName().toStdString() + " in " +
           where + (item->isVisible() ? "" : " (hidden)");
}

bool within(const QQuickItem* item, const QObject* scope)
{
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up == scope)
            return true;
    }
    return false;
}

// Inside the item, or the content of the popup, named `name`.
bool insideNamed(ViewHarness& harness, const QQuickItem* item, const QString& name)
{
    QObject* named = harness.find(name);
    auto* scope = qobject_cast<QQuickItem*>(named);
    if (!scope && named) {
        // The popup's own item, which holds its header and footer as well as its content.
        if (auto* content = named->property("contentItem").value<QQuickItem*>())
            scope = content->parentItem();
    }
    for (const QQuickItem* up = item; up && scope; up = up->parentItem()) {
        if (up == scope)
            return true;
    }
    return false;
}

bool nameStarts(const QQuickItem* item, const QString& prefix)
{
    return item && item->objectName().startsWith(prefix);
}

// The focus rests on a visible control with its ring (the person uses the
// keyboard); a card draws its ring whenever it has the focus.
bool restsOnAControl(ViewHarness& harness)
{
    QQuickItem* item = focused(harness);
    if (!item || !item->isVisible() || !item->activeFocusOnTab())
        return false;
    const QVariant ring = item->property("visualFocus");
    return ring.isValid() ? ring.toBool() : item->hasActiveFocus();
}

// Presses `key` and waits until the focus rests on a visible control that `expected` accepts.
bool pressUntil(ViewHarness& harness, Qt::Key key, const std::function<bool(QQuickItem*)>& expected)
{
    QTest::keyClick(harness.window(), key);
    return QTest::qWaitFor([&] { return restsOnAControl(harness) && expected(focused(harness)); }, 8000);
}

// Tabs until the focused control's name starts with `prefix`.
bool tabTo(ViewHarness& harness, const QString& prefix, int limit = 150)
{
    for (int i = 0; i < limit; ++i) {
        if (nameStarts(focused(harness), prefix) && focused(harness)->isVisible())
            return true;
        QTest::keyClick(harness.window(), Qt::Key_Tab);
        QTest::qWait(1);
    }
    return false;
}

bool showsPage(ViewHarness& harness, const QString& page)
{
    harness.session().state().setPage(page);
    return QTest::qWaitFor([&] { return isShown(harness.find(QStringLiteral("page_") + page)); }, 3000);
}

} // namespace

// Each question, answered No and then Yes, by keys alone.
TEST(QuestionFocus, AnAnswerGivesTheFocusBackToTheControlThatAsked)
{
    struct Case {
        const char* page;
        const char* unfold;   // a control to press first to show the one that asks; empty when none
        const char* asker;    // the control that asks
        const char* question; // the item or dialog that holds the question
        const char* yes;      // the answer that goes ahead
        const char* no;       // the answer that keeps things as they are
        const char* afterYes; // where the focus may rest after Yes (a name's start), the next or the previous
                              // of its kind
    };
    const Case cases[] = {
        {"expense", "entryCard_", "cardDeleteButton", "cardConfirm", "cardConfirmDeleteButton",
         "cardCancelDeleteButton", "entryCard_"},
        {"accounts", "accountCardToggle", "accountDeleteButton", "accountConfirm",
         "accountConfirmDeleteButton", "accountCancelDeleteButton", "accountCardToggle"},
        {"transfers", "", "transferRuleDelete", "transferRuleConfirm", "transferRuleConfirmDelete",
         "transferRuleCancelDelete", "transferRule"},
        {"settings", "", "restoreBackup_", "restoreQuestion", "restoreConfirm", "restoreCancel",
         "restoreBackup_"},
        {"expense", "", "copyMonthButton", "copyMonthDialog", "copyConfirmButton", "copyCancelButton",
         "copyMonthButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.asker);
        ViewHarness harness({fixtureDir()});
        harness.resize(1280, 800);
        // A backup to restore: the first save of the day makes one.
        harness.session().state().setEfTargetMonths(4);
        ASSERT_TRUE(showsPage(harness, QString::fromLatin1(c.page)));
        if (QString::fromLatin1(c.page) == u"settings") {
            // The backup is made by the saver in the background; the page lists it when shown after that.
            const auto listed = [&] { return isShown(harness.find(QStringLiteral("restoreBackup_0"))); };
            for (int i = 0; i < 20 && !QTest::qWaitFor(listed, 250); ++i) {
                ASSERT_TRUE(showsPage(harness, QStringLiteral("dashboard")));
                ASSERT_TRUE(showsPage(harness, QStringLiteral("settings")));
            }
            ASSERT_TRUE(listed());
        }
        const QString asker = QString::fromLatin1(c.asker);
        const QString yes = QString::fromLatin1(c.yes);
        const QString no = QString::fromLatin1(c.no);
        const QString question = QString::fromLatin1(c.question);
        const auto inQuestion = [&](QQuickItem* item) { return insideNamed(harness, item, question); };
        const auto isAsker = [&](QQuickItem* item) { return nameStarts(item, asker); };

        for (const bool answerYes : {false, true}) {
            SCOPED_TRACE(answerYes ? "Yes" : "No");
            if (*c.unfold && !isAsker(focused(harness))) {
                ASSERT_TRUE(tabTo(harness, QString::fromLatin1(c.unfold))) << describe(focused(harness));
                QTest::keyClick(harness.window(), Qt::Key_Return);
            }
            ASSERT_TRUE(tabTo(harness, asker)) << describe(focused(harness));
            QQuickItem* asking = focused(harness);
            const QString askerName = asking->objectName();
            // Where the asker rests: a card that unfolded scrolls its list to
            // its top, which can still be under way when the Tab lands.
            const auto placeOf = [asking] { return asking->mapRectToScene(asking->boundingRect()); };
            QRectF place = placeOf();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    QTest::qWait(50);
                    const QRectF now = placeOf();
                    return std::exchange(place, now) == now;
                },
                3000))
                << "the list comes to rest";

            QTest::keyClick(harness.window(), Qt::Key_Return);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return focused(harness) && inQuestion(focused(harness)); }, 3000))
                << "the question takes the focus: " << describe(focused(harness));
            const QString answer = answerYes ? yes : no;
            for (int i = 0; i < 8 && focused(harness)->objectName() != answer; ++i)
                QTest::keyClick(harness.window(), Qt::Key_Tab);
            ASSERT_EQ(focused(harness)->objectName(), answer) << describe(focused(harness));

            if (!answerYes) {
                EXPECT_TRUE(pressUntil(harness, Qt::Key_Return, [&](QQuickItem* item) {
                    return item->objectName() == askerName;
                })) << describe(focused(harness));
                continue;
            }
            const QString afterYes = QString::fromLatin1(c.afterYes);
            EXPECT_TRUE(pressUntil(harness, Qt::Key_Return,
                                   [&](QQuickItem* item) {
                                       const QRectF now = item->mapRectToScene(item->boundingRect());
                                       return nameStarts(item, afterYes) &&
                                              std::abs(now.center().y() - place.center().y()) < 200;
                                   }))
                << describe(focused(harness)) << " at y "
                << focused(harness)->mapRectToScene(focused(harness)->boundingRect()).center().y()
                << ", the asker was at y " << place.center().y();
            EXPECT_TRUE(
                within(focused(harness), harness.find(QStringLiteral("page_") + QString::fromLatin1(c.page))))
                << describe(focused(harness));
        }
    }
}

// The drawer, closed by a tile, by its close button or by Escape, leaves the
// focus on the menu button that opened it, with its ring showing.
TEST(QuestionFocus, TheClosedDrawerLeavesTheFocusVisiblyOnTheMenuButton)
{
    ViewHarness harness({fixtureDir()});
    harness.resize(400, 800);
    ASSERT_TRUE(showsPage(harness, QStringLiteral("income")));
    const auto onMenu = [](QQuickItem* item) { return item->objectName() == u"drawerMenuButton"; };
    const auto inDrawer = [](QQuickItem* item) { return nameStarts(item, QStringLiteral("navTile_")); };
    struct Way {
        const char* name;
        std::function<bool()> close;
    };
    const Way ways[] = {
        {"tile", [&] { return pressUntil(harness, Qt::Key_Return, onMenu); }},
        {"close button",
         [&] {
             return tabTo(harness, QStringLiteral("drawerCloseButton"), 20) &&
                    pressUntil(harness, Qt::Key_Return, onMenu);
         }},
        {"Escape", [&] { return pressUntil(harness, Qt::Key_Escape, onMenu); }},
    };
    ASSERT_TRUE(tabTo(harness, QStringLiteral("drawerMenuButton")));
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(pressUntil(harness, Qt::Key_Space, inDrawer)) << describe(focused(harness));
        EXPECT_TRUE(way.close()) << describe(focused(harness));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !harness.find(QStringLiteral("navigationDrawer"))->property("visible").toBool(); },
            3000));
        // The ring is drawn, not only reported.
        QObject* ring = findNamed(focused(harness), QStringLiteral("menuFocusRing"));
        EXPECT_TRUE(isShown(ring)) << "the menu button shows its focus";
    }
}
