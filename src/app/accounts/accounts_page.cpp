#include "accounts_page.h"

#include "account_records.h"
#include "formatters.h"
#include "numbers.h"

namespace aurelo {
namespace {

void appendText(QList<AccountDetail>& details, const QString& label, const std::optional<QString>& value)
{
    if (value && !value->isEmpty())
        details.append({label, *value});
}

} // namespace

QList<AccountDetail> accountDetails(const Account& account)
{
    QList<AccountDetail> details;
    appendText(details, QStringLiteral("Start Date"), account.startDate);
    appendText(details, QStringLiteral("End Date"), account.stopDate);
    if (account.interestRate)
        details.append(
            {QStringLiteral("Rate"), shortestDouble(*account.interestRate) + QStringLiteral("% p.a.")});
    appendText(details, QStringLiteral("Nominee"), account.nominee);
    appendText(details, QStringLiteral("Comments"), account.comments);
    return details;
}

QString accountBalanceText(const Account& account)
{
    return account.balance ? formatAmount(*account.balance) : QStringLiteral("—");
}

void AccountsPage::refresh()
{
    const AppState* s = state();
    m_accounts = s ? s->accounts() : QList<Account>();
    // Flags of accounts that are gone must not come back with an id reused by hand-edited data.
    QSet<qint64> ids;
    for (const Account& account : std::as_const(m_accounts))
        ids.insert(account.id);
    const auto before = std::pair(m_expanded, m_confirming);
    m_expanded.intersect(ids);
    m_confirming.intersect(ids);
    Q_EMIT changed();
    if (before != std::pair(m_expanded, m_confirming))
        Q_EMIT flagsChanged();
}

QVariantList AccountsPage::cards() const
{
    QVariantList list;
    for (qsizetype i = 0; i < m_accounts.size(); ++i) {
        const Account& account = m_accounts[i];
        QVariantList details;
        for (const AccountDetail& detail : accountDetails(account))
            details.append(QVariantMap{{QStringLiteral("label"), detail.label},
                                       {QStringLiteral("value"), shownText(detail.value)}});
        list.append(QVariantMap{{QStringLiteral("id"), account.id},
                                {QStringLiteral("key"), keyOf(account.id)},
                                {QStringLiteral("name"), shownText(account.name)},
                                {QStringLiteral("note"), shownText(account.note.value_or(QString()))},
                                {QStringLiteral("balanceText"), accountBalanceText(account)},
                                {QStringLiteral("hasBalance"), account.balance.has_value()},
                                {QStringLiteral("color"), argbName(accountColor(i))},
                                {QStringLiteral("details"), details},
                                {QStringLiteral("account"), accountToVariant(account)}});
    }
    return list;
}

void AccountsPage::toggle(qint64 id)
{
    if (!m_expanded.remove(id))
        m_expanded.insert(id);
    m_confirming.remove(id);
    Q_EMIT flagsChanged();
}

void AccountsPage::askDelete(qint64 id)
{
    m_confirming.insert(id);
    Q_EMIT flagsChanged();
}

void AccountsPage::cancelDelete(qint64 id)
{
    m_confirming.remove(id);
    Q_EMIT flagsChanged();
}

void AccountsPage::confirmDelete(qint64 id)
{
    m_expanded.remove(id);
    m_confirming.remove(id);
    Q_EMIT flagsChanged();
    if (AppState* s = state())
        s->deleteAccount(id);
}

void AccountsPage::addAccount(const QVariantMap& account)
{
    if (AppState* s = state())
        s->addAccount(accountFromVariant(account));
}

void AccountsPage::updateAccount(const QVariantMap& account)
{
    if (AppState* s = state())
        s->updateAccount(accountFromVariant(account));
}

QVariantMap AccountsPage::keyed(const QSet<qint64>& ids)
{
    QVariantMap map;
    for (const qint64 id : ids)
        map.insert(keyOf(id), true);
    return map;
}

} // namespace aurelo
