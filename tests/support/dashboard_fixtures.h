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

// Today is kTestNow (10 April 2026): the month list runs from 2026-04 back to 2025-05.
class DashboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMonthsTodayForTesting(kTestNow.date());
        clock::setNowForTesting([] { return kTestNow; });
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
