// Records for tests, with the fields a test does not care about filled in.
#pragma once

#include "models.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace aurelo::testing {

// 10 April 2026, 12:00 UTC: the one today of every store and page test.
inline const QDateTime kTestNow = QDateTime(QDate(2026, 4, 10), QTime(12, 0), Qt::UTC);

inline NetWorthItem nwEntry(qint64 id, const QString& type, const QString& category, double amount,
                            const QString& month = QStringLiteral("2026-04"), bool ef = false,
                            std::optional<QString> goal = std::nullopt)
{
    return {id, type, category, QStringLiteral("d%1").arg(id), amount, month, ef, std::move(goal)};
}

inline IncomeItem incEntry(qint64 id, const QString& type, const QString& category, double amount,
                           const QString& month = QStringLiteral("2026-04"))
{
    return {id, type, category, QStringLiteral("d%1").arg(id), amount, month};
}

inline ExpenseItem expEntry(qint64 id, const QString& type, const QString& category, double amount,
                            const QString& month = QStringLiteral("2026-04"))
{
    return {id, type, category, QStringLiteral("d%1").arg(id), amount, month};
}

inline Goal goalNamed(qint64 id, const QString& name, Argb color = 0xFF7E57C2)
{
    return {id, name, 1000, 0, std::nullopt, std::nullopt, color};
}

// Entries without ids that matter; the net worth ones numbered in order of making.
inline NetWorthItem asset(const QString& category, double amount,
                          const QString& month = QStringLiteral("2026-04"), bool ef = false,
                          std::optional<QString> goal = std::nullopt)
{
    static qint64 id = 1;
    return {id++, QStringLiteral("Asset"), category, QStringLiteral("d"), amount, month, ef, goal};
}

inline NetWorthItem liability(const QString& category, double amount,
                              const QString& month = QStringLiteral("2026-04"))
{
    NetWorthItem item = asset(category, amount, month);
    item.type = QStringLiteral("Liability");
    return item;
}

inline IncomeItem income(const QString& category, double amount,
                         const QString& month = QStringLiteral("2026-04"))
{
    return {0, QStringLiteral("Active Income"), category, QStringLiteral("d"), amount, month};
}

inline ExpenseItem expense(const QString& category, double amount,
                           const QString& month = QStringLiteral("2026-04"))
{
    return {0, QStringLiteral("Essential"), category, QStringLiteral("d"), amount, month};
}

inline Account account(qint64 id, const QString& name)
{
    Account a;
    a.id = id;
    a.name = name;
    return a;
}

} // namespace aurelo::testing
