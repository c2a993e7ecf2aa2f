// Pictures of search across every month, reached with keys alone: Ctrl+F,
// a query typed, and the results grouped by month.
#include "render_scenarios.h"

#include <QQuickItem>
#include <QTest>

namespace aurelo {
namespace {

void typeQuery(ViewHarness& h, const QString& query)
{
    h.session().state().setPage(QStringLiteral("dashboard"));
    h.settle(200);
    QTest::keyClick(h.window(), Qt::Key_F, Qt::ControlModifier);
    h.settle(400);
    for (const QChar c : query)
        QTest::keyClick(h.window(), c.toLatin1());
    h.settle(400);
}

const bool registered = [] {
    registerScenario({QStringLiteral("search-results"),
                      [](ViewHarness& h) {
                          typeQuery(h, QStringLiteral("rent"));
                          QTest::keyClick(h.window(), Qt::Key_Down);
                          h.settle(200);
                      },
                      false, QStringLiteral("searchResults")});
    registerScenario({QStringLiteral("search-amount"),
                      [](ViewHarness& h) { typeQuery(h, QStringLiteral(">5000 2025")); }, false,
                      QStringLiteral("searchResults")});
    registerScenario({QStringLiteral("search-empty"),
                      [](ViewHarness& h) { typeQuery(h, QStringLiteral("zzzz")); }, false,
                      QStringLiteral("searchEmptyText")});
    return true;
}();

} // namespace
} // namespace aurelo
