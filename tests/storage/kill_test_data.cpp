#include "kill_test_data.h"

#include <algorithm>

namespace aurelo::killtest {

StorageData generation(int g)
{
    const QString mark = QString::number(g);
    const QString goalName = QStringLiteral("Goal ") + mark;
    StorageData data;
    data.goals = {Goal{1, goalName, 1000, 0, std::nullopt, mark, 0xFF039BE5}};
    for (int i = 0; i < 400; ++i) {
        const std::optional<QString> link = i % 2 == 0 ? std::optional<QString>(goalName) : std::nullopt;
        data.nwItems.append({i, QStringLiteral("Asset"), QStringLiteral("Bank"), mark, double(i),
                             QStringLiteral("2026-01"), false, link});
        data.incItems.append({i, QStringLiteral("Active Income"), QStringLiteral("Pay"), mark, 10.5,
                              QStringLiteral("2026-01")});
    }
    for (int i = 0; i < 3000; ++i)
        data.expItems.append(
            {i, QStringLiteral("Essential"), QStringLiteral("Food"), mark, 1.25, QStringLiteral("2026-01")});
    data.efEntries = {EFEntry{1, QStringLiteral("2026-01"), 100, 10, mark}};
    data.efTargetMonths = g;
    data.plannedPct.append({mark, 100.0});
    data.accounts = {Account{1, QStringLiteral("Main")}, Account{1000 + g, QStringLiteral("Savings")}};
    data.accounts[1].note = mark;
    data.transferRules = {TransferRule{1, 1000 + g, 1, 50, 1, mark}};
    return data;
}

Origin originOf(const StorageData& data)
{
    Origin origin;
    const auto add = [&](const QString& mark) { origin.generations.insert(mark.toInt()); };
    for (const NetWorthItem& item : data.nwItems) {
        add(item.description);
        if (item.goal && (data.goals.isEmpty() || *item.goal != data.goals.first().name))
            origin.linksHold = false;
    }
    for (const IncomeItem& item : data.incItems)
        add(item.description);
    for (const ExpenseItem& item : data.expItems)
        add(item.description);
    for (const Goal& goal : data.goals)
        add(goal.description.value_or(QString()));
    for (const EFEntry& entry : data.efEntries)
        add(entry.note.value_or(QString()));
    origin.generations.insert(data.efTargetMonths);
    for (const auto& [category, pct] : data.plannedPct)
        add(category);
    for (const Account& account : data.accounts) {
        if (account.note)
            add(*account.note);
    }
    for (const TransferRule& rule : data.transferRules) {
        add(rule.note.value_or(QString()));
        const bool known =
            std::any_of(data.accounts.cbegin(), data.accounts.cend(),
                        [&](const Account& account) { return account.id == rule.fromAccountId; });
        origin.linksHold = origin.linksHold && known;
    }
    return origin;
}

} // namespace aurelo::killtest
