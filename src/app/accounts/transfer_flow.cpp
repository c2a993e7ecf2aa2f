#include "transfer_flow.h"

#include "account_records.h"
#include "app_state.h"
#include "formatters.h"

#include <algorithm>

namespace aurelo::transfer_flow {
namespace {

qsizetype positionOf(qint64 id, const QList<Account>& accounts)
{
    const auto found =
        std::find_if(accounts.cbegin(), accounts.cend(), [id](const Account& a) { return a.id == id; });
    return found == accounts.cend() ? -1 : qsizetype(found - accounts.cbegin());
}

} // namespace

QString nameFor(qint64 id, const QList<Account>& accounts)
{
    const qsizetype position = positionOf(id, accounts);
    return position < 0 ? kDeletedAccount : accounts[position].name;
}

Argb colorFor(qint64 id, const QList<Account>& accounts)
{
    return accountColor(std::max<qsizetype>(positionOf(id, accounts), 0));
}

QString dayOrdinal(int n)
{
    const int d = ((n % 10) + 10) % 10;
    const char* suffix = "th";
    if (d == 1 && n != 11)
        suffix = "st";
    else if (d == 2 && n != 12)
        suffix = "nd";
    else if (d == 3 && n != 13)
        suffix = "rd";
    return QString::number(n) + QLatin1String(suffix);
}

QString ruleKey(qint64 ruleId)
{
    return QStringLiteral("transferRule_%1").arg(ruleId);
}

QString ruleAmountText(const TransferRule& rule)
{
    return formatAmount(rule.amount) + QStringLiteral(" · ") + dayOrdinal(rule.dayOfMonth);
}

QList<TransferGroup> groups(const QList<TransferRule>& rules, const QList<Account>& accounts)
{
    QList<TransferGroup> result;
    for (const TransferRule& rule : rules) {
        auto group = std::find_if(result.begin(), result.end(), [&](const TransferGroup& g) {
            return g.fromAccountId == rule.fromAccountId;
        });
        if (group == result.end()) {
            result.append({rule.fromAccountId,
                           nameFor(rule.fromAccountId, accounts),
                           colorFor(rule.fromAccountId, accounts),
                           {},
                           std::nullopt});
            group = result.end() - 1;
        }
        group->rules.append(rule);
    }
    // Stable, so groups of missing accounts keep the order of their first rules.
    std::stable_sort(result.begin(), result.end(), [&](const TransferGroup& a, const TransferGroup& b) {
        const auto rank = [&](qint64 id) {
            const qsizetype position = positionOf(id, accounts);
            return position < 0 ? kMissingPosition : position;
        };
        return rank(a.fromAccountId) < rank(b.fromAccountId);
    });
    for (TransferGroup& group : result) {
        if (group.rules.size() < 2)
            continue;
        double sum = 0;
        for (const TransferRule& rule : std::as_const(group.rules))
            sum += rule.amount;
        group.totalText = QStringLiteral("Total: ") + formatAmount(sum);
    }
    return result;
}

QVariantList groupsToVariant(const QList<TransferGroup>& groups, const QList<Account>& accounts)
{
    QVariantList list;
    for (const TransferGroup& group : groups) {
        QVariantList rows;
        for (const TransferRule& rule : group.rules) {
            rows.append(QVariantMap{{QStringLiteral("id"), rule.id},
                                    {QStringLiteral("key"), ruleKey(rule.id)},
                                    {QStringLiteral("toName"), nameFor(rule.toAccountId, accounts)},
                                    {QStringLiteral("amountText"), ruleAmountText(rule)},
                                    {QStringLiteral("rule"), transferRuleToVariant(rule)}});
        }
        list.append(
            QVariantMap{{QStringLiteral("key"), QStringLiteral("transferGroup_%1").arg(group.fromAccountId)},
                        {QStringLiteral("fromAccountId"), group.fromAccountId},
                        {QStringLiteral("name"), group.name},
                        {QStringLiteral("color"), argbName(group.color)},
                        {QStringLiteral("totalText"), group.totalText.value_or(QString())},
                        {QStringLiteral("rows"), rows}});
    }
    return list;
}

} // namespace aurelo::transfer_flow
