// A list of monthly entries that a change never copies whole.
//
// The entries sit in chunks of one month, each chunk never changed once built,
// so copies of the list share every chunk and a change rebuilds only the chunk
// it touches (and the short list of chunk pointers). The chunks of a month sit
// together whatever order the entries came in, so a file sorted by amount costs
// what one in month order costs; each entry keeps its place in the list (its
// key), and a walk over the list merges the months back into that order, the
// order the file is written in. Each chunk keeps its categories, so the
// categories of the whole list and the entries of one month cost a walk over
// the chunks, not over the entries.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace aurelo {

template <typename T> class EntryList {
public:
    // Entries of one month in list order; at most kChunkLimit of them.
    struct Chunk {
        QString month;
        QList<T> items;
        // Each entry's place in the whole list, rising: firstKey + i while
        // `keys` is empty (entries that came in a row), otherwise keys[i].
        qint64 firstKey = 0;
        QList<qint64> keys;
        QStringList categories;     // sorted, unique, non-empty
        bool blankCategory = false; // some entry has an empty category
        qint64 minId = 0;
        qint64 maxId = 0;

        [[nodiscard]] qint64 keyAt(qsizetype i) const { return keys.isEmpty() ? firstKey + i : keys[i]; }
        [[nodiscard]] qint64 lastKey() const { return keyAt(items.size() - 1); }
    };
    using ChunkPtr = std::shared_ptr<const Chunk>;

private:
    // Entries of one month with their keys.
    struct Run {
        QList<T> items;
        QList<qint64> keys;
    };

public:
    // A month with more entries is split, so that a change to it copies at
    // most this many, and an undo step, which keeps the chunk a change
    // replaced, holds no more than this many entries either.
    static constexpr qsizetype kChunkLimit = 512;

    EntryList() = default;
    EntryList(std::initializer_list<T> items) : EntryList(QList<T>(items)) {}
    EntryList(const QList<T>& items) { append(items); } // NOLINT: a list converts freely

    [[nodiscard]] qsizetype size() const { return m_size; }
    [[nodiscard]] qsizetype count() const { return m_size; }
    [[nodiscard]] bool isEmpty() const { return m_size == 0; }
    // The chunks, each month's together and in list order; the months in no particular order.
    [[nodiscard]] const QList<ChunkPtr>& chunks() const { return m_chunks; }

    // Walks the list in its order, merging the chunks by key: a list in month
    // order has one chunk under way at a time, a sorted one as many as months.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = qsizetype;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const QList<ChunkPtr>* chunks, std::shared_ptr<const std::vector<qsizetype>> order)
            : m_chunks(chunks), m_order(std::move(order))
        {
            refill();
        }
        reference operator*() const
        {
            const Cursor& top = m_heap.front();
            return (*m_chunks)[top.chunk]->items[top.item];
        }
        pointer operator->() const { return &**this; }
        const_iterator& operator++()
        {
            std::pop_heap(m_heap.begin(), m_heap.end(), later);
            Cursor& cursor = m_heap.back();
            const Chunk& chunk = *(*m_chunks)[cursor.chunk];
            if (++cursor.item < chunk.items.size()) {
                cursor.key = chunk.keyAt(cursor.item);
                std::push_heap(m_heap.begin(), m_heap.end(), later);
            } else {
                m_heap.pop_back();
            }
            refill();
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const
        {
            if (m_heap.empty() || other.m_heap.empty())
                return m_heap.empty() == other.m_heap.empty();
            return m_heap.front().chunk == other.m_heap.front().chunk &&
                   m_heap.front().item == other.m_heap.front().item;
        }

    private:
        struct Cursor {
            qint64 key;
            qsizetype chunk;
            qsizetype item;
        };
        static bool later(const Cursor& a, const Cursor& b) { return a.key > b.key; }

        // Takes in every chunk that starts before the smallest key under way,
        // so the top of the heap is the next entry of the whole list.
        void refill()
        {
            if (!m_order)
                return;
            while (m_next < qsizetype(m_order->size())) {
                const qsizetype c = (*m_order)[size_t(m_next)];
                const qint64 first = (*m_chunks)[c]->firstKey;
                if (!m_heap.empty() && m_heap.front().key < first)
                    break;
                m_heap.push_back({first, c, 0});
                std::push_heap(m_heap.begin(), m_heap.end(), later);
                ++m_next;
            }
        }

        const QList<ChunkPtr>* m_chunks = nullptr;
        std::shared_ptr<const std::vector<qsizetype>> m_order; // chunks by first key
        std::vector<Cursor> m_heap;
        qsizetype m_next = 0;
    };

    [[nodiscard]] const_iterator begin() const
    {
        auto order = std::make_shared<std::vector<qsizetype>>(size_t(m_chunks.size()));
        for (qsizetype c = 0; c < m_chunks.size(); ++c)
            (*order)[size_t(c)] = c;
        // Already sorted for a list in month order, which std::sort passes through quickly.
        std::sort(order->begin(), order->end(),
                  [this](qsizetype a, qsizetype b) { return m_chunks[a]->firstKey < m_chunks[b]->firstKey; });
        return {&m_chunks, std::move(order)};
    }
    [[nodiscard]] const_iterator end() const { return {}; }
    [[nodiscard]] const_iterator cbegin() const { return begin(); }
    [[nodiscard]] const_iterator cend() const { return end(); }

    // The entry at `index` in list order; a walk over the list.
    [[nodiscard]] const T& at(qsizetype index) const
    {
        Q_ASSERT_X(index >= 0 && index < m_size, "EntryList::at", "index out of range");
        auto it = begin();
        std::advance(it, index);
        return *it;
    }
    [[nodiscard]] const T& operator[](qsizetype index) const { return at(index); }
    [[nodiscard]] const T& first() const
    {
        const auto found =
            std::min_element(m_chunks.cbegin(), m_chunks.cend(),
                             [](const ChunkPtr& a, const ChunkPtr& b) { return a->firstKey < b->firstKey; });
        return (*found)->items.first();
    }
    [[nodiscard]] const T& last() const
    {
        const auto found =
            std::max_element(m_chunks.cbegin(), m_chunks.cend(), [](const ChunkPtr& a, const ChunkPtr& b) {
                return a->lastKey() < b->lastKey();
            });
        return (*found)->items.last();
    }

    [[nodiscard]] QList<T> toList() const
    {
        QList<T> result;
        result.reserve(m_size);
        for (const T& item : *this)
            result.append(item);
        return result;
    }

    bool operator==(const EntryList& other) const
    {
        return m_size == other.m_size && std::equal(begin(), end(), other.begin());
    }

    // The entries of `month` in list order; shares the chunk's list when the month is one chunk.
    [[nodiscard]] QList<T> ofMonth(const QString& month) const
    {
        const auto [from, to] = monthRange(month);
        QList<T> result;
        for (qsizetype c = from; c < to; ++c) {
            if (c == from)
                result = m_chunks[c]->items;
            else
                result.append(m_chunks[c]->items);
        }
        return result;
    }

    [[nodiscard]] qsizetype countInMonth(const QString& month) const
    {
        const auto [from, to] = monthRange(month);
        qsizetype n = 0;
        for (qsizetype c = from; c < to; ++c)
            n += m_chunks[c]->items.size();
        return n;
    }

    // Every non-empty category (and the empty one too when asked and present), sorted by character code.
    [[nodiscard]] QStringList categories(bool withBlank = false) const
    {
        QSet<QString> seen;
        QStringList result;
        for (const ChunkPtr& chunk : m_chunks) {
            if (withBlank && chunk->blankCategory && !seen.contains(QString())) {
                seen.insert(QString());
                result.append(QString());
            }
            for (const QString& category : chunk->categories) {
                if (!seen.contains(category)) {
                    seen.insert(category);
                    result.append(category);
                }
            }
        }
        // QString's operator< compares UTF-16 code units, i.e. by character code.
        std::sort(result.begin(), result.end());
        return result;
    }

    // The first entry with `id` in list order.
    [[nodiscard]] std::optional<T> findById(qint64 id) const
    {
        const T* found = nullptr;
        qint64 foundKey = 0;
        for (const ChunkPtr& chunk : m_chunks) {
            if (id < chunk->minId || id > chunk->maxId || (found && chunk->firstKey > foundKey))
                continue;
            for (qsizetype i = 0; i < chunk->items.size(); ++i) {
                if (chunk->items[i].id == id && (!found || chunk->keyAt(i) < foundKey)) {
                    found = &chunk->items[i];
                    foundKey = chunk->keyAt(i);
                    break;
                }
            }
        }
        return found ? std::optional<T>(*found) : std::nullopt;
    }

    void reserve(qsizetype) {}
    void clear()
    {
        m_chunks.clear();
        m_size = 0;
        m_nextKey = 0;
    }

    void append(const T& item) { append(QList<T>{item}); }

    // Appends `items` in their order; each month's go after that month's chunks.
    void append(const QList<T>& items)
    {
        QList<QString> months;
        QList<Run> runs;
        for (const T& item : items) {
            qsizetype r = runs.isEmpty() || months.last() != item.monthYear ? months.indexOf(item.monthYear)
                                                                            : months.size() - 1;
            if (r < 0) {
                months.append(item.monthYear);
                runs.append(Run());
                r = runs.size() - 1;
            }
            runs[r].items.append(item);
            runs[r].keys.append(m_nextKey++);
        }
        for (Run& run : runs)
            appendRun(std::move(run));
    }

    void append(const EntryList& other) { append(other.toList()); }

    // Puts `item` in place of the first entry with its id; false when there is none.
    // An entry moved to another month keeps its place in the list. Ids are
    // unique once read, but a change must never reach more than one entry.
    bool replaceById(const T& item)
    {
        return rebuildFirst(item.id, [&item](const T&) { return std::optional<T>(item); });
    }

    // Removes the first entry with `id`; false when there is none.
    bool removeById(qint64 id)
    {
        return rebuildFirst(id, [](const T&) { return std::optional<T>(); });
    }

    // Every entry through `change`, which must keep its month (a goal relink, say);
    // chunks where nothing changed stay shared.
    template <typename Change> void transform(Change change)
    {
        transformPlaced([&change](const T& item, qint64) { return change(item); });
    }

    // The same, with each entry's place in the list as `change`'s second
    // argument; for a list just taken from a Builder that is its row in the file.
    template <typename Change> void transformPlaced(Change change)
    {
        for (qsizetype c = 0; c < m_chunks.size(); ++c) {
            const ChunkPtr old = m_chunks[c];
            QList<T> items;
            bool changed = false;
            for (qsizetype i = 0; i < old->items.size(); ++i) {
                T next = change(old->items[i], old->keyAt(i));
                if (!changed && !(next == old->items[i])) {
                    changed = true;
                    items = old->items.mid(0, i);
                }
                if (changed)
                    items.append(std::move(next));
            }
            if (changed)
                m_chunks[c] = makeChunk(old->month, std::move(items), old->firstKey, old->keys);
        }
    }

    // Builds a list entry by entry, as a reader does, without holding a second
    // copy: the entries gather by month in any order, each month's in chunks.
    class Builder {
    public:
        void append(T&& item)
        {
            if (m_last < 0 || m_months[m_last].month != item.monthYear) {
                const auto found = m_index.constFind(item.monthYear);
                if (found != m_index.cend()) {
                    m_last = *found;
                } else {
                    m_last = m_months.size();
                    m_index.insert(item.monthYear, m_last);
                    m_months.append({item.monthYear, {}, {}});
                }
            }
            Month& month = m_months[m_last];
            if (month.run.items.size() == kChunkLimit)
                flush(month);
            if (month.run.items.size() == month.run.items.capacity()) {
                // The room doubles as the run grows, up to a whole chunk: a
                // month of a few entries holds no room for a chunk while the
                // rest is read, and a full run becomes the chunk without a copy.
                const qsizetype room =
                    std::min(kChunkLimit, std::max<qsizetype>(16, 2 * month.run.items.capacity()));
                month.run.items.reserve(room);
                month.run.keys.reserve(room);
            }
            month.run.items.append(std::move(item));
            month.run.keys.append(m_nextKey++);
        }
        [[nodiscard]] EntryList take()
        {
            EntryList list;
            for (Month& month : m_months) {
                flush(month);
                list.m_chunks.append(month.chunks);
            }
            list.m_size = m_nextKey;
            list.m_nextKey = m_nextKey;
            *this = Builder();
            return list;
        }

    private:
        struct Month {
            QString month;
            Run run;
            QList<ChunkPtr> chunks;
        };

        static void flush(Month& month)
        {
            if (month.run.items.isEmpty())
                return;
            QList<T> items;
            if (month.run.items.size() == month.run.items.capacity()) {
                items = std::move(month.run.items);
            } else {
                // A run cut short gets a list of just its entries.
                items.reserve(month.run.items.size());
                std::move(month.run.items.begin(), month.run.items.end(), std::back_inserter(items));
            }
            QList<qint64> keys = std::move(month.run.keys);
            month.run = {};
            const qint64 firstKey = keys.first();
            if (contiguous(keys))
                keys = {};
            else
                keys.squeeze();
            month.chunks.append(makeChunk(month.month, std::move(items), firstKey, std::move(keys)));
        }

        QList<Month> m_months;
        QHash<QString, qsizetype> m_index;
        qsizetype m_last = -1;
        qint64 m_nextKey = 0;
    };

private:
    static bool contiguous(const QList<qint64>& keys)
    {
        return keys.isEmpty() || keys.last() - keys.first() == keys.size() - 1;
    }

    // `keys` is empty for keys firstKey, firstKey + 1, …
    static ChunkPtr makeChunk(const QString& month, QList<T> items, qint64 firstKey, QList<qint64> keys)
    {
        auto chunk = std::make_shared<Chunk>();
        chunk->month = month;
        chunk->firstKey = firstKey;
        chunk->keys = std::move(keys);
        chunk->minId = items.first().id;
        chunk->maxId = items.first().id;
        QSet<QString> seen;
        for (const T& item : items) {
            chunk->minId = std::min(chunk->minId, item.id);
            chunk->maxId = std::max(chunk->maxId, item.id);
            if (item.category.isEmpty()) {
                chunk->blankCategory = true;
            } else if (!seen.contains(item.category)) {
                seen.insert(item.category);
                chunk->categories.append(item.category);
            }
        }
        std::sort(chunk->categories.begin(), chunk->categories.end());
        chunk->items = std::move(items);
        return chunk;
    }

    // A chunk of `items[from, to)` with their keys.
    static ChunkPtr makeChunk(const QString& month, const Run& run, qsizetype from, qsizetype to)
    {
        QList<qint64> keys = run.keys.mid(from, to - from);
        const qint64 firstKey = keys.first();
        if (contiguous(keys))
            keys.clear();
        return makeChunk(month, run.items.mid(from, to - from), firstKey, std::move(keys));
    }

    static Run runOf(const Chunk& chunk)
    {
        Run run{chunk.items, chunk.keys};
        if (run.keys.isEmpty()) {
            run.keys.reserve(chunk.items.size());
            for (qsizetype i = 0; i < chunk.items.size(); ++i)
                run.keys.append(chunk.firstKey + i);
        }
        return run;
    }

    // The chunks of `month`: [from, to), empty where the month would go when it has none.
    [[nodiscard]] std::pair<qsizetype, qsizetype> monthRange(const QString& month) const
    {
        qsizetype from = 0;
        while (from < m_chunks.size() && m_chunks[from]->month != month)
            ++from;
        qsizetype to = from;
        while (to < m_chunks.size() && m_chunks[to]->month == month)
            ++to;
        return {from, to};
    }

    // Chunks of `run` (of one month, with keys after every key of its month)
    // after that month's chunks, topping up the last when it has room.
    void appendRun(Run run)
    {
        if (run.items.isEmpty())
            return;
        m_size += run.items.size();
        const QString month = run.items.first().monthYear;
        auto [from, at] = monthRange(month);
        qsizetype start = 0;
        if (at > from && m_chunks[at - 1]->items.size() < kChunkLimit) {
            Run topped = runOf(*m_chunks[at - 1]);
            start = std::min(kChunkLimit - topped.items.size(), run.items.size());
            topped.items.append(run.items.mid(0, start));
            topped.keys.append(run.keys.mid(0, start));
            m_chunks[at - 1] = makeChunk(month, topped, 0, topped.items.size());
        }
        for (; start < run.items.size(); start += kChunkLimit)
            m_chunks.insert(at++,
                            makeChunk(month, run, start, std::min(start + kChunkLimit, run.items.size())));
    }

    // Puts `item` with `key` among the entries of its month, in key order.
    void insertKeyed(const T& item, qint64 key)
    {
        const QString& month = item.monthYear;
        auto [from, to] = monthRange(month);
        ++m_size;
        if (from == to) {
            m_chunks.append(makeChunk(month, QList<T>{item}, key, {}));
            return;
        }
        qsizetype c = from;
        while (c + 1 < to && m_chunks[c + 1]->firstKey < key)
            ++c;
        Run run = runOf(*m_chunks[c]);
        const qsizetype at = std::lower_bound(run.keys.cbegin(), run.keys.cend(), key) - run.keys.cbegin();
        run.items.insert(at, item);
        run.keys.insert(at, key);
        if (run.items.size() <= kChunkLimit) {
            m_chunks[c] = makeChunk(month, run, 0, run.items.size());
            return;
        }
        const qsizetype half = run.items.size() / 2;
        m_chunks[c] = makeChunk(month, run, 0, half);
        m_chunks.insert(c + 1, makeChunk(month, run, half, run.items.size()));
    }

    // Rebuilds the chunk holding the first entry with `id`: that entry becomes
    // what `change` returns (nothing drops it); one now of another month moves
    // to that month's chunks with its key, so it keeps its place in the list.
    template <typename Change> bool rebuildFirst(qint64 id, Change change)
    {
        // The entry of that id with the smallest key is the first in list order.
        qsizetype targetChunk = -1;
        qsizetype targetItem = -1;
        qint64 targetKey = 0;
        for (qsizetype c = 0; c < m_chunks.size(); ++c) {
            const Chunk& chunk = *m_chunks[c];
            if (id < chunk.minId || id > chunk.maxId)
                continue;
            for (qsizetype i = 0; i < chunk.items.size(); ++i) {
                if (chunk.items[i].id == id && (targetChunk < 0 || chunk.keyAt(i) < targetKey)) {
                    targetChunk = c;
                    targetItem = i;
                    targetKey = chunk.keyAt(i);
                    break; // keys grow within a chunk
                }
            }
        }
        bool found = false;
        QList<std::pair<T, qint64>> moved;
        for (qsizetype c = targetChunk; c >= 0 && c < m_chunks.size() && !found; ++c) {
            const ChunkPtr old = m_chunks[c];
            found = true;
            Run kept;
            kept.items.reserve(old->items.size());
            kept.keys.reserve(old->items.size());
            for (qsizetype i = 0; i < old->items.size(); ++i) {
                const T& entry = old->items[i];
                const bool target = i == targetItem;
                std::optional<T> next = target ? change(entry) : std::optional<T>(entry);
                if (!next)
                    continue;
                if (next->monthYear != old->month) {
                    moved.append({std::move(*next), old->keyAt(i)});
                    continue;
                }
                kept.items.append(std::move(*next));
                kept.keys.append(old->keyAt(i));
            }
            m_size += kept.items.size() - old->items.size();
            if (kept.items.isEmpty()) {
                m_chunks.remove(c--);
            } else {
                m_chunks[c] = makeChunk(old->month, kept, 0, kept.items.size());
            }
        }
        for (const auto& [item, key] : moved)
            insertKeyed(item, key);
        return found;
    }

    QList<ChunkPtr> m_chunks;
    qsizetype m_size = 0;
    qint64 m_nextKey = 0; // above every key in the list
};

// The sum of the amounts of `month`'s entries, added in list order.
template <typename T> double monthTotal(const EntryList<T>& items, const QString& month)
{
    double sum = 0;
    for (const auto& chunk : items.chunks()) {
        if (chunk->month != month)
            continue;
        for (const T& item : chunk->items)
            sum += item.amount;
    }
    return sum;
}

} // namespace aurelo
