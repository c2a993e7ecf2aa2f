/*
 * Tests reviewConflictCopy and mergeConflictCopy: a RecordHistory notes each version of the data
 * that a window read or wrote, and a CopyOrigin pairs that history with the time the conflict copy
 * was written. The review lists each record whose state differs and gives its RowDifference;
 * byHistory tells whether the history was used or the two sides were compared two-way. Merge then
 * takes the copy's side only for records the review attributes to the copy, or for the ids passed
 * in as picked. The checks also cover records of other files and the single-value settings file.
 */
#include "conflict_review.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

// Every item shares its type, description and month, so two items with one id differ only in
// amount or category.
ExpenseItem expense(qint64 id, double amount, const QString& category = u"Essential"_s)
{
    return {id, u"Essential"_s, category, u"Rent"_s, amount, u"2026-04"_s};
}

// Only expItems is set; every other collection of the StorageData stays default.
StorageData withExpenses(QList<ExpenseItem> items)
{
    StorageData data;
    data.expItems = EntryList<ExpenseItem>(items);
    return data;
}

// Ids are sorted, so the comparison ignores the order the merge leaves entries in.
QList<qint64> ids(const EntryList<ExpenseItem>& list)
{
    QList<qint64> result;
    for (const ExpenseItem& item : list)
        result.append(item.id);
    std::sort(result.begin(), result.end());
    return result;
}

// A window's story with one file: versions it read or wrote, one minute
// apart, then a conflict copy written at `copyAt` minutes.
struct Story {
    const char* what;
    // Versions in the order noted, each tagged as read or written by the window; the i-th is noted
    // i minutes after kStart.
    QList<QPair<RecordHistory::Source, QList<ExpenseItem>>> versions;
    QList<ExpenseItem> copy;
    // The copy is stamped copyAt minutes plus 30 seconds after kStart. With copyAt 1 it falls at
    // 90 seconds, between the versions at 60 and 120 seconds; with 0 it follows only the first
    // version.
    int copyAt;
    std::optional<RowDifference> expected; // of record 1; nothing when it is not listed
};

// A fixed UTC start keeps every timestamp, and so every before-or-after decision, the same from
// run to run.
const QDateTime kStart(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);

// Each version is noted at kStart + 60·i seconds, with the "expense" file stamped at that same
// moment. Three versions land at 0, 60 and 120 seconds, and the returned FileHistory holds the
// "expense" file's part only.
FileHistory historyOf(const Story& story)
{
    RecordHistory history;
    for (qsizetype i = 0; i < story.versions.size(); ++i) {
        const QDateTime at = kStart.addSecs(60 * i);
        history.note(withExpenses(story.versions[i].second), story.versions[i].first, at,
                     {{u"expense"_s, at}});
    }
    return history.file(u"expense"_s);
}

