// Accounts and transfer rules as the maps QML shows and the editors hand back,
// and the colour an account takes from its place in the list.
#pragma once

#include "models.h"

#include <QVariantMap>

namespace aurelo {

// The palette colour of the account at `index` of the stored list; the colour
// follows the position, so deleting an account moves the colours after it.
Argb accountColor(qsizetype index);

// id, name, balance, note, startDate, stopDate, interestRate, comments and
// nominee; an absent value is null.
QVariantMap accountToVariant(const Account& account);
Account accountFromVariant(const QVariantMap& map);

// id, fromAccountId, toAccountId, amount, dayOfMonth and note (null when absent).
QVariantMap transferRuleToVariant(const TransferRule& rule);
TransferRule transferRuleFromVariant(const QVariantMap& map);

} // namespace aurelo
