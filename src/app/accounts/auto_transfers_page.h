// The auto transfers page: whether a rule can be added, what the card says
// when there is nothing to draw, the flow chart's groups, and the store calls
// behind the rule editor and the chart's bin icons.
#pragma once

#include "state_client.h"
#include "models.h"

#include <QVariantList>

namespace aurelo {

class AutoTransfersPage : public StateClient {
    Q_OBJECT
    // A rule needs two accounts: below that the card has no add button.
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed FINAL)
    Q_PROPERTY(bool hasRules READ hasRules NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    // The flow chart's groups, as transfer_flow::groupsToVariant gives them.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed FINAL)
    // The accounts offered to the rule editor, as maps.
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY changed FINAL)

public:
    using StateClient::StateClient;

    [[nodiscard]] bool canAdd() const { return m_accounts.size() >= 2; }
    [[nodiscard]] bool hasRules() const { return !m_rules.isEmpty(); }
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] QVariantList groups() const;
    [[nodiscard]] QVariantList accounts() const;

    Q_INVOKABLE void deleteRule(qint64 id);
    // What the rule editor hands back.
    Q_INVOKABLE void addRule(const QVariantMap& rule);
    Q_INVOKABLE void updateRule(const QVariantMap& rule);

Q_SIGNALS:
    void changed();

protected:
    void refresh() override;

private:
    QList<Account> m_accounts;
    QList<TransferRule> m_rules;
};

} // namespace aurelo
