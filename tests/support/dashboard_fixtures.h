// Entries and a store set to a fixed today, shared by the dashboard tests.
#pragma once

#include "app_constants.h"
#include "app_state.h"
#include "clock.h"
#include "formatters.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

namespace aurelo::testing {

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

// Today is 15 April 2026, 10:00 local time: the month list runs from 2026-04 back to 2025-05.
class DashboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMonthsTodayForTesting(QDate(2026, 4, 15));
        clock::setNowForTesting([] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0)); });
        setActiveCurrency(QStringLiteral("INR"));
    }
    void TearDown() override
    {
        clock::resetForTesting();
        setActiveCurrency(QStringLiteral("INR"));
    }

    AppState state;
};

} // namespace aurelo::testing
