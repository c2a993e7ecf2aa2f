// The year in review for the page renderer: the page as it opens, its whole
// length, and the year before (with the large set, a year of its own).
#include "render_scenarios.h"

#include <QQuickItem>
#include <QTest>

namespace aurelo {
namespace {

void showReport(ViewHarness& h, int height = 0)
{
    if (height > 0)
        h.resize(h.window()->width(), height);
    h.session().state().setPage(QStringLiteral("reports"));
    h.settle(400);
}

const bool registered = [] {
    registerScenario({QStringLiteral("report"), [](ViewHarness& h) { showReport(h); }, false,
                      QStringLiteral("reportTitle")});
    registerScenario({QStringLiteral("report-full"), [](ViewHarness& h) { showReport(h, 3000); }, false,
                      QStringLiteral("reviewFundCard")});
    registerScenario({QStringLiteral("report-year-before"),
                      [](ViewHarness& h) {
                          showReport(h, 3000);
                          auto* older =
                              qobject_cast<QQuickItem*>(h.find(QStringLiteral("reportYearOlderButton")));
                          if (older && older->isEnabled()) {
                              older->forceActiveFocus(Qt::TabFocusReason);
                              QTest::keyClick(h.window(), Qt::Key_Space);
                          }
                          h.settle(400);
                      },
                      false, QStringLiteral("reportYearLabel")});
    return true;
}();

} // namespace
} // namespace aurelo
