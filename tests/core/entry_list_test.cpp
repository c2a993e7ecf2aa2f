#include "entry_list.h"
#include "models.h"

#include <QHash>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace aurelo;

namespace {

using List = EntryList<ExpenseItem>;

ExpenseItem entry(qint64 id, const QString& month, const QString& category = QStringLiteral("Food"))
{
    return {id, QStringLiteral("Essential"), category, QStringLiteral("e%1").arg(id), double(id), month};
}

QList<ExpenseItem> ofMonth(const QList<ExpenseItem>& items, const QString& month)
{
    QList<ExpenseItem> result;
    std::copy_if(items.cbegin(), items.cend(), std::back_inserter(result),
                 [&](const ExpenseItem& e) { return e.monthYear == month; });
    return result;
}

QStringList categories(const QList<ExpenseItem>& items, bool withBlank)
{
    QStringList result;
    for (const ExpenseItem& e : items) {
        if ((withBlank || !e.category.isEmpty()) && !result.contains(e.category))
            result.append(e.category);
    }
    std::sort(result.begin(), result.end());
    return result;
}

// Every question the store asks, answered the same by the list and by a plain list.
void expectSame(const List& list, const QList<ExpenseItem>& model, const QStringList& months)
{
    ASSERT_EQ(list.toList(), model);
    ASSERT_EQ(list.size(), model.size());
    ASSERT_EQ(QList<ExpenseItem>(list.begin(), list.end()), model);
    for (const QString& month : months) {
        ASSERT_EQ(list.ofMonth(month), ofMonth(model, month)) << month.toStdString();
        ASSERT_EQ(list.countInMonth(month), ofMonth(model, month).size());
    }
    ASSERT_EQ(list.categories(), categories(model, false));
    ASSERT_EQ(list.categories(true), categories(model, true));
    QStringList monthsSeen;
    for (const auto& chunk : list.chunks()) {
        ASSERT_FALSE(chunk->items.isEmpty());
        ASSERT_LE(chunk->items.size(), List::kChunkLimit);
        for (const ExpenseItem& e : chunk->items)
            ASSERT_EQ(e.monthYear, chunk->month);
        // A month's chunks sit together, whatever order the entries came in.
        if (monthsSeen.isEmpty() || monthsSeen.last() != chunk->month) {
            ASSERT_FALSE(monthsSeen.contains(chunk->month)) << chunk->month.toStdString();
            monthsSeen.append(chunk->month);
        }
    }
}

// The chunks a month-ordered list of the same entries would have: each month's count over the limit, rounded
// up.
qsizetype chunksInMonthOrder(const QList<ExpenseItem>& items)
{
    QHash<QString, qsizetype> counts;
    for (const ExpenseItem& e : items)
        ++counts[e.monthYear];
    qsizetype chunks = 0;
    for (const qsizetype n : std::as_const(counts))
        chunks += (n + List::kChunkLimit - 1) / List::kChunkLimit;
    return chunks;
}

} // namespace

// Random adds, batches, edits (also to another month), deletes (also of
// duplicated ids) and relinks, checked after each step against a plain list.
TEST(EntryListTest, BehavesLikeAPlainListUnderRandomChanges)
{
    const QStringList months{u"Jan 2026"_qs, u"Feb 2026"_qs, u"Mar 2026"_qs, u"Apr 2026"_qs};
    const QStringList cats{u"Food"_qs, u"Rent"_qs, u""_qs, u"Äpfel"_qs};
    QRandomGenerator random(7);
    List list;
    QList<ExpenseItem> model;
    qint64 nextId = 1;
    const auto pick = [&random](const QStringList& from) { return from[random.bounded(int(from.size()))]; };
    for (int step = 0; step < 600; ++step) {
        const int op = model.isEmpty() ? 0 : random.bounded(6);
        if (op <= 1) {
            // A batch of the same month, big enough now and then to split a chunk.
            QList<ExpenseItem> batch;
            const int n = random.bounded(8) == 0 ? 700 : 1 + random.bounded(4);
            const QString month = pick(months);
            for (int i = 0; i < n; ++i)
                batch.append(entry(nextId++, random.bounded(3) == 0 ? pick(months) : month, pick(cats)));
            if (random.bounded(4) == 0 && !model.isEmpty())
                batch.last().id = model[random.bounded(int(model.size()))].id; // a duplicated id
            list.append(batch);
            model.append(batch);
        } else if (op == 2 || op == 3) {
            ExpenseItem changed = model[random.bounded(int(model.size()))];
            changed.monthYear = pick(months);
            changed.category = pick(cats);
            changed.amount += 1;
            EXPECT_TRUE(list.replaceById(changed));
            // A change reaches the first entry with the id, never its repeats.
            *std::find_if(model.begin(), model.end(),
                          [&](const ExpenseItem& e) { return e.id == changed.id; }) = changed;
        } else if (op == 4) {
            const qint64 id = model[random.bounded(int(model.size()))].id;
            EXPECT_TRUE(list.removeById(id));
            model.erase(
                std::find_if(model.begin(), model.end(), [id](const ExpenseItem& e) { return e.id == id; }));
        } else {
            const QString from = pick(cats);
            list.transform([&](ExpenseItem e) {
                if (e.category == from)
                    e.description += u'!';
                return e;
            });
            for (ExpenseItem& e : model) {
                if (e.category == from)
                    e.description += u'!';
            }
        }
        expectSame(list, model, months);
        if (HasFatalFailure())
            return;
    }
    EXPECT_FALSE(list.removeById(-1));
    EXPECT_FALSE(list.replaceById(entry(-1, months[0])));
    EXPECT_EQ(list.findById(model.first().id), model.first());
}

