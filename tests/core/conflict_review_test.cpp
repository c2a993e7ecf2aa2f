#include "conflict_review.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

ExpenseItem expense(qint64 id, double amount, const QString& category = u"Essential"_s)
{
    return {id, u"Essential"_s, category, u"Rent"_s, amount, u"2026-04"_s};
}

StorageData withExpenses(QList<ExpenseItem> items)
{
    StorageData data;
    data.expItems = EntryList<ExpenseItem>(items);
    return data;
}

QList<qint64> ids(const EntryList<ExpenseItem>& list)
{
    QList<qint64> result;
    for (const ExpenseItem& item : list)
        result.append(item.id);
    std::sort(result.begin(), result.end());
    return result;
}

TEST(ConflictReview, ThreeWayTellsWhoChangedWhatAndMergeTakesOnlyTheCopysChanges)
{
    // base: 1..6. Set: edits 2, removes 3, adds 7, edits 6. Copy: edits 4, removes 5, adds 8, edits 6
    // otherwise.
    const StorageData base = withExpenses(
        {expense(1, 10), expense(2, 20), expense(3, 30), expense(4, 40), expense(5, 50), expense(6, 60)});
    const StorageData mine = withExpenses(
        {expense(1, 10), expense(2, 21), expense(4, 40), expense(5, 50), expense(6, 61), expense(7, 70)});
    const StorageData theirs = withExpenses(
        {expense(1, 10), expense(2, 20), expense(3, 30), expense(4, 44), expense(6, 66), expense(8, 80)});

    const FileReview review = reviewConflictCopy(u"expense"_s, mine, theirs, base);
    EXPECT_TRUE(review.threeWay);
    QHash<qint64, RowDifference> byId;
    for (const ReviewRow& row : review.rows)
        byId.insert(row.id, row.difference);
    const QHash<qint64, RowDifference> expected = {
        {2, RowDifference::SetOnly},     {3, RowDifference::SetOnly},   {7, RowDifference::SetOnly},
        {4, RowDifference::CopyAdded},   {8, RowDifference::CopyAdded}, {5, RowDifference::CopyRemoved},
        {6, RowDifference::BothChanged},
    };
    EXPECT_EQ(byId, expected);
    // Shown as the card shows it, not as a file row.
    const auto both = std::find_if(review.rows.cbegin(), review.rows.cend(),
                                   [](const ReviewRow& row) { return row.id == 6; });
    EXPECT_TRUE(both->mine.contains(u"Apr"_s) && both->mine.contains(u"Rent"_s)) << both->mine.toStdString();
    EXPECT_NE(both->mine, both->theirs);

    const StorageData kept = mergeConflictCopy(review, mine, theirs, {});
    EXPECT_EQ(ids(kept.expItems), (QList<qint64>{1, 2, 4, 6, 7, 8}));
    EXPECT_EQ(kept.expItems.findById(2)->amount, 21); // the set's own edit stays
    EXPECT_EQ(kept.expItems.findById(4)->amount, 44); // the copy's edit comes in
    EXPECT_EQ(kept.expItems.findById(6)->amount, 61); // both changed: mine unless asked
    const StorageData taken = mergeConflictCopy(review, mine, theirs, {6});
    EXPECT_EQ(taken.expItems.findById(6)->amount, 66);
    EXPECT_EQ(ids(taken.expItems), ids(kept.expItems));
}

TEST(ConflictReview, TwoWayNeverRemovesAndAsksAboutRecordsThatDiffer)
{
    const StorageData mine = withExpenses({expense(1, 10), expense(2, 20)});
    const StorageData theirs = withExpenses({expense(2, 22), expense(3, 30)});
    const FileReview review = reviewConflictCopy(u"expense"_s, mine, theirs, std::nullopt);
    EXPECT_FALSE(review.threeWay);
    EXPECT_EQ(review.count(RowDifference::SetOnly), 1);
    EXPECT_EQ(review.count(RowDifference::CopyAdded), 1);
    EXPECT_EQ(review.count(RowDifference::BothChanged), 1);
    EXPECT_EQ(review.count(RowDifference::CopyRemoved), 0);
    EXPECT_EQ(ids(mergeConflictCopy(review, mine, theirs, {}).expItems), (QList<qint64>{1, 2, 3}));
}

TEST(ConflictReview, RecordsOfOtherFilesAndSingleValueFiles)
{
    StorageData base;
    base.goals = {{1, u"Car"_s, 1000, 0, {}, {}, 0}};
    base.accounts = {{5, u"Savings"_s, 100.0, {}, {}, {}, {}, {}, {}}};
    StorageData mine = base;
    mine.accounts.clear(); // deleted here; its file is not the one compared
    mine.tweaks.currency = u"EUR"_s;
    StorageData theirs = base;
    theirs.goals[0].name = u"New car"_s;
    theirs.goals.append({2, u"Trip"_s, 500, 0, {}, {}, 0});

    const FileReview goals = reviewConflictCopy(u"goals"_s, mine, theirs, base);
    EXPECT_EQ(goals.count(RowDifference::CopyAdded), 2);
    const StorageData merged = mergeConflictCopy(goals, mine, theirs, {});
    EXPECT_EQ(merged.goals, theirs.goals);
    EXPECT_TRUE(merged.accounts.isEmpty());
    EXPECT_EQ(merged.tweaks.currency, u"EUR"_s);

    const FileReview settings = reviewConflictCopy(u"settings"_s, mine, theirs, base);
    ASSERT_EQ(settings.rows.size(), 1);
    EXPECT_EQ(settings.rows[0].difference, RowDifference::SetOnly);
    EXPECT_EQ(mergeConflictCopy(settings, mine, theirs, {}).tweaks.currency, u"EUR"_s);
}

} // namespace
} // namespace aurelo
