#include "navigation.h"

#include "models.h"

#include <QVariantMap>

namespace aurelo {
namespace {

QVariantMap toMap(const NavItem& item)
{
    return {{QStringLiteral("key"), item.key},
            {QStringLiteral("label"), item.label},
            {QStringLiteral("icon"), item.icon}};
}

} // namespace

const QList<NavItem>& navItems()
{
    static const QList<NavItem> items{
        {QStringLiteral("dashboard"), QStringLiteral("Dashboard"), QStringLiteral("grid_view")},
        {QStringLiteral("networth"), QStringLiteral("Net Worth"), QStringLiteral("account_balance_wallet")},
        {QStringLiteral("income"), QStringLiteral("Income"), QStringLiteral("trending_up")},
        {QStringLiteral("expense"), QStringLiteral("Expenses"), QStringLiteral("trending_down")},
        {QStringLiteral("goals"), QStringLiteral("Goals"), QStringLiteral("track_changes")},
        {QStringLiteral("accounts"), QStringLiteral("Accounts"), QStringLiteral("account_balance")},
        {QStringLiteral("transfers"), QStringLiteral("Auto Transfers"), QStringLiteral("sync_alt")},
        {QStringLiteral("plan"), QStringLiteral("Plan"), QStringLiteral("insights")},
        {QStringLiteral("reports"), QStringLiteral("Reports"), QStringLiteral("assessment")},
    };
    return items;
}

const NavItem& settingsNavItem()
{
    static const NavItem item{QStringLiteral("settings"), QStringLiteral("Settings"),
                              QStringLiteral("settings")};
    return item;
}

QString pageTitle(const QString& key)
{
    if (key == QLatin1String("settings"))
        return settingsNavItem().label;
    if (key == QLatin1String("emergency"))
        return QStringLiteral("Emergency Fund");
    for (const NavItem& item : navItems()) {
        if (item.key == key)
            return item.label;
    }
    return QStringLiteral("Dashboard");
}

QString quickAddLabel(const QString& key)
{
    const auto type = transactionTypeOf(key);
    if (!type)
        return {};
    switch (*type) {
    case TransactionType::networth:
        return QStringLiteral("Add Net Worth");
    case TransactionType::income:
        return QStringLiteral("Add Income");
    case TransactionType::expense:
        return QStringLiteral("Add Expense");
    }
    return {};
}

QString pageAddLabel(const QString& key)
{
    if (key == QLatin1String("goals"))
        return QStringLiteral("Add Goal");
    if (key == QLatin1String("accounts"))
        return QStringLiteral("Add Account");
    if (key == QLatin1String("transfers"))
        return QStringLiteral("Add Rule");
    return quickAddLabel(key);
}

QVariantList Navigation::items()
{
    QVariantList list;
    for (const NavItem& item : navItems())
        list.append(toMap(item));
    return list;
}

QVariantMap Navigation::settingsItem()
{
    return toMap(settingsNavItem());
}

} // namespace aurelo