TEST(ConflictReview, EachRecordIsJudgedByWhatThisWindowHeldOfIt)
{
    using S = RecordHistory::Source;
    using D = RowDifference;
    // Record 9 is identical in every version and in every copy, so it never yields a row; only
    // record 1 can be listed.
    const ExpenseItem other = expense(9, 90);
    // a, b and c are three states of record 1 that differ only in amount (10, 11, 12).
    const ExpenseItem a = expense(1, 10);
    const ExpenseItem b = expense(1, 11);
    const ExpenseItem c = expense(1, 12);
    // Each story is checked against the difference the review must report for record 1. In
    // "deleted here", for example, a is read at 0 seconds, a version without it is written at 60,
    // and the copy, stamped at 150 seconds, still holds a; the expected result is SetOnly, which
    // keeps the deletion.
    const QList<Story> stories = {
        {"added there", {{S::Read, {other}}}, {other, a}, 1, D::CopyAdded},
        {"added there, gone from a newer version from there",
         {{S::Read, {other}}, {S::Read, {other}}, {S::Read, {other}}},
         {other, a},
         1,
         D::SetOnly},
        {"deleted here", {{S::Read, {other, a}}, {S::Written, {other}}}, {other, a}, 2, D::SetOnly},
        {"deleted here, changed there",
         {{S::Read, {other, a}}, {S::Written, {other}}},
         {other, b},
         2,
         D::BothChanged},
        {"removed there by a version read here",
         {{S::Read, {other, a}}, {S::Read, {other}}},
         {other, a},
         2,
         D::SetOnly},
        {"changed here, removed by a version from there",
         {{S::Read, {other, a}}, {S::Written, {other, b}}, {S::Read, {other}}},
         {other, b},
         1,
         D::BothChanged},
        {"changed there", {{S::Read, {other, a}}}, {other, b}, 1, D::CopyAdded},
        {"changed here", {{S::Read, {other, a}}, {S::Written, {other, b}}}, {other, a}, 2, D::SetOnly},
        {"changed on both", {{S::Read, {other, a}}, {S::Written, {other, b}}}, {other, c}, 2, D::BothChanged},
        {"changed here, replaced by a version from there",
         {{S::Read, {other, a}}, {S::Written, {other, b}}, {S::Read, {other, c}}},
         {other, b},
         1,
         D::BothChanged},
        {"added here", {{S::Read, {other}}, {S::Written, {other, a}}}, {other}, 2, D::SetOnly},
        {"added here, changed there",
         {{S::Read, {other}}, {S::Written, {other, a}}},
         {other, b},
         2,
         D::CopyAdded},
        {"removed there", {{S::Read, {other, a}}}, {other}, 1, D::CopyRemoved},
        {"changed here, removed there",
         {{S::Read, {other, a}}, {S::Written, {other, b}}},
         {other},
         2,
         D::BothChanged},
        {"came from there after the copy was written",
         {{S::Read, {other}}, {S::Read, {other, a}}},
         {other},
         0,
         D::SetOnly},
        {"changed there twice, the newer read here",
         {{S::Read, {other, a}}, {S::Read, {other, a}}, {S::Read, {other, c}}},
         {other, b},
         1,
         D::SetOnly},
        {"the same on both sides",
         {{S::Read, {other, a}}, {S::Written, {other, b}}},
         {other, b},
         2,
         std::nullopt},
    };
    for (const Story& story : stories) {
        // Labels every failure in this pass with the story's name.
        SCOPED_TRACE(story.what);
        // The copy is written half a minute after the version at `copyAt`.
        const CopyOrigin origin{historyOf(story), kStart.addSecs(60 * story.copyAt + 30)};
        // The window's current data is always the last version in its story.
        const StorageData mine = withExpenses(story.versions.last().second);
        const StorageData theirs = withExpenses(story.copy);
        const FileReview review = reviewConflictCopy(u"expense"_s, mine, theirs, origin);
        // Every story's copy is stamped at or after kStart + 30 seconds, after the first noted
        // version, so the history is used.
        EXPECT_TRUE(review.byHistory);
        // ASSERT rather than EXPECT, so rows[0] is never read from an empty list.
        ASSERT_EQ(review.rows.size(), story.expected ? 1 : 0);
        if (!story.expected)
            continue;
        EXPECT_EQ(review.rows[0].id, 1);
        EXPECT_EQ(review.rows[0].difference, *story.expected);

        // Merge takes the copy's side of what only the copy changed, and of
        // what was asked when the person picks it; nothing else.
        const std::optional<ExpenseItem> merged =
            mergeConflictCopy(review, mine, theirs, {}).expItems.findById(1);
        const std::optional<ExpenseItem> picked =
            mergeConflictCopy(review, mine, theirs, {1}).expItems.findById(1);
        const std::optional<ExpenseItem> mineOne = mine.expItems.findById(1);
        const std::optional<ExpenseItem> theirsOne = theirs.expItems.findById(1);
        // With no picks, merge takes the copy's record only for CopyAdded and CopyRemoved; picking
        // id 1 also takes it for BothChanged. SetOnly always keeps mine. For CopyRemoved,
        // theirsOne is empty, so taking the copy's side drops the record.
        const bool taken = story.expected == D::CopyAdded || story.expected == D::CopyRemoved;
        EXPECT_EQ(merged, taken ? theirsOne : mineOne);
        EXPECT_EQ(picked, taken || story.expected == D::BothChanged ? theirsOne : mineOne);
    }
}

