// A hand-made data set for the year in review's tests: 2024 as the year
// before, 2025 with missing months, goals, a plan and the fund's log.
#pragma once

#include "models.h"

namespace aurelo::testing {

// Every expense is in the "Essential" group and named "e" plus its id, which is where "Travel ·
// e6" in the largest-entries table comes from.
inline ExpenseItem expense(qint64 id, const char* category, double amount, const char* month)
{
    return {id,     QStringLiteral("Essential"), QString::fromUtf8(category), QStringLiteral("e%1").arg(id),
            amount, QString::fromUtf8(month)};
}

// Incomes are all "Active Income", named "i" plus the id.
inline IncomeItem income(qint64 id, const char* category, double amount, const char* month)
{
    return {
        id,     QStringLiteral("Active Income"), QString::fromUtf8(category), QStringLiteral("i%1").arg(id),
        amount, QString::fromUtf8(month)};
}

// The type is "Asset" or "Liability", the category is always Cash, and there is no linked goal.
inline NetWorthItem worth(qint64 id, const char* type, double amount, const char* month)
{
    return {id,
            QString::fromUtf8(type),
            QStringLiteral("Cash"),
            QString(),
            amount,
            QString::fromUtf8(month),
            false,
            std::nullopt};
}

// A Gold asset linked to the named goal, which is how the goals table counts linked assets.
inline NetWorthItem gold(qint64 id, double amount, const char* month, const char* goal)
{
    return {
        id,    QStringLiteral("Asset"), QStringLiteral("Gold"), QString(), amount, QString::fromUtf8(month),
        false, QString::fromUtf8(goal)};
}

// 2024 as the year before; 2025 with February, March and May to October missing.
inline StorageData reviewFixture()
{
    StorageData data;
    // 2025 expenses total 8200 (Rent 4500, Travel 2500, Food 1200). The 2024 expenses total 1200,
    // all in June.
    data.expItems = EntryList<ExpenseItem>({
        expense(1, "Rent", 1000, "2024-06"),
        expense(2, "Food", 200, "2024-06"),
        expense(3, "Rent", 1500, "2025-01"),
        expense(4, "Food", 300, "2025-01"),
        expense(5, "Rent", 1500, "2025-04"),
        expense(6, "Travel", 2500, "2025-04"),
        expense(7, "Food", 600, "2025-11"),
        expense(8, "Rent", 1500, "2025-12"),
        expense(9, "Food", 300, "2025-12"),
    });
    // 2025 income totals 17000, 7000 of it in April.
    data.incItems = EntryList<IncomeItem>({
        income(10, "Salary", 5000, "2025-12"), // listed first: equal amounts still come in month order
        income(11, "Salary", 3000, "2024-06"),
        income(12, "Salary", 5000, "2025-01"),
        income(13, "Salary", 5000, "2025-04"),
        income(14, "Bonus", 2000, "2025-04"),
    });
    // Net worth is 6000 in Dec 2024, 5500 in Jan 2025 (8000 + 500 gold − 3000), and 13000 in Dec
    // 2025 (12000 + 3000 − 2000).
    data.nwItems = EntryList<NetWorthItem>({
        worth(20, "Asset", 10000, "2024-12"),
        worth(21, "Liability", 4000, "2024-12"),
        worth(22, "Asset", 8000, "2025-01"),
        worth(23, "Liability", 3000, "2025-01"),
        worth(24, "Asset", 12000, "2025-12"),
        gold(25, 3000, "2025-12", "House"),
        gold(27, 500, "2025-01", "Car"), // linked in January only: not at the year's end
        worth(26, "Liability", 2000, "2025-12"),
    });
    // House's target of 2000 is passed by its 3000 of linked gold. Car shows its own 250 of 1000,
    // because its gold is not held at the year's end.
    data.goals = {{40, QStringLiteral("House"), 2000, 0, std::nullopt, std::nullopt, 0},
                  {41, QStringLiteral("Car"), 1000, 250, std::nullopt, std::nullopt, 0}};
    // Stocks is planned but never held, and Gold is held but not planned.
    data.plannedPct = {{QStringLiteral("Cash"), 70}, {QStringLiteral("Stocks"), 30}};
    // The 2026-01 entry lies past 2025, so only a 2026 review sees the 20000 balance.
    data.efEntries = {{30, QStringLiteral("2025-06"), 9000, 1000, std::nullopt},
                      {31, QStringLiteral("2025-12"), 12000, 3000, std::nullopt},
                      {32, QStringLiteral("2026-01"), 20000, 8000, std::nullopt}};
    return data;
}

} // namespace aurelo::testing
