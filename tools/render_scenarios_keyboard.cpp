// Pictures of keyboard use, each reached with keys alone: a focused
// navigation tile, a sheet being filled in, a focused button in a card and
// the list of shortcuts.
#include "render_scenarios.h"

#include <QQuickItem>
#include <QTest>

namespace aurelo {
namespace {

// Presses Tab until the focused item is `objectName`, at most `limit` times.
void tabTo(ViewHarness& h, const QString& objectName, int limit = 80)
{
    // Checks focus before each press, so an item that already has focus gets no Tab. After `limit`
    // presses the loop stops, even if the item was never reached.
    for (int i = 0; i < limit; ++i) {
        QQuickItem* focused = h.window()->activeFocusItem();
        if (focused && focused->objectName() == objectName)
            return;
        QTest::keyClick(h.window(), Qt::Key_Tab);
        h.settle(30);
    }
}

const bool registered = [] {
    registerScenario({QStringLiteral("focus-sidebar"), [](ViewHarness& h) {
                          h.session().state().setPage(QStringLiteral("dashboard"));
                          h.settle(200);
                          // Below 900 wide, Tab goes to the drawer menu button and Space presses
                          // it; otherwise Tab goes to the dashboard tile. Two Down presses follow
                          // in both cases.
                          if (h.window()->width() < 900) {
                              tabTo(h, QStringLiteral("drawerMenuButton"));
                              QTest::keyClick(h.window(), Qt::Key_Space);
                              h.settle(500);
                          } else {
                              tabTo(h, QStringLiteral("navTile_dashboard"));
                          }
                          QTest::keyClick(h.window(), Qt::Key_Down);
                          QTest::keyClick(h.window(), Qt::Key_Down);
                          h.settle(300);
                      }});
    registerScenario({QStringLiteral("focus-sheet"), [](ViewHarness& h) {
                          h.session().state().setPage(QStringLiteral("goals"));
                          h.settle(200);
                          // Presses Ctrl+N on the goals page, types the letters one by one as
                          // Latin-1 keys, then presses Tab five times without checking where the
                          // focus lands.
                          QTest::keyClick(h.window(), Qt::Key_N, Qt::ControlModifier);
                          h.settle(500);
                          for (const QChar c : QStringLiteral("New bicycle"))
                              QTest::keyClick(h.window(), c.toLatin1());
                          for (int i = 0; i < 5; ++i)
                              QTest::keyClick(h.window(), Qt::Key_Tab);
                          h.settle(400);
                      }});
    registerScenario({QStringLiteral("focus-card"), [](ViewHarness& h) {
                          h.session().state().setPage(QStringLiteral("transfers"));
                          h.settle(200);
                          // Tabs until transferRuleDelete has focus, or until the limit runs out.
                          tabTo(h, QStringLiteral("transferRuleDelete"));
                          h.settle(400);
                      }});
    registerScenario({QStringLiteral("focus-shortcuts"), [](ViewHarness& h) {
                          h.session().state().setPage(QStringLiteral("settings"));
                          h.settle(200);
                          // Reaches the shortcuts button by Tab and presses Return on it, so the
                          // list is opened by keys alone.
                          tabTo(h, QStringLiteral("shortcutsRow_button"));
                          QTest::keyClick(h.window(), Qt::Key_Return);
                          h.settle(500);
                      }});
    return true;
}();

} // namespace
} // namespace aurelo
