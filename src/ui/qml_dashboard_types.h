// Publishes the dashboard's page rules to QML: the month figures, the
// breakdown, allocation, goals and emergency-fund cards, the line chart's
// rules and the goal editor.
#pragma once

#include "allocation_editor.h"
#include "dashboard_breakdown_card.h"
#include "dashboard_model.h"
#include "state_client.h"
#include "ef_card_model.h"
#include "goal_editor.h"
#include "goals_summary_model.h"
#include "line_chart_model.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

struct StateClientForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::StateClient)
    QML_ANONYMOUS
};

struct DashboardModelForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::DashboardModel)
    QML_NAMED_ELEMENT(DashboardModel)
};

struct BreakdownCardModelForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::BreakdownCardModel)
    QML_NAMED_ELEMENT(BreakdownCardModel)
};

struct AllocationEditorForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::AllocationEditor)
    QML_NAMED_ELEMENT(AllocationEditor)
};

struct GoalsSummaryModelForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::GoalsSummaryModel)
    QML_NAMED_ELEMENT(GoalsSummaryModel)
};

struct EfCardModelForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::EfCardModel)
    QML_NAMED_ELEMENT(EfCardModel)
};

struct LineChartModelForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::LineChartModel)
    QML_NAMED_ELEMENT(LineChartModel)
};

struct GoalEditorForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::GoalEditor)
    QML_NAMED_ELEMENT(GoalEditor)
};

} // namespace aurelo
