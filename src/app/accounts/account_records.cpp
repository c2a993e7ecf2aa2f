#include "account_records.h"

#include "app_constants.h"

namespace aurelo {
namespace {

QVariant optionalText(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant();
}

QVariant optionalNumber(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant();
}

std::optional<QString> textOrAbsent(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

std::optional<double> numberOrAbsent(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace

Argb accountColor(qsizetype index)
{
    const auto size = qsizetype(kPalette.size());
    return kPalette[size_t(((index % size) + size) % size)];
}

QVariantMap accountToVariant(const Account& account)
{
    return {{QStringLiteral("id"), account.id},
            {QStringLiteral("name"), account.name},
            {QStringLiteral("balance"), optionalNumber(account.balance)},
            {QStringLiteral("note"), optionalText(account.note)},
            {QStringLiteral("startDate"), optionalText(account.startDate)},
            {QStringLiteral("stopDate"), optionalText(account.stopDate)},
            {QStringLiteral("interestRate"), optionalNumber(account.interestRate)},
            {QStringLiteral("comments"), optionalText(account.comments)},
            {QStringLiteral("nominee"), optionalText(account.nominee)}};
}

Account accountFromVariant(const QVariantMap& map)
{
    return {map.value(QStringLiteral("id")).toLongLong(),
            map.value(QStringLiteral("name")).toString(),
            numberOrAbsent(map.value(QStringLiteral("balance"))),
            textOrAbsent(map.value(QStringLiteral("note"))),
            textOrAbsent(map.value(QStringLiteral("startDate"))),
            textOrAbsent(map.value(QStringLiteral("stopDate"))),
            numberOrAbsent(map.value(QStringLiteral("interestRate"))),
            textOrAbsent(map.value(QStringLiteral("comments"))),
            textOrAbsent(map.value(QStringLiteral("nominee")))};
}

QVariantMap transferRuleToVariant(const TransferRule& rule)
{
    return {{QStringLiteral("id"), rule.id},
            {QStringLiteral("fromAccountId"), rule.fromAccountId},
            {QStringLiteral("toAccountId"), rule.toAccountId},
            {QStringLiteral("amount"), rule.amount},
            {QStringLiteral("dayOfMonth"), rule.dayOfMonth},
            {QStringLiteral("note"), optionalText(rule.note)}};
}

TransferRule transferRuleFromVariant(const QVariantMap& map)
{
    return {map.value(QStringLiteral("id")).toLongLong(),
            map.value(QStringLiteral("fromAccountId")).toLongLong(),
            map.value(QStringLiteral("toAccountId")).toLongLong(),
            map.value(QStringLiteral("amount")).toDouble(),
            map.value(QStringLiteral("dayOfMonth")).toInt(),
            textOrAbsent(map.value(QStringLiteral("note")))};
}

} // namespace aurelo
