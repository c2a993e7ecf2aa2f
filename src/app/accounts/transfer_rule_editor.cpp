#include "transfer_rule_editor.h"

#include "account_records.h"
#include "amount_input.h"
#include "clock.h"
#include "form_errors.h"
#include "formatters.h"
#include "numbers.h"

#include <cmath>

namespace aurelo {
namespace {

// A positive amount the store can hold; infinity from an overlong exponent is none.
std::optional<double> positiveAmount(const QString& text)
{
    return readAmount(text, activeCurrency()).value;
}

std::optional<int> dayOfMonth(const QString& text)
{
    const auto value = parseInteger(text);
    if (!value || *value < 1 || *value > 31)
        return std::nullopt;
    return int(*value);
}

} // namespace

void TransferRuleEditor::open(const QList<Account>& accounts, const std::optional<TransferRule>& existing)
{
    m_accounts = accounts;
    m_existing = existing;
    m_handedOver = false;
    m_fromId = existing ? offered(existing->fromAccountId) : std::nullopt;
    m_toId = existing ? offered(existing->toAccountId) : std::nullopt;
    m_amount = existing ? editableDouble(existing->amount) : QString();
    m_day = existing ? QString::number(existing->dayOfMonth) : QString();
    m_note = existing ? existing->note.value_or(QString()) : QString();
    m_errors.clear();
    Q_EMIT changed();
}

void TransferRuleEditor::open(const QVariantList& accounts, const QVariantMap& existing)
{
    QList<Account> list;
    for (const QVariant& account : accounts)
        list.append(accountFromVariant(account.toMap()));
    open(list, existing.isEmpty() ? std::nullopt : std::optional(transferRuleFromVariant(existing)));
}

QString TransferRuleEditor::title() const
{
    return isNew() ? QStringLiteral("New Transfer Rule") : QStringLiteral("Edit Transfer Rule");
}

QString TransferRuleEditor::saveLabel() const
{
    return isNew() ? QStringLiteral("Add Rule") : QStringLiteral("Save Changes");
}

QString TransferRuleEditor::amountLabel()
{
    return QStringLiteral("Amount (%1) *").arg(currencySymbol());
}

QVariantList TransferRuleEditor::accountItems() const
{
    QVariantList items;
    for (const Account& account : m_accounts)
        items.append(
            QVariantMap{{QStringLiteral("value"), account.id}, {QStringLiteral("text"), account.name}});
    return items;
}

void TransferRuleEditor::chooseFrom(int index)
{
    if (index < 0 || index >= m_accounts.size())
        return;
    m_fromId = m_accounts[index].id;
    clearFixedErrors();
    Q_EMIT changed();
}

void TransferRuleEditor::chooseTo(int index)
{
    if (index < 0 || index >= m_accounts.size())
        return;
    m_toId = m_accounts[index].id;
    clearFixedErrors();
    Q_EMIT changed();
}

void TransferRuleEditor::setText(QString& field, const QString& text)
{
    if (field == text)
        return;
    field = text;
    clearFixedErrors();
    Q_EMIT changed();
}

int TransferRuleEditor::indexOf(const std::optional<qint64>& id) const
{
    if (!id)
        return -1;
    for (qsizetype i = 0; i < m_accounts.size(); ++i) {
        if (m_accounts[i].id == *id)
            return int(i);
    }
    return -1;
}

std::optional<qint64> TransferRuleEditor::offered(qint64 id) const
{
    return indexOf(id) >= 0 ? std::optional(id) : std::nullopt;
}

QVariantMap TransferRuleEditor::currentErrors() const
{
    QVariantMap errors;
    if (!m_fromId)
        errors.insert(QStringLiteral("from"), kRequired);
    if (!m_toId)
        errors.insert(QStringLiteral("to"), kRequired);
    else if (m_fromId && *m_fromId == *m_toId)
        errors.insert(QStringLiteral("to"), kSameAccount);
    const AmountInput amount = readAmount(m_amount, activeCurrency());
    if (!amount.value)
        errors.insert(QStringLiteral("amount"), amount.error);
    if (!dayOfMonth(m_day))
        errors.insert(QStringLiteral("day"), kBadDay);
    return errors;
}

void TransferRuleEditor::clearFixedErrors()
{
    if (!m_errors.isEmpty())
        m_errors = keepFixedErrors(m_errors, currentErrors());
}

bool TransferRuleEditor::validate()
{
    m_errors = currentErrors();
    Q_EMIT changed();
    return m_errors.isEmpty();
}

std::optional<TransferRule> TransferRuleEditor::handleSave()
{
    if (m_handedOver || !validate())
        return std::nullopt;
    const QString note = m_note.trimmed();
    const TransferRule rule{m_existing ? m_existing->id : clock::nextId(),
                            *m_fromId,
                            *m_toId,
                            *positiveAmount(m_amount),
                            *dayOfMonth(m_day),
                            note.isEmpty() ? std::nullopt : std::optional(note)};
    m_handedOver = true;
    Q_EMIT saved(transferRuleToVariant(rule));
    return rule;
}

} // namespace aurelo
