// Publishes the plan page to QML.
#pragma once

#include "plan_page.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

struct PlanPageForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::PlanPage)
    QML_NAMED_ELEMENT(PlanPage)
};

} // namespace aurelo
