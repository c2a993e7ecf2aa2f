// Named states of the views that the page renderer can save as pictures. Each
// area of the program registers its own in a render_scenarios_<area>.cpp file:
//
//   static const bool registered = aurelo::registerScenario({"copy-dialog", [](ViewHarness& h) { ... }});
#pragma once

#include "view_harness.h"

#include <functional>

namespace aurelo {

struct RenderScenario {
    QString name;
    // Brings the started views into the state to draw; runs again for each width.
    std::function<void(ViewHarness&)> prepare;
    // Where the harness starts: the fixture data, or a first run with no folder.
    bool firstRun = false;
    // The object that must be on screen once prepared (an editor a click
    // opens, say); empty when reaching every named object is proof enough.
    QString shows;
};

// Why the prepared harness is not in its scenario's state: the names it
// looked for and did not find, and a `shows` object not on screen; empty when it is.
QStringList scenarioMisses(const RenderScenario& scenario, const ViewHarness& harness);

bool registerScenario(RenderScenario scenario);
const QList<RenderScenario>& scenarios();

} // namespace aurelo
