#include "render_scenarios.h"

namespace aurelo {
namespace {

QList<RenderScenario>& registry()
{
    static QList<RenderScenario> list;
    return list;
}

}  // namespace

bool registerScenario(RenderScenario scenario)
{
    registry().append(std::move(scenario));
    return true;
}

const QList<RenderScenario>& scenarios()
{
    return registry();
}

}  // namespace aurelo
