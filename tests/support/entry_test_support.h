// Shared fixtures for the entry pages' tests: a store with an in-memory
// storage that keeps its saves, a fixed month list and a fixed clock.
#pragma once

#include "app_constants.h"
#include "app_state.h"
#include "builders.h"
#include "clock.h"
#include "fake_storage.h"
#include "formatters.h"

#include <gtest/gtest.h>

namespace aurelo::testing {

// A ready store holding `data`, with saves counted from zero.
class EntryStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMonthsTodayForTesting(kTestNow.date());
        clock::resetForTesting();
        clock::setNowForTesting([] { return kTestNow; });
    }
    void TearDown() override
    {
        clock::resetForTesting();
        setActiveCurrency(QStringLiteral("INR"));
    }
    void load(const StorageData& data)
    {
        storage.stored = data;
        ASSERT_FALSE(state.init(&storage));
        storage.saves.clear();
    }

    FakeStorage storage;
    AppState state;
};

} // namespace aurelo::testing
