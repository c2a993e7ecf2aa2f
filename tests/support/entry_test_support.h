// Shared fixtures for the entry pages' tests: a store with an in-memory
// storage that counts saves, a fixed month list and a fixed clock.
#pragma once

#include "app_constants.h"
#include "app_state.h"
#include "clock.h"
#include "formatters.h"

#include <gtest/gtest.h>

namespace aurelo::testing {

class CountingStorage : public DataStorage {
public:
    bool hasData() const override { return true; }
    LoadResult load() override { return {stored, std::nullopt}; }
    void save(const StorageData& data) override
    {
        ++saves;
        stored = data;
    }
    StorageError saveAndWait(const StorageData& data) override
    {
        save(data);
        return std::nullopt;
    }
    bool flush(int) override { return true; }
    std::optional<QString> pickFolder() override { return std::nullopt; }
    StorageError setFolder(const QString&) override { return std::nullopt; }
    QString folderDisplay() const override { return {}; }
    void setSaveStatusHandler(std::function<void(const SaveStatus&)>) override {}

    StorageData stored;
    int saves = 0;
};

// 10 April 2026, 12:00 UTC.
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
        storage.saves = 0;
    }

    CountingStorage storage;
    AppState state;
};

} // namespace aurelo::testing
