/*
 * Tests carryChanges(theirs, base, mine), which applies the window's changes from base to mine on
 * top of a version changed elsewhere. It counts changes applied and changes in conflict. A change
 * theirs already holds counts as neither, and one that theirs changed another way is a conflict
 * that leaves theirs as it was. carryChangesExactly gives nothing when any conflict arises.
 */
#include "data_merge.h"

#include <gtest/gtest.h>

using namespace aurelo;

namespace {

// Each entry's description is "e" followed by its id, so entries with one id differ only in amount
// or month.
ExpenseItem expense(qint64 id, double amount, const QString& month = QStringLiteral("2026-04"))
{
    return {id,   QStringLiteral("Essential"), QStringLiteral("Rent"), QStringLiteral("e%1").arg(id), amount,
            month};
}

Goal goal(qint64 id, const QString& name)
{
    return {id, name, 1000, 0, std::nullopt, std::nullopt, 0xFF039BE5};
}

StorageData withExpenses(const QList<ExpenseItem>& items)
{
    StorageData data;
    data.expItems = items;
    return data;
}

// Ids are kept in list order, because the order the carried data ends in is checked.
QList<qint64> expenseIds(const StorageData& data)
{
    QList<qint64> ids;
    for (const ExpenseItem& item : data.expItems)
        ids.append(item.id);
    return ids;
}

// Five changes are carried: the edit of 1, the deletion of 2, the addition of 4, the currency and
// the settings row. Entries kept from theirs stay in theirs' order (1, 3, 5), and the added 4 goes
// at the end.
TEST(CarryChanges, TheWindowsChangesGoOnTopOfTheirs)
{
    const StorageData base = withExpenses({expense(1, 10), expense(2, 20), expense(3, 30)});
    // Here: 1 edited, 2 deleted, 4 added, the currency changed, a settings row of its own added.
    StorageData mine = withExpenses({expense(1, 11), expense(3, 30), expense(4, 40)});
    mine.tweaks.currency = QStringLiteral("EUR");
    const QList<QStringList> ownRows{{QStringLiteral("planReturnPct"), QStringLiteral("7.0")}};
    mine.extras[QStringLiteral("settings")].otherRows = ownRows;
    // Outside, from the base: 3 edited, 5 added.
    const StorageData theirs = withExpenses({expense(1, 10), expense(2, 20), expense(3, 33), expense(5, 50)});

    const CarriedChanges carried = carryChanges(theirs, base, mine);
    EXPECT_EQ(carried.applied, 5);
    EXPECT_EQ(carried.conflicts, 0);
    EXPECT_EQ(expenseIds(carried.data), (QList<qint64>{1, 3, 5, 4}));
    EXPECT_EQ(carried.data.expItems.findById(1)->amount, 11);
    EXPECT_EQ(carried.data.expItems.findById(3)->amount, 33);
    EXPECT_EQ(carried.data.tweaks.currency, QStringLiteral("EUR"));
    EXPECT_EQ(carried.data.extras.value(QStringLiteral("settings")).otherRows, ownRows);
}

// Expenses 1 and 4 already match mine in theirs, so they are not counted. Expense 2 and goal 7
// differ from both base and mine, so they are conflicts, and theirs comes back unchanged.
TEST(CarryChanges, WhatTheFilesHoldAlreadyOrChangedOtherwiseIsLeftAlone)
{
    const StorageData base = withExpenses({expense(1, 10), expense(2, 20)});
    StorageData mine = withExpenses({expense(1, 11), expense(2, 22), expense(4, 40)});
    mine.goals = {goal(7, QStringLiteral("House"))};
    // The outside version was made from the window's last save, then 2 changed again.
    StorageData theirs = withExpenses({expense(1, 11), expense(2, 25), expense(4, 40)});
    theirs.goals = {goal(7, QStringLiteral("Flat"))};

    const CarriedChanges carried = carryChanges(theirs, base, mine);
    EXPECT_EQ(carried.applied, 0);
    EXPECT_EQ(carried.conflicts, 2); // expense 2 and goal 7 were changed both ways
    EXPECT_EQ(carried.data, theirs);
    EXPECT_EQ(carryChangesExactly(theirs, base, mine), std::nullopt);
}

// Mine adds id 2 twice with different amounts; that counts as one conflict, and nothing is
// applied.
TEST(CarryChanges, RepeatedIdsAmongChangedEntriesAreAConflict)
{
    const StorageData base = withExpenses({expense(1, 10)});
    const StorageData mine = withExpenses({expense(1, 10), expense(2, 20), expense(2, 21)});
    const CarriedChanges carried = carryChanges(base, base, mine);
    EXPECT_EQ(carried.applied, 0);
    EXPECT_EQ(carried.conflicts, 1);
    EXPECT_EQ(carried.data, base);
}

// There are twelve months of 50 entries, with ids month·1000 + i. Entry 5007 is edited and 9003
// deleted. Since theirs is rebuilt from the same items rather than copied, the two changes must be
// found by comparing content, and both are applied.
TEST(CarryChanges, OnlyTheChunksAChangeTouchedAreCompared)
{
    // Versions of one list share their chunks; a change in one month of many
    // is carried over a list that was read anew.
    QList<ExpenseItem> many;
    for (int month = 1; month <= 12; ++month) {
        for (int i = 0; i < 50; ++i)
            many.append(
                expense(month * 1000 + i, i, QStringLiteral("2025-%1").arg(month, 2, 10, QLatin1Char('0'))));
    }
    const StorageData base = withExpenses(many);
    StorageData mine = base;
    mine.expItems.replaceById(expense(5007, 99, QStringLiteral("2025-05")));
    mine.expItems.removeById(9003);
    const StorageData theirs = withExpenses(many); // read again: no chunk shared

    const CarriedChanges carried = carryChanges(theirs, base, mine);
    EXPECT_EQ(carried.applied, 2);
    EXPECT_EQ(carried.data, mine);
}

} // namespace
