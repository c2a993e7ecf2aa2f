// The plan page for the page renderer: at its top (assumptions and the
// projection), scrolled to independence, goals and the fund, with a refused
// assumption, and with no data at all.
#include "render_scenarios.h"

#include <QQuickItem>

#include <algorithm>

namespace aurelo {
namespace {

void show(ViewHarness& h)
{
    h.session().state().setPage(QStringLiteral("plan"));
    h.settle(300);
}

// Scrolls the page so that the card `name` starts near the top, as far as it goes.
void scrollTo(ViewHarness& h, const char* name)
{
    h.settle(200);
    auto* screen = qobject_cast<QQuickItem*>(h.find(QStringLiteral("planScreen")));
    auto* card = qobject_cast<QQuickItem*>(h.find(QString::fromLatin1(name)));
    if (!screen || !card)
        return;
    const double top =
        card->mapToItem(qvariant_cast<QQuickItem*>(screen->property("contentItem")), QPointF()).y() - 12;
    const double end = screen->property("contentHeight").toDouble() - screen->height();
    screen->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, end)));
}

const bool registered = [] {
    registerScenario(
        {QStringLiteral("plan"), [](ViewHarness& h) { show(h); }, false, QStringLiteral("planChart")});
    registerScenario({QStringLiteral("plan-independence"),
                      [](ViewHarness& h) {
                          show(h);
                          scrollTo(h, "planIndependenceCard");
                      },
                      false, QStringLiteral("planGoalsCard")});
    registerScenario({QStringLiteral("plan-refused-return"),
                      [](ViewHarness& h) {
                          show(h);
                          QObject* page = h.find(QStringLiteral("planPage"));
                          QMetaObject::invokeMethod(page, "setAssumption",
                                                    Q_ARG(QString, QStringLiteral("return")),
                                                    Q_ARG(QString, QStringLiteral("-100")));
                          h.settle(200);
                      },
                      false, QStringLiteral("planField_return")});
    registerScenario({QStringLiteral("plan-empty"), [](ViewHarness& h) {
                          h.session().state().replaceData(StorageData(), QStringLiteral("clear"));
                          show(h);
                      }});
    return true;
}();

} // namespace
} // namespace aurelo
