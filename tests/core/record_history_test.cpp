#include "record_history.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

using Source = RecordHistory::Source;

ExpenseItem expense(qint64 id, double amount)
{
    return {id, u"Essential"_s, u"Rent"_s, {}, amount, u"2026-04"_s};
}

StorageData withExpenses(const QList<ExpenseItem>& items)
{
    StorageData data;
    data.expItems = EntryList<ExpenseItem>(items);
    return data;
}

const QDateTime kStart(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);

QDateTime at(int minute)
{
    return kStart.addSecs(60 * minute);
}

HeldContent content(const ExpenseItem& item, int heldAt, std::optional<int> readAt, bool written)
{
    return {recordHash(item), at(heldAt), readAt ? at(*readAt) : QDateTime(), written};
}

// A record's contents, kept in its slot while it has one and in a list of
// their own from the second on, read back with the same times and flags.
TEST(RecordHistory, ARecordsContentsComeBackWithWhenAndHowTheyCame)
{
    const ExpenseItem a1 = expense(1, 10), a2 = expense(1, 11), b = expense(2, 20);
    RecordHistory history;
    history.note(withExpenses({a1, b}), Source::Read, at(0));
    history.note(withExpenses({a2, b}), Source::Written, at(1));
    history.note(withExpenses({a2, b}), Source::Read, at(2)); // the files now hold the change
    history.note(withExpenses({a2}), Source::Written, at(3));
    const FileHistory file = history.file(u"expense"_s);

    EXPECT_EQ(file.since, at(0));
    EXPECT_EQ(file.size(), 2);
    EXPECT_EQ(file.trace(1), (RecordTrace{{content(a1, 0, 0, false), content(a2, 1, 2, true)}, true, false}));
    EXPECT_EQ(file.trace(2), (RecordTrace{{content(b, 0, 0, false)}, false, true}));
    EXPECT_EQ(file.trace(3), std::nullopt);

    // Written alone, never read: held, not confirmed; taken out by a version read.
    RecordHistory written;
    written.note(withExpenses({b}), Source::Written, at(0));
    written.note(withExpenses({}), Source::Read, at(1));
    EXPECT_EQ(written.file(u"expense"_s).trace(2),
              (RecordTrace{{content(b, 0, std::nullopt, true)}, false, false}));
}

TEST(RecordHistory, ARecordKeepsItsNewestContentsAndAnIdGivenTwiceItsLast)
{
    RecordHistory history;
    // The first version of the file lists record 1 twice: its last row is what it holds.
    history.note(withExpenses({expense(1, 0), expense(1, 1)}), Source::Read, at(0));
    EXPECT_EQ(history.file(u"expense"_s).trace(1),
              (RecordTrace{{content(expense(1, 1), 0, 0, false)}, true, false}));

    for (int i = 2; i <= RecordHistory::kContentsKept + 2; ++i)
        history.note(withExpenses({expense(1, i)}), Source::Written, at(i));
    const std::optional<RecordTrace> trace = history.file(u"expense"_s).trace(1);
    ASSERT_TRUE(trace);
    ASSERT_EQ(trace->contents.size(), RecordHistory::kContentsKept);
    EXPECT_EQ(trace->contents.first(), content(expense(1, 3), 3, std::nullopt, true));
    EXPECT_EQ(trace->contents.last(), content(expense(1, RecordHistory::kContentsKept + 2),
                                              RecordHistory::kContentsKept + 2, std::nullopt, true));
    EXPECT_EQ(trace->find(recordHash(expense(1, 1))), nullptr);
}

// Records that come in later versions wait beside the sorted table and are
// merged into it once there are enough; before and after, each record is
// found with what it holds, and one taken out stays known as taken out here.
TEST(RecordHistory, RecordsAddedOverManyVersionsAreFoundBeforeAndAfterTheyAreMerged)
{
    RecordHistory history;
    QList<ExpenseItem> items;
    for (qint64 id = 1; id <= 3000; ++id)
        items.append(expense(id * 2, double(id)));
    history.note(withExpenses(items), Source::Read, at(0));
    // Each version adds 400 records with ids between the first ones and takes one out.
    for (int version = 1; version <= 6; ++version) {
        for (int i = 0; i < 400; ++i)
            items.append(expense(2 * (400 * (version - 1) + i) + 1, 0.5));
        const qint64 removedId = items.at(version).id;
        items.removeAt(version);
        history.note(withExpenses(items), Source::Written, at(version));

        const FileHistory file = history.file(u"expense"_s);
        EXPECT_EQ(file.size(), 3000 + 400 * version);
        for (const qint64 id : {qint64(1), qint64(2 * (400 * version - 1) + 1), qint64(5998), qint64(6000)}) {
            const std::optional<RecordTrace> trace = file.trace(id);
            ASSERT_TRUE(trace) << id << " after version " << version;
            EXPECT_TRUE(trace->held) << id;
        }
        const std::optional<RecordTrace> added = file.trace(2 * (400 * (version - 1)) + 1);
        ASSERT_TRUE(added);
        EXPECT_EQ(added->contents, (QList<HeldContent>{content(expense(2 * (400 * (version - 1)) + 1, 0.5),
                                                               version, std::nullopt, true)}));
        const std::optional<RecordTrace> removed = file.trace(removedId);
        ASSERT_TRUE(removed);
        EXPECT_FALSE(removed->held);
        EXPECT_TRUE(removed->removedHere);
        EXPECT_EQ(file.trace(2 * (400 * version) + 1), std::nullopt);
    }
}

} // namespace
} // namespace aurelo
