// Publishes the emergency fund page's and the settings page's rules to QML.
#pragma once

#include "ef_page.h"
#include "settings_page.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

struct EfPageForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::EfPage)
    QML_NAMED_ELEMENT(EfPage)
};

struct SettingsPageForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::SettingsPage)
    QML_NAMED_ELEMENT(SettingsPage)
};

} // namespace aurelo
