// The accounts page: one folding card per account with its colour, balance and
// details, and which cards are unfolded or asking to confirm a delete. That
// state belongs to the account, not to the card that happens to show it.
#pragma once

#include "models.h"
#include "state_client.h"

#include <QSet>
#include <QVariantList>
#include <QVariantMap>

namespace aurelo {

struct AccountDetail {
    QString label;
    QString value;
    bool operator==(const AccountDetail&) const = default;
};

// The details an unfolded card lists, in order, for those present and not empty.
QList<AccountDetail> accountDetails(const Account& account);
// formatAmount of the balance, or "—" for an account without one.
QString accountBalanceText(const Account& account);

class AccountsPage : public StateClient {
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)
    // The message in place of the cards; empty while there are accounts.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    // Per account, in stored order: id, key, name, note (empty for none),
    // balanceText, hasBalance, color, details (label and value) and account (the record as a map).
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed FINAL)
    // Keys of the unfolded cards and of those asking to confirm, each mapped to true.
    Q_PROPERTY(QVariantMap expanded READ expanded NOTIFY flagsChanged FINAL)
    Q_PROPERTY(QVariantMap confirming READ confirming NOTIFY flagsChanged FINAL)

public:
    using StateClient::StateClient;

    static inline const QString kEmptyText = QStringLiteral("No accounts yet. Add your first one!");
    static inline const QString kConfirmText = QStringLiteral("Delete this account?");

    [[nodiscard]] bool isEmpty() const { return m_accounts.isEmpty(); }
    [[nodiscard]] QString emptyText() const { return isEmpty() ? kEmptyText : QString(); }
    [[nodiscard]] QVariantList cards() const;
    [[nodiscard]] QVariantMap expanded() const { return keyed(m_expanded); }
    [[nodiscard]] QVariantMap confirming() const { return keyed(m_confirming); }
    [[nodiscard]] bool isExpanded(qint64 id) const { return m_expanded.contains(id); }
    [[nodiscard]] bool isConfirming(qint64 id) const { return m_confirming.contains(id); }

    // A tap on the card body: folds or unfolds it and drops a pending confirmation.
    Q_INVOKABLE void toggle(qint64 id);
    Q_INVOKABLE void askDelete(qint64 id);
    Q_INVOKABLE void cancelDelete(qint64 id);
    // Deletes the account, and with it the transfer rules that use it.
    Q_INVOKABLE void confirmDelete(qint64 id);
    // What the account editor hands back.
    Q_INVOKABLE void addAccount(const QVariantMap& account);
    Q_INVOKABLE void updateAccount(const QVariantMap& account);

    // The key a card's flags are published under.
    Q_INVOKABLE static QString keyOf(qint64 id) { return QString::number(id); }

Q_SIGNALS:
    void changed();
    void flagsChanged();

protected:
    void refresh() override;

private:
    static QVariantMap keyed(const QSet<qint64>& ids);

    QList<Account> m_accounts;
    QSet<qint64> m_expanded;
    QSet<qint64> m_confirming;
};

} // namespace aurelo
