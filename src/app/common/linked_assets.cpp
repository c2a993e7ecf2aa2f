#include "linked_assets.h"

#include "app_state.h"
#include "chart_data.h"
#include "formatters.h"

#include <QVariantList>

namespace aurelo {

QVariantMap linkedAssetsSheet(const QString& title, Argb color, const QList<NetWorthItem>& items,
                              const QString& emptyText)
{
    QVariantList rows;
    for (const NetWorthItem& item : items) {
        rows.append(QVariantMap{{QStringLiteral("description"), shownText(item.description)},
                                {QStringLiteral("category"), shownText(item.category)},
                                {QStringLiteral("amountText"), formatAmount(item.amount)}});
    }
    return {{QStringLiteral("title"), title},
            {QStringLiteral("color"), argbName(color)},
            {QStringLiteral("badgeColor"), argbName(withAlpha(color, 24))},
            {QStringLiteral("emptyText"), emptyText},
            {QStringLiteral("isEmpty"), items.isEmpty()},
            {QStringLiteral("items"), rows}};
}

} // namespace aurelo
