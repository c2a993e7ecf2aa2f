// The transfer flow chart's grouping: one group per paying account, in the
// order of the accounts list, with the names, colours and texts of its rows.
#pragma once

#include "models.h"

#include <QVariantList>

#include <optional>

namespace aurelo {

struct TransferGroup {
    qint64 fromAccountId = 0;
    QString name;
    Argb color = 0;
    QList<TransferRule> rules; // in stored order
    // "Total: " and the sum of the amounts, only for two rules or more.
    std::optional<QString> totalText;
};

namespace transfer_flow {

inline const QString kDeletedAccount = QStringLiteral("(deleted account)");
// Where a group whose paying account is missing sorts: after every real position.
inline constexpr qsizetype kMissingPosition = qsizetype(1) << 30;

// The name of the first account with that id, or "(deleted account)".
QString nameFor(qint64 id, const QList<Account>& accounts);
// The account's colour by its position; a missing account takes the first palette colour.
Argb colorFor(qint64 id, const QList<Account>& accounts);
// The day with its English ordinal suffix: 1st, 2nd, 3rd, 4th, 11th, 21st.
QString dayOrdinal(int n);
// formatAmount of the amount, " · " and the ordinal day.
QString ruleAmountText(const TransferRule& rule);
// The name of a rule's row, the same however the rows are regrouped: "transferRule_<id>".
QString ruleKey(qint64 ruleId);

QList<TransferGroup> groups(const QList<TransferRule>& rules, const QList<Account>& accounts);

// Per group: key, fromAccountId, name, color, totalText (empty for none) and
// rows, each with id, key, toName, amountText and rule (the rule as a map).
QVariantList groupsToVariant(const QList<TransferGroup>& groups, const QList<Account>& accounts);

} // namespace transfer_flow
} // namespace aurelo
