// Views of the emergency fund page and the settings page in the states worth
// looking at: no log, a log of eight months, the form open (and refusing an
// amount too large to hold, and with amounts hidden), each status colour,
// and a few currency and accent choices.
#include "render_scenarios.h"

#include "app_state.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>

using namespace aurelo;

namespace {

// Moves the store to an empty folder, so it starts from nothing.
void startEmpty(ViewHarness& h)
{
    static QTemporaryDir empty;
    static int runs = 0;
    h.picker().answer = empty.filePath(QStringLiteral("run%1").arg(++runs));
    h.session().state().pickAndChangeFolder();
}

void addRecentExpenses(AppState& state)
{
    const QStringList months = state.months();
    const double totals[] = {42000, 38500, 45500};
    for (int i = 0; i < 3; ++i) {
        state.addExpItem({100 + i, QStringLiteral("Essential"), QStringLiteral("Rent"),
                          QStringLiteral("Flat"), totals[i], months[i]});
    }
}

void showEmergency(ViewHarness& h)
{
    h.session().state().setPage(QStringLiteral("emergency"));
    h.settle(200);
}

// Scrolls the page so that the monthly log starts at the top, as far as it goes.
void scrollToLog(ViewHarness& h)
{
    h.settle(200);
    auto* screen = qobject_cast<QQuickItem*>(h.find(QStringLiteral("efScreen")));
    auto* log = qobject_cast<QQuickItem*>(h.find(QStringLiteral("efLogCard")));
    if (!screen || !log)
        return;
    const double top =
        log->mapToItem(qvariant_cast<QQuickItem*>(screen->property("contentItem")), QPointF()).y() - 12;
    // The page is a list with everything above the log's rows as its header,
    // so its content starts at its origin, above zero.
    const double origin = screen->property("originY").toDouble();
    const double end = origin + screen->property("contentHeight").toDouble() - screen->height();
    screen->setProperty("contentY", std::clamp(top, origin, std::max(origin, end)));
}

// The page with its add-entry form open and holding the given texts; the
// form's Save Entry pressed when `save` is set. Ends scrolled to the log.
void showForm(ViewHarness& h, const QList<std::pair<const char*, QString>>& texts, bool save = false)
{
    showEmergency(h);
    if (QObject* page = h.find(QStringLiteral("efPage"))) {
        page->setProperty("showForm", true);
        for (const auto& [name, text] : texts)
            page->setProperty(name, text);
        if (save)
            QMetaObject::invokeMethod(page, "saveEntry");
    }
    scrollToLog(h);
}

void addEightMonths(AppState& state)
{
    addRecentExpenses(state);
    double balance = 60000;
    for (int month = 1; month <= 8; ++month) {
        const double contribution = month == 5 ? 30000 : 15000;
        balance += contribution;
        state.addEfEntry({month, QStringLiteral("2026-%1").arg(month, 2, 10, QLatin1Char('0')), balance,
                          contribution,
                          month == 5 ? std::optional(QStringLiteral("Bonus top-up")) : std::nullopt});
    }
}

// The fixture's fund against a target that gives the wanted status colour.
RenderScenario withTarget(const char* name, int months)
{
    return {QString::fromLatin1(name), [months](ViewHarness& h) {
                h.session().state().setEfTargetMonths(months);
                showEmergency(h);
            }};
}

const bool registered = [] {
    registerScenario({QStringLiteral("ef-empty"), [](ViewHarness& h) {
                          startEmpty(h);
                          showEmergency(h);
                      }});
    registerScenario({QStringLiteral("ef-eight-months"), [](ViewHarness& h) {
                          startEmpty(h);
                          addEightMonths(h.session().state());
                          showEmergency(h);
                      }});
    registerScenario({QStringLiteral("ef-eight-months-log"), [](ViewHarness& h) {
                          startEmpty(h);
                          addEightMonths(h.session().state());
                          showEmergency(h);
                          scrollToLog(h);
                      }});
    registerScenario({QStringLiteral("ef-form"), [](ViewHarness& h) {
                          showForm(h, {{"balanceInput", QStringLiteral("325000")},
                                       {"noteText", QStringLiteral("Year-end bonus")}});
                      }});
    registerScenario({QStringLiteral("ef-form-hidden"), [](ViewHarness& h) {
                          h.session().privacy().setAmountsHidden(true);
                          showForm(h, {{"balanceInput", QStringLiteral("325000")},
                                       {"contributionInput", QStringLiteral("15000")}});
                      }});
    registerScenario({QStringLiteral("ef-form-errors"), [](ViewHarness& h) {
                          showForm(h,
                                   {{"balanceInput", QStringLiteral("1e999")},
                                    {"contributionInput", QStringLiteral("-1e999")}},
                                   true);
                      }});
    // A line for a month that has one: the form asks before it replaces it.
    registerScenario(
        {QStringLiteral("ef-replace-question"),
         [](ViewHarness& h) {
             startEmpty(h);
             addEightMonths(h.session().state());
             showForm(h,
                      {{"monthText", QStringLiteral("2026-08")}, {"balanceInput", QStringLiteral("190000")}},
                      true);
         },
         false, QStringLiteral("efReplaceQuestion")});
    registerScenario(withTarget("ef-green", 3));
    registerScenario(withTarget("ef-orange", 5));
    registerScenario(withTarget("ef-red", 12));
    registerScenario({QStringLiteral("ef-wide-target"), [](ViewHarness& h) {
                          h.session().state().setEfTargetMonths(24);
                          showEmergency(h);
                      }});
    registerScenario({QStringLiteral("settings-usd-violet"), [](ViewHarness& h) {
                          AppState& state = h.session().state();
                          state.setTweaks(AppTweaks{0xFF7E57C2, QStringLiteral("USD")});
                          state.setPage(QStringLiteral("settings"));
                      }});
    registerScenario({QStringLiteral("settings-thb-red"), [](ViewHarness& h) {
                          AppState& state = h.session().state();
                          state.setTweaks(AppTweaks{0xFFEF5350, QStringLiteral("THB")});
                          state.setPage(QStringLiteral("settings"));
                      }});
    return true;
}();

} // namespace
