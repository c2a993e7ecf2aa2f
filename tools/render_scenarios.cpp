#include "render_scenarios.h"

namespace aurelo {
namespace {

QList<RenderScenario>& registry()
{
    static QList<RenderScenario> list;
    return list;
}

} // namespace

bool registerScenario(RenderScenario scenario)
{
    registry().append(std::move(scenario));
    return true;
}

QStringList scenarioMisses(const RenderScenario& scenario, const ViewHarness& harness)
{
    QStringList misses;
    for (const QString& name : harness.misses())
        misses.append(QStringLiteral("no object named %1").arg(name));
    if (!scenario.shows.isEmpty() && !harness.showing(scenario.shows))
        misses.append(QStringLiteral("%1 is not on screen").arg(scenario.shows));
    misses.removeDuplicates();
    return misses;
}

const QList<RenderScenario>& scenarios()
{
    return registry();
}

} // namespace aurelo
