// The transfer rule editor's form state: the paying and receiving accounts
// chosen from the list it was opened with, the texts as typed, validation on
// save and the finished rule it hands back.
#pragma once

#include "models.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace aurelo {

class TransferRuleEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY changed FINAL)
    // Fewer than two accounts: the sheet shows only tooFewText.
    Q_PROPERTY(bool hasEnoughAccounts READ hasEnoughAccounts NOTIFY changed FINAL)
    Q_PROPERTY(QString tooFewText READ tooFewText CONSTANT FINAL)
    // The drop-down items of both account fields: value (the id) and text (the name).
    Q_PROPERTY(QVariantList accountItems READ accountItems NOTIFY changed FINAL)
    // Index of the chosen account in accountItems, or -1 for the hint "Select".
    Q_PROPERTY(int fromIndex READ fromIndex NOTIFY changed FINAL)
    Q_PROPERTY(int toIndex READ toIndex NOTIFY changed FINAL)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY changed FINAL)
    Q_PROPERTY(QString day READ day WRITE setDay NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY changed FINAL)
    // Field key ("from", "to", "amount", "day") to the error text shown under it.
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY changed FINAL)

public:
    using QObject::QObject;

    // Sets the accounts offered and the rule to edit (none for a new one) and
    // resets every field. An account id of the rule that names no offered
    // account is dropped, so the person has to choose an existing account.
    void open(const QList<Account>& accounts, const std::optional<TransferRule>& existing);
    // The same for QML: accounts as maps; an empty map opens a new rule.
    Q_INVOKABLE void open(const QVariantList& accounts, const QVariantMap& existing);

    [[nodiscard]] bool isNew() const { return !m_existing.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString saveLabel() const;
    [[nodiscard]] static QString amountLabel();
    [[nodiscard]] bool hasEnoughAccounts() const { return m_accounts.size() >= 2; }
    [[nodiscard]] static QString tooFewText() { return QStringLiteral("Add at least two accounts first."); }
    [[nodiscard]] QVariantList accountItems() const;
    [[nodiscard]] int fromIndex() const { return indexOf(m_fromId); }
    [[nodiscard]] int toIndex() const { return indexOf(m_toId); }
    [[nodiscard]] std::optional<qint64> fromId() const { return m_fromId; }
    [[nodiscard]] std::optional<qint64> toId() const { return m_toId; }
    Q_INVOKABLE void chooseFrom(int index);
    Q_INVOKABLE void chooseTo(int index);

    [[nodiscard]] QString amount() const { return m_amount; }
    void setAmount(const QString& text) { setText(m_amount, text); }
    [[nodiscard]] QString day() const { return m_day; }
    void setDay(const QString& text) { setText(m_day, text); }
    [[nodiscard]] QString note() const { return m_note; }
    void setNote(const QString& text) { setText(m_note, text); }

    [[nodiscard]] QVariantMap errors() const { return m_errors; }

    // Marks exactly the fields in error; true when there are none.
    Q_INVOKABLE bool validate();
    // Validates; on success builds the rule, emits `saved` with it and returns it.
    // Once it has handed over a rule it does nothing until opened again.
    std::optional<TransferRule> handleSave();
    // The same for QML: true when the rule was handed over and the sheet may close.
    Q_INVOKABLE bool save() { return handleSave().has_value(); }

    static inline const QString kRequired = QStringLiteral("Required");
    static inline const QString kSameAccount = QStringLiteral("Must differ from From Account");
    static inline const QString kBadDay = QStringLiteral("Enter a day from 1-31");

Q_SIGNALS:
    void changed();
    void saved(const QVariantMap& rule);

private:
    [[nodiscard]] QVariantMap currentErrors() const;
    void clearFixedErrors();
    void setText(QString& field, const QString& text);
    [[nodiscard]] int indexOf(const std::optional<qint64>& id) const;
    [[nodiscard]] std::optional<qint64> offered(qint64 id) const;

    QList<Account> m_accounts;
    std::optional<TransferRule> m_existing;
    std::optional<qint64> m_fromId;
    std::optional<qint64> m_toId;
    QString m_amount;
    QString m_day;
    QString m_note;
    QVariantMap m_errors;
    bool m_handedOver = false;
};

} // namespace aurelo