// Record 1 is read at 10, written here as 15 and copied as 16, giving BothChanged. Record 2 is
// unchanged here but missing from the copy, giving CopyRemoved. Record 3 exists only in the copy,
// giving CopyAdded. The copy is stamped at 90 seconds, after the write at 60.
TEST(ConflictReview, AShownCardAndARecordNeverHeldOnEitherSideOfTheStory)
{
    // Records of several kinds at once, as the card shows them.
    RecordHistory history;
    history.note(withExpenses({expense(1, 10), expense(2, 20)}), RecordHistory::Source::Read, kStart);
    const StorageData mine = withExpenses({expense(1, 15), expense(2, 20)});
    history.note(mine, RecordHistory::Source::Written, kStart.addSecs(60));
    const StorageData theirs = withExpenses({expense(1, 16), expense(3, 30)});
    const FileReview review = reviewConflictCopy(u"expense"_s, mine, theirs,
                                                 CopyOrigin{history.file(u"expense"_s), kStart.addSecs(90)});
    QHash<qint64, RowDifference> byId;
    // Rows are keyed by id, so the check does not depend on the order of the review's rows.
    for (const ReviewRow& row : review.rows)
        byId.insert(row.id, row.difference);
    const QHash<qint64, RowDifference> expected = {
        {1, RowDifference::BothChanged}, {2, RowDifference::CopyRemoved}, {3, RowDifference::CopyAdded}};
    EXPECT_EQ(byId, expected);
    const auto both = std::find_if(review.rows.cbegin(), review.rows.cend(),
                                   [](const ReviewRow& row) { return row.id == 1; });
    // The shown text of a row includes the month in short form and the description, so both are
    // checked in mine's text.
    EXPECT_TRUE(both->mine.contains(u"Apr"_s) && both->mine.contains(u"Rent"_s)) << both->mine.toStdString();
    EXPECT_NE(both->mine, both->theirs);
    const StorageData merged = mergeConflictCopy(review, mine, theirs, {});
    // The unasked removal of 2 and addition of 3 are applied, leaving ids 1 and 3.
    EXPECT_EQ(ids(merged.expItems), (QList<qint64>{1, 3}));
    EXPECT_EQ(merged.expItems.findById(1)->amount, 15); // asked: mine unless picked

    // A copy written before the window's history began is compared two-way.
    const FileReview older = reviewConflictCopy(u"expense"_s, mine, theirs,
                                                CopyOrigin{history.file(u"expense"_s), kStart.addSecs(-60)});
    // Stamped 60 seconds before the first note, the copy cannot be placed in the history, so the
    // comparison is two-way and nothing counts as removed by the copy.
    EXPECT_FALSE(older.byHistory);
    EXPECT_EQ(older.count(RowDifference::CopyRemoved), 0);
}

// Without an origin: id 1, only here, is SetOnly; id 3, only in the copy, is CopyAdded; id 2,
// different on both sides, is BothChanged. The merge keeps all three ids.
TEST(ConflictReview, TwoWayNeverRemovesAndAsksAboutRecordsThatDiffer)
{
    const StorageData mine = withExpenses({expense(1, 10), expense(2, 20)});
    const StorageData theirs = withExpenses({expense(2, 22), expense(3, 30)});
    const FileReview review = reviewConflictCopy(u"expense"_s, mine, theirs, std::nullopt);
    EXPECT_FALSE(review.byHistory);
    EXPECT_EQ(review.count(RowDifference::SetOnly), 1);
    EXPECT_EQ(review.count(RowDifference::CopyAdded), 1);
    EXPECT_EQ(review.count(RowDifference::BothChanged), 1);
    EXPECT_EQ(review.count(RowDifference::CopyRemoved), 0);
    EXPECT_EQ(ids(mergeConflictCopy(review, mine, theirs, {}).expItems), (QList<qint64>{1, 2, 3}));
}

// Only the named file is compared and merged. In goals, goal 1 renamed and goal 2 added in the
// copy are both CopyAdded, while the deleted account and the changed currency stay as in mine.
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
    RecordHistory history;
    history.note(base, RecordHistory::Source::Read, kStart);
    history.note(mine, RecordHistory::Source::Written, kStart.addSecs(60));
    // Builds each file's origin from the same history, stamped 90 seconds after kStart, after the
    // write at 60.
    const auto origin = [&](const QString& baseName) {
        return CopyOrigin{history.file(baseName), kStart.addSecs(90)};
    };

    const FileReview goals = reviewConflictCopy(u"goals"_s, mine, theirs, origin(u"goals"_s));
    EXPECT_EQ(goals.count(RowDifference::CopyAdded), 2);
    const StorageData merged = mergeConflictCopy(goals, mine, theirs, {});
    EXPECT_EQ(merged.goals, theirs.goals);
    EXPECT_TRUE(merged.accounts.isEmpty());
    EXPECT_EQ(merged.tweaks.currency, u"EUR"_s);

    // Settings are reviewed as one row; only mine changed the currency, so the row is SetOnly and
    // the merge keeps the value from mine.
    const FileReview settings = reviewConflictCopy(u"settings"_s, mine, theirs, origin(u"settings"_s));
    ASSERT_EQ(settings.rows.size(), 1);
    EXPECT_EQ(settings.rows[0].difference, RowDifference::SetOnly);
    EXPECT_EQ(mergeConflictCopy(settings, mine, theirs, {}).tweaks.currency, u"EUR"_s);
}

} // namespace
} // namespace aurelo
