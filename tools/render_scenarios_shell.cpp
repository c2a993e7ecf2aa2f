// Pictures of the shell's own parts: the navigation drawer of a narrow window
// and a floating message.
#include "render_scenarios.h"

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
    return true;
}();

} // namespace
} // namespace aurelo
