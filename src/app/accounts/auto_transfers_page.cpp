#include "auto_transfers_page.h"

#include "account_records.h"
#include "transfer_flow.h"

namespace aurelo {

void AutoTransfersPage::refresh()
{
    const AppState* s = state();
    m_accounts = s ? s->accounts() : QList<Account>();
    m_rules = s ? s->transferRules() : QList<TransferRule>();
    Q_EMIT changed();
}

QString AutoTransfersPage::emptyText() const
{
    return canAdd() ? QStringLiteral("No transfer rules yet. Add your first one!")
                    : QStringLiteral("Add at least two accounts to set up a transfer rule");
}

QVariantList AutoTransfersPage::groups() const
{
    return transfer_flow::groupsToVariant(transfer_flow::groups(m_rules, m_accounts), m_accounts);
}

QVariantList AutoTransfersPage::accounts() const
{
    QVariantList list;
    for (const Account& account : m_accounts)
        list.append(accountToVariant(account));
    return list;
}

void AutoTransfersPage::deleteRule(qint64 id)
{
    if (AppState* s = state())
        s->deleteTransferRule(id);
}

void AutoTransfersPage::addRule(const QVariantMap& rule)
{
    if (AppState* s = state())
        s->addTransferRule(transferRuleFromVariant(rule));
}

void AutoTransfersPage::updateRule(const QVariantMap& rule)
{
    if (AppState* s = state())
        s->updateTransferRule(transferRuleFromVariant(rule));
}

} // namespace aurelo
