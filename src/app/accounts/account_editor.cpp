#include "account_editor.h"

#include "account_records.h"
#include "amount_input.h"
#include "clock.h"
#include "form_errors.h"
#include "formatters.h"
#include "numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace aurelo {
namespace {

// A number the store can hold that is not below zero. Infinity, which an
// overlong exponent reads as, is no amount.
std::optional<double> nonNegative(const QString& text)
{
    const auto value = parseDecimal(text);
    if (!value || !std::isfinite(*value) || *value < 0)
        return std::nullopt;
    return value;
}

// A balance as typed: 0 or more, with the currency's digit grouping.
AmountInput readBalance(const QString& text)
{
    return readAmount(text, activeCurrency(), AmountRule::zeroOrMore);
}

std::optional<QString> nonEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Proleptic Gregorian, so that every four-digit year reads, 0000 (a leap year) included.
int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

bool isValidYmd(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    if (month < 1 || month > 12)
        return false;
    return day >= 1 && day <= daysInMonth(year, month);
}

void AccountEditor::open(const std::optional<Account>& existing)
{
    m_existing = existing;
    m_handedOver = false;
    const Account a = existing.value_or(Account{});
    m_name = a.name;
    m_balance = a.balance ? editableDouble(*a.balance) : QString();
    m_note = a.note.value_or(QString());
    m_startDate = a.startDate.value_or(QString());
    m_stopDate = a.stopDate.value_or(QString());
    m_interestRate = a.interestRate ? shortestDouble(*a.interestRate) : QString();
    m_comments = a.comments.value_or(QString());
    m_nominee = a.nominee.value_or(QString());
    m_errors.clear();
    Q_EMIT changed();
}

void AccountEditor::open(const QVariantMap& existing)
{
    open(existing.isEmpty() ? std::nullopt : std::optional<Account>(accountFromVariant(existing)));
}

QString AccountEditor::title() const
{
    return isNew() ? QStringLiteral("New Account") : QStringLiteral("Edit Account");
}

QString AccountEditor::saveLabel() const
{
    return isNew() ? QStringLiteral("Add Account") : QStringLiteral("Save Changes");
}

QString AccountEditor::balanceLabel()
{
    return QStringLiteral("Balance (%1)").arg(currencySymbol());
}

void AccountEditor::setText(QString& field, const QString& text)
{
    if (field == text)
        return;
    field = text;
    clearFixedErrors();
    Q_EMIT changed();
}

void AccountEditor::clearFixedErrors()
{
    if (!m_errors.isEmpty())
        m_errors = keepFixedErrors(m_errors, currentErrors());
}

QVariantMap AccountEditor::currentErrors() const
{
    const QString name = m_name.trimmed();
    const QString balance = m_balance.trimmed();
    const QString start = m_startDate.trimmed();
    const QString stop = m_stopDate.trimmed();
    const QString rate = m_interestRate.trimmed();

    QVariantMap errors;
    if (name.isEmpty())
        errors.insert(QStringLiteral("name"), kRequired);
    if (!balance.isEmpty()) {
        const AmountInput read = readBalance(balance);
        if (!read.value)
            errors.insert(QStringLiteral("balance"), read.error);
    }
    const bool startBad = !start.isEmpty() && !isValidYmd(start);
    if (startBad)
        errors.insert(QStringLiteral("startDate"), kBadDate);
    if (!stop.isEmpty()) {
        if (!isValidYmd(stop))
            errors.insert(QStringLiteral("stopDate"), kBadDate);
        else if (!start.isEmpty() && !startBad && start > stop)
            errors.insert(QStringLiteral("stopDate"), kStopBeforeStart);
    }
    if (!rate.isEmpty() && !nonNegative(rate))
        errors.insert(QStringLiteral("interestRate"), kBadRate);
    return errors;
}

bool AccountEditor::validate()
{
    m_errors = currentErrors();
    Q_EMIT changed();
    return m_errors.isEmpty();
}

std::optional<Account> AccountEditor::handleSave()
{
    if (m_handedOver || !validate())
        return std::nullopt;
    const QString balance = m_balance.trimmed();
    const QString rate = m_interestRate.trimmed();
    const Account account{m_existing ? m_existing->id : clock::nextId(),
                          m_name.trimmed(),
                          balance.isEmpty() ? std::nullopt : readBalance(balance).value,
                          nonEmpty(m_note.trimmed()),
                          nonEmpty(m_startDate.trimmed()),
                          nonEmpty(m_stopDate.trimmed()),
                          rate.isEmpty() ? std::nullopt : nonNegative(rate),
                          nonEmpty(m_comments.trimmed()),
                          nonEmpty(m_nominee.trimmed())};
    m_handedOver = true;
    Q_EMIT saved(accountToVariant(account));
    return account;
}

} // namespace aurelo
