// Publishes search across every month to QML.
#pragma once

#include "search_page.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

struct SearchPageForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::SearchPage)
    QML_NAMED_ELEMENT(SearchPage)
};

} // namespace aurelo
