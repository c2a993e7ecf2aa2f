// Pictures of the shell's own parts: the navigation drawer of a narrow window
// and a floating message.
#include "render_scenarios.h"

#include <QQuickItem>

namespace aurelo {
namespace {

const bool registered = [] {
    registerScenario({QStringLiteral("drawer"), [](ViewHarness& h) {
                          h.session().state().setPage(QStringLiteral("dashboard"));
                          if (QObject* drawer = h.find(QStringLiteral("navigationDrawer")))
                              QMetaObject::invokeMethod(drawer, "open");
                          h.settle(500);
                      }});
    registerScenario({QStringLiteral("message"), [](ViewHarness& h) {
                          h.session().state().setPage(QStringLiteral("dashboard"));
                          h.session().shell().showMessage(
                              QStringLiteral("Copied 34 entries to November 2026"), QStringLiteral("#37474f"),
                              60000);
                          h.settle(400);
                      }});
    // The narrow window's "More" menu over a list; the wide window has no such menu.
    registerScenario({QStringLiteral("app-bar-menu"), [](ViewHarness& h) {
                          h.session().state().setPage(QStringLiteral("expense"));
                          h.settle(300);
                          auto* bar = qobject_cast<QQuickItem*>(h.find(QStringLiteral("mobileTopBar")));
                          if (bar && bar->isVisible()) {
                              if (QObject* menu = h.find(QStringLiteral("appBarMenu")))
                                  QMetaObject::invokeMethod(menu, "open");
                          }
                          h.settle(400);
                      }});
    return true;
}();

} // namespace
} // namespace aurelo
