#include "undo_history.h"

#include <gtest/gtest.h>

namespace aurelo {
namespace {

StorageData withTarget(int months)
{
    StorageData data;
    data.efTargetMonths = months;
    return data;
}

// A change through the history the way the store makes one: remember, then change.
void change(UndoHistory& history, StorageData& data, int months, const QString& label)
{
    history.remember(data, label);
    data = withTarget(months);
}

TEST(UndoHistory, UndoAndRedoWalkTheStepsWithTheirLabels)
{
    UndoHistory history;
    StorageData data = withTarget(1);
    EXPECT_FALSE(history.undo(data));
    EXPECT_FALSE(history.redo(data));
    EXPECT_EQ(history.undoText(), QString());

    change(history, data, 2, QStringLiteral("first"));
    change(history, data, 3, QStringLiteral("second"));
    EXPECT_EQ(history.undoText(), QStringLiteral("Undo: second"));
    EXPECT_EQ(history.redoText(), QString());

    ASSERT_TRUE(history.undo(data));
    EXPECT_EQ(data.efTargetMonths, 2);
    EXPECT_EQ(history.undoText(), QStringLiteral("Undo: first"));
    EXPECT_EQ(history.redoText(), QStringLiteral("Redo: second"));
    ASSERT_TRUE(history.undo(data));
    EXPECT_EQ(data.efTargetMonths, 1);
    EXPECT_FALSE(history.canUndo());

    ASSERT_TRUE(history.redo(data));
    ASSERT_TRUE(history.redo(data));
    EXPECT_EQ(data.efTargetMonths, 3);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undoText(), QStringLiteral("Undo: second"));
}

TEST(UndoHistory, IsBoundedAndANewChangeDropsWhatWasUndone)
{
    UndoHistory history;
    StorageData data = withTarget(0);
    for (int i = 1; i <= UndoHistory::kLimit + 20; ++i)
        change(history, data, i, QString::number(i));
    int undone = 0;
    while (history.undo(data))
        ++undone;
    EXPECT_EQ(undone, UndoHistory::kLimit);
    EXPECT_EQ(data.efTargetMonths, 20) << "the oldest steps went first";

    history.redo(data);
    change(history, data, 500, QStringLiteral("new"));
    EXPECT_FALSE(history.canRedo());

    QList<UndoHistory::Step> steps;
    for (int i = 0; i < UndoHistory::kLimit + 5; ++i)
        steps.append({withTarget(i), QString::number(i)});
    history.undo(data);
    ASSERT_TRUE(history.canRedo());
    history.replaceUndoSteps(steps);
    EXPECT_FALSE(history.canRedo());
    ASSERT_EQ(history.undoSteps().size(), UndoHistory::kLimit);
    EXPECT_EQ(history.undoSteps().first().label, QStringLiteral("5"));
}

TEST(UndoHistory, AGroupIsOneStepNamedByItsOpeningEvenWhenNested)
{
    UndoHistory history;
    StorageData data = withTarget(1);
    history.beginGroup(data, QStringLiteral("copy month"));
    change(history, data, 2, QStringLiteral("inner"));
    history.beginGroup(data, QStringLiteral("nested"));
    change(history, data, 3, QStringLiteral("inner"));
    history.endGroup();
    change(history, data, 4, QStringLiteral("inner"));
    history.endGroup();
    history.endGroup(); // one end too many leaves the history usable
    EXPECT_EQ(history.undoSteps().size(), 1);
    EXPECT_EQ(history.undoText(), QStringLiteral("Undo: copy month"));
    ASSERT_TRUE(history.undo(data));
    EXPECT_EQ(data.efTargetMonths, 1);

    change(history, data, 5, QStringLiteral("after"));
    EXPECT_EQ(history.undoText(), QStringLiteral("Undo: after"));
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
}

} // namespace
} // namespace aurelo
