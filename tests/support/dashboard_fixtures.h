// A store set to a fixed today, shared by the dashboard tests.
#pragma once

#include "app_constants.h"
#include "app_state.h"
#include "builders.h"
#include "clock.h"
#include "formatters.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

namespace aurelo::testing {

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
