// The auto transfers page: whether a rule can be added, what the card says
// when there is nothing to draw, the flow chart's groups, the question a
// rule's bin icon asks before the rule goes, and the store calls behind the
// rule editor and that question.
#pragma once

#include "models.h"
#include "state_client.h"

#include <QVariantList>

#include <optional>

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
    // The row key ("transferRule_<id>") of the rule whose delete waits for a yes; empty when none.
    Q_PROPERTY(QString confirmingKey READ confirmingKey NOTIFY confirmingChanged FINAL)

public:
    using StateClient::StateClient;

    [[nodiscard]] bool canAdd() const { return m_accounts.size() >= 2; }
    [[nodiscard]] bool hasRules() const { return !m_rules.isEmpty(); }
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] QVariantList groups() const;
    [[nodiscard]] QVariantList accounts() const;

    [[nodiscard]] QString confirmingKey() const;

    // A delete asks first, one rule at a time: asking about another rule
    // drops the first question.
    Q_INVOKABLE void askDelete(qint64 id);
    Q_INVOKABLE void cancelDelete();
    // Deletes the rule asked about, if it is still there.
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void deleteRule(qint64 id);
    // What the rule editor hands back.
    Q_INVOKABLE void addRule(const QVariantMap& rule);
    Q_INVOKABLE void updateRule(const QVariantMap& rule);

Q_SIGNALS:
    void changed();
    void confirmingChanged();

protected:
    void refresh() override;

private:
    QList<Account> m_accounts;
    QList<TransferRule> m_rules;
    std::optional<qint64> m_confirming;
};

} // namespace aurelo
