#include "auto_transfers_page.h"

#include "account_records.h"
#include "transfer_flow.h"

#include <algorithm>

namespace aurelo {

void AutoTransfersPage::refresh()
{
    const AppState* s = state();
    m_accounts = s ? s->accounts() : QList<Account>();
    m_rules = s ? s->transferRules() : QList<TransferRule>();
    Q_EMIT changed();
    // A rule gone by undo or another window takes its question with it.
    if (m_confirming && std::none_of(m_rules.cbegin(), m_rules.cend(),
                                     [this](const TransferRule& r) { return r.id == *m_confirming; })) {
        m_confirming.reset();
        Q_EMIT confirmingChanged();
    }
}

QString AutoTransfersPage::confirmingKey() const
{
    return m_confirming ? transfer_flow::ruleKey(*m_confirming) : QString();
}

void AutoTransfersPage::askDelete(qint64 id)
{
    if (m_confirming == id)
        return;
    m_confirming = id;
    Q_EMIT confirmingChanged();
}

void AutoTransfersPage::cancelDelete()
{
    if (!m_confirming)
        return;
    m_confirming.reset();
    Q_EMIT confirmingChanged();
}

void AutoTransfersPage::confirmDelete()
{
    if (!m_confirming)
        return;
    const qint64 id = *m_confirming;
    m_confirming.reset();
    Q_EMIT confirmingChanged();
    deleteRule(id);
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
