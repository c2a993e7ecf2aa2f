// The sheet that lists net worth entries under a title: a goal's linked
// entries or the entries counted toward the emergency fund.
#pragma once

#include "models.h"

#include <QVariantMap>

namespace aurelo {

inline const QString kNoAssetsLinkedText = QStringLiteral("No assets linked yet");

// title, color, badgeColor (alpha 24), emptyText, isEmpty and items, each with
// description, category and amountText.
QVariantMap linkedAssetsSheet(const QString& title, Argb color, const QList<NetWorthItem>& items,
                              const QString& emptyText = kNoAssetsLinkedText);

} // namespace aurelo