// A list as read holds its entries and keys and no room beyond them: room
// reserved while reading, multiplied by every month of every file, was most
// of the memory at load.
void expectNoSpareRoom(const List& list)
{
    for (const auto& chunk : list.chunks()) {
        EXPECT_EQ(chunk->items.capacity(), chunk->items.size()) << chunk->month.toStdString();
        EXPECT_EQ(chunk->keys.capacity(), chunk->keys.size()) << chunk->month.toStdString();
    }
}

// A reader builds the list entry by entry: runs of one month, some longer than
// a chunk, months coming back, the same list as appending them all at once.
TEST(EntryListTest, BuilderGivesTheListOfItsEntries)
{
    const QStringList months{u"Jan 2026"_qs, u"Feb 2026"_qs, u"Mar 2026"_qs};
    QList<ExpenseItem> model;
    for (const int run : {3, int(List::kChunkLimit) + 5, 1, 2 * int(List::kChunkLimit), 7}) {
        const QString month = months[model.size() % months.size()];
        for (int i = 0; i < run; ++i)
            model.append(entry(model.size() + 1, month, i % 3 == 0 ? QString() : u"Food"_qs));
    }
    List::Builder builder;
    for (ExpenseItem item : model)
        builder.append(std::move(item));
    const List built = builder.take();
    expectSame(built, model, months);
    expectNoSpareRoom(built);
    EXPECT_EQ(built.chunks().size(), List(model).chunks().size());
    EXPECT_TRUE(List::Builder().take().isEmpty());
}

// Entries of every month interleaved, as in a file sorted by amount: the list
// has the chunks of a month-ordered one and walks the entries in the order
// they came, through edits that move entries between months.
TEST(EntryListTest, InterleavedMonthsGiveMonthChunksAndKeepTheirOrder)
{
    const QStringList months{u"Jan 2026"_qs, u"Feb 2026"_qs, u"Mar 2026"_qs, u"Apr 2026"_qs, u"May 2026"_qs};
    QList<ExpenseItem> model;
    for (int i = 0; i < 3 * int(List::kChunkLimit) + 123; ++i)
        model.append(entry(i + 1, months[i % months.size()], i % 7 == 0 ? QString() : u"Food"_qs));
    std::shuffle(model.begin(), model.end(), std::mt19937(11));

    List::Builder builder;
    for (ExpenseItem item : model)
        builder.append(std::move(item));
    List list = builder.take();
    expectSame(list, model, months);
    expectNoSpareRoom(list);
    EXPECT_EQ(list.chunks().size(), chunksInMonthOrder(model));
    EXPECT_EQ(List(model).chunks().size(), chunksInMonthOrder(model));
    EXPECT_EQ(list.first(), model.first());
    EXPECT_EQ(list.last(), model.last());
    EXPECT_EQ(list.at(1000), model.at(1000));

    QRandomGenerator random(3);
    for (int step = 0; step < 200; ++step) {
        const qsizetype at = random.bounded(int(model.size()));
        if (step % 3 == 2) {
            EXPECT_TRUE(list.removeById(model[at].id));
            model.remove(at);
        } else {
            ExpenseItem changed = model[at];
            changed.monthYear = months[random.bounded(int(months.size()))];
            changed.amount += 0.5;
            EXPECT_TRUE(list.replaceById(changed));
            model[at] = changed;
        }
        if (step % 50 == 0) {
            const ExpenseItem added = entry(100000 + step, months[step % months.size()]);
            list.append(added);
            model.append(added);
        }
    }
    expectSame(list, model, months);
    EXPECT_LE(list.chunks().size(), chunksInMonthOrder(model) + qsizetype(months.size()));
}

// A copy handed to a save or the history never changes, and a change to one
// month leaves the other months' chunks shared rather than copied.
TEST(EntryListTest, ChangesShareWhatTheyLeaveAlone)
{
    List list;
    qint64 id = 1;
    for (const QString& month : {u"Jan 2026"_qs, u"Feb 2026"_qs, u"Mar 2026"_qs}) {
        QList<ExpenseItem> batch;
        for (int i = 0; i < 3000; ++i)
            batch.append(entry(id++, month));
        list.append(batch);
    }
    const List before = list;
    const QList<ExpenseItem> beforeItems = before.toList();

    list.append(entry(id++, u"Mar 2026"_qs));
    list.replaceById(entry(5, u"Jan 2026"_qs, u"Rent"_qs));
    list.removeById(3500);

    EXPECT_EQ(before.toList(), beforeItems);
    qsizetype shared = 0;
    for (const auto& chunk : list.chunks())
        shared += before.chunks().contains(chunk) ? 1 : 0;
    // Each month in chunks of at most kChunkLimit; the edit, the delete and the add each rebuilt one.
    const qsizetype perMonth = (3000 + List::kChunkLimit - 1) / List::kChunkLimit;
    EXPECT_EQ(before.chunks().size(), 3 * perMonth);
    EXPECT_EQ(shared, 3 * perMonth - 3);
    EXPECT_EQ(list.size(), before.size());
}
