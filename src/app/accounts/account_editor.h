// The account editor's form state: the texts as typed, validation on save with
// the message of each failing field, and the finished account it hands back.
#pragma once

#include "models.h"

#include <QObject>
#include <QVariantMap>

#include <optional>

namespace aurelo {

// A real calendar date written exactly as YYYY-MM-DD.
bool isValidYmd(const QString& text);

class AccountEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceLabel READ balanceLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString balance READ balance WRITE setBalance NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY changed FINAL)
    Q_PROPERTY(QString startDate READ startDate WRITE setStartDate NOTIFY changed FINAL)
    Q_PROPERTY(QString stopDate READ stopDate WRITE setStopDate NOTIFY changed FINAL)
    Q_PROPERTY(QString interestRate READ interestRate WRITE setInterestRate NOTIFY changed FINAL)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY changed FINAL)
    Q_PROPERTY(QString nominee READ nominee WRITE setNominee NOTIFY changed FINAL)
    // Field key to the error text shown under it, for the fields that failed the last save.
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY changed FINAL)

public:
    using QObject::QObject;

    // Sets the account to edit (none for a new one) and resets every field.
    void open(const std::optional<Account>& existing);
    // The same for QML: an empty map opens the editor for a new account.
    Q_INVOKABLE void open(const QVariantMap& existing);

    [[nodiscard]] bool isNew() const { return !m_existing.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString saveLabel() const;
    [[nodiscard]] static QString balanceLabel();

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString& text) { setText(m_name, text); }
    [[nodiscard]] QString balance() const { return m_balance; }
    void setBalance(const QString& text) { setText(m_balance, text); }
    [[nodiscard]] QString note() const { return m_note; }
    void setNote(const QString& text) { setText(m_note, text); }
    [[nodiscard]] QString startDate() const { return m_startDate; }
    void setStartDate(const QString& text) { setText(m_startDate, text); }
    [[nodiscard]] QString stopDate() const { return m_stopDate; }
    void setStopDate(const QString& text) { setText(m_stopDate, text); }
    [[nodiscard]] QString interestRate() const { return m_interestRate; }
    void setInterestRate(const QString& text) { setText(m_interestRate, text); }
    [[nodiscard]] QString comments() const { return m_comments; }
    void setComments(const QString& text) { setText(m_comments, text); }
    [[nodiscard]] QString nominee() const { return m_nominee; }
    void setNominee(const QString& text) { setText(m_nominee, text); }

    [[nodiscard]] QVariantMap errors() const { return m_errors; }

    // Marks exactly the fields in error; true when there are none.
    Q_INVOKABLE bool validate();
    // Validates; on success builds the account, emits `saved` with it and returns it.
    // Once it has handed over an account it does nothing until opened again.
    std::optional<Account> handleSave();
    // The same for QML: true when the account was handed over and the sheet may close.
    Q_INVOKABLE bool save() { return handleSave().has_value(); }

    static inline const QString kRequired = QStringLiteral("Required");
    static inline const QString kBadDate = QStringLiteral("Invalid date (YYYY-MM-DD)");
    static inline const QString kStopBeforeStart = QStringLiteral("Must be on/after start date");
    static inline const QString kBadRate = QStringLiteral("Enter a valid non-negative rate");

Q_SIGNALS:
    void changed();
    void saved(const QVariantMap& account);

private:
    [[nodiscard]] QVariantMap currentErrors() const;
    void clearFixedErrors();
    void setText(QString& field, const QString& text);

    std::optional<Account> m_existing;
    QString m_name;
    QString m_balance;
    QString m_note;
    QString m_startDate;
    QString m_stopDate;
    QString m_interestRate;
    QString m_comments;
    QString m_nominee;
    QVariantMap m_errors;
    bool m_handedOver = false;
};

} // namespace aurelo
