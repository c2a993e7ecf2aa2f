// Goals as the maps QML shows and the editors hand back.
#pragma once

#include "models.h"

#include <QVariantMap>

namespace aurelo {

// id, name, target, current, deadline and description (null when absent),
// color ("#aarrggbb").
QVariantMap goalToVariant(const Goal& goal);
Goal goalFromVariant(const QVariantMap& map);

} // namespace aurelo
