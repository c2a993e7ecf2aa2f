// A list of monthly entries that a change never copies whole.
//
// The entries sit in chunks in list order; each chunk holds entries of one
// month and is never changed once built, so copies of the list share every
// chunk and a change rebuilds only the chunk it touches (and the short list
// of chunk pointers). Each chunk keeps its categories, so the categories of
// the whole list and the entries of one month cost a walk over the chunks,
// not over the entries.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>

namespace aurelo {

template <typename T> class EntryList {
public:
    // Entries of one month in list order; at most kChunkLimit of them.
    struct Chunk {
        QString month;
        QList<T> items;
        QStringList categories;     // sorted, unique, non-empty
        bool blankCategory = false; // some entry has an empty category
        qint64 minId = 0;
        qint64 maxId = 0;
    };
    using ChunkPtr = std::shared_ptr<const Chunk>;

    // A month with more entries is split, so that a change to it copies at most this many.
    static constexpr qsizetype kChunkLimit = 2048;

    EntryList() = default;
    EntryList(std::initializer_list<T> items) : EntryList(QList<T>(items)) {}
    EntryList(const QList<T>& items) { append(items); } // NOLINT: a list converts freely

    [[nodiscard]] qsizetype size() const { return m_size; }
    [[nodiscard]] qsizetype count() const { return m_size; }
    [[nodiscard]] bool isEmpty() const { return m_size == 0; }
    [[nodiscard]] const QList<ChunkPtr>& chunks() const { return m_chunks; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = qsizetype;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const QList<ChunkPtr>* chunks, qsizetype chunk, qsizetype item)
            : m_chunks(chunks), m_chunk(chunk), m_item(item)
        {
        }
        reference operator*() const { return (*m_chunks)[m_chunk]->items[m_item]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++()
        {
            if (++m_item == (*m_chunks)[m_chunk]->items.size()) {
                ++m_chunk;
                m_item = 0;
            }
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
            return m_chunk == other.m_chunk && m_item == other.m_item;
        }

    private:
        const QList<ChunkPtr>* m_chunks = nullptr;
        qsizetype m_chunk = 0;
        qsizetype m_item = 0;
    };

    [[nodiscard]] const_iterator begin() const { return {&m_chunks, 0, 0}; }
    [[nodiscard]] const_iterator end() const { return {&m_chunks, m_chunks.size(), 0}; }
    [[nodiscard]] const_iterator cbegin() const { return begin(); }
    [[nodiscard]] const_iterator cend() const { return end(); }

    // The entry at `index` in list order; a walk over the chunks.
    [[nodiscard]] const T& at(qsizetype index) const
    {
        for (const ChunkPtr& chunk : m_chunks) {
            if (index < chunk->items.size())
                return chunk->items[index];
            index -= chunk->items.size();
        }
        Q_ASSERT_X(false, "EntryList::at", "index out of range");
        return m_chunks.last()->items.last();
    }
    [[nodiscard]] const T& operator[](qsizetype index) const { return at(index); }
    [[nodiscard]] const T& first() const { return m_chunks.first()->items.first(); }
    [[nodiscard]] const T& last() const { return m_chunks.last()->items.last(); }

    [[nodiscard]] QList<T> toList() const
    {
        QList<T> result;
        result.reserve(m_size);
        for (const ChunkPtr& chunk : m_chunks)
            result.append(chunk->items);
        return result;
    }

    bool operator==(const EntryList& other) const
    {
        return m_size == other.m_size && std::equal(begin(), end(), other.begin());
    }

    // The entries of `month` in list order; shares the chunk's list when the month is one chunk.
    [[nodiscard]] QList<T> ofMonth(const QString& month) const
    {
        QList<T> result;
        bool first = true;
        for (const ChunkPtr& chunk : m_chunks) {
            if (chunk->month != month)
                continue;
            if (first)
                result = chunk->items;
            else
                result.append(chunk->items);
            first = false;
        }
        return result;
    }

    [[nodiscard]] qsizetype countInMonth(const QString& month) const
    {
        qsizetype n = 0;
        for (const ChunkPtr& chunk : m_chunks) {
            if (chunk->month == month)
                n += chunk->items.size();
        }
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

    [[nodiscard]] std::optional<T> findById(qint64 id) const
    {
        const auto [chunk, item] = locate(id);
        if (chunk < 0)
            return std::nullopt;
        return m_chunks[chunk]->items[item];
    }

    void reserve(qsizetype) {}
    void clear()
    {
        m_chunks.clear();
        m_size = 0;
    }

    void append(const T& item) { append(QList<T>{item}); }

    void append(const QList<T>& items)
    {
        qsizetype start = 0;
        while (start < items.size()) {
            const QString& month = items[start].monthYear;
            qsizetype end = start + 1;
            while (end < items.size() && items[end].monthYear == month)
                ++end;
            appendRun(items.mid(start, end - start));
            start = end;
        }
    }

    void append(const EntryList& other)
    {
        for (const ChunkPtr& chunk : other.m_chunks)
            appendRun(chunk->items);
    }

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
        for (qsizetype c = 0; c < m_chunks.size(); ++c) {
            const ChunkPtr old = m_chunks[c];
            QList<T> items;
            bool changed = false;
            for (qsizetype i = 0; i < old->items.size(); ++i) {
                T next = change(old->items[i]);
                if (!changed && !(next == old->items[i])) {
                    changed = true;
                    items = old->items.mid(0, i);
                }
                if (changed)
                    items.append(std::move(next));
            }
            if (changed)
                m_chunks[c] = makeChunk(old->month, std::move(items));
        }
    }

    // Builds a list entry by entry, as a reader does, without holding a
    // second copy: each run of one month becomes chunks when the month changes.
    class Builder {
    public:
        void append(T&& item)
        {
            if (!m_run.isEmpty() &&
                (m_run.size() == kChunkLimit || m_run.first().monthYear != item.monthYear))
                flush();
            m_run.append(std::move(item));
        }
        [[nodiscard]] EntryList take()
        {
            flush();
            return std::move(m_list);
        }

    private:
        void flush()
        {
            if (m_run.isEmpty())
                return;
            // The run keeps its room for the next one; the chunk gets just its entries.
            QList<T> items;
            items.reserve(m_run.size());
            std::move(m_run.begin(), m_run.end(), std::back_inserter(items));
            m_run.clear();
            m_list.appendRun(std::move(items));
        }

        QList<T> m_run;
        EntryList m_list;
    };

private:
    static ChunkPtr makeChunk(const QString& month, QList<T> items)
    {
        auto chunk = std::make_shared<Chunk>();
        chunk->month = month;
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

    // Items of one month go to the end, topping up the last chunk when it is of that month.
    void appendRun(QList<T> run)
    {
        if (run.isEmpty())
            return;
        m_size += run.size();
        const QString month = run.first().monthYear;
        if (!m_chunks.isEmpty() && m_chunks.last()->month == month &&
            m_chunks.last()->items.size() < kChunkLimit) {
            const qsizetype room = kChunkLimit - m_chunks.last()->items.size();
            QList<T> topped = m_chunks.last()->items;
            topped.append(run.mid(0, room));
            m_chunks.last() = makeChunk(month, std::move(topped));
            run.remove(0, std::min(room, run.size()));
        }
        for (qsizetype start = 0; start < run.size(); start += kChunkLimit)
            m_chunks.append(makeChunk(month, run.mid(start, kChunkLimit)));
    }

    // Rebuilds the chunk holding the first entry with `id`: that entry becomes
    // what `change` returns (nothing drops it), and the chunk splits into runs of one month.
    template <typename Change> bool rebuildFirst(qint64 id, Change change)
    {
        const auto [c, at] = locate(id);
        if (c < 0)
            return false;
        const ChunkPtr old = m_chunks[c];
        QList<T> kept = old->items;
        if (std::optional<T> next = change(kept[at]))
            kept[at] = std::move(*next);
        else
            kept.remove(at);
        m_size += kept.size() - old->items.size();
        QList<ChunkPtr> pieces;
        qsizetype start = 0;
        while (start < kept.size()) {
            qsizetype end = start + 1;
            while (end < kept.size() && kept[end].monthYear == kept[start].monthYear)
                ++end;
            pieces.append(makeChunk(kept[start].monthYear, kept.mid(start, end - start)));
            start = end;
        }
        m_chunks.remove(c);
        for (qsizetype i = 0; i < pieces.size(); ++i)
            m_chunks.insert(c + i, pieces[i]);
        return true;
    }

    // The chunk and place of the first entry with `id`, or {-1, -1}.
    [[nodiscard]] std::pair<qsizetype, qsizetype> locate(qint64 id) const
    {
        for (qsizetype c = 0; c < m_chunks.size(); ++c) {
            const Chunk& chunk = *m_chunks[c];
            if (id < chunk.minId || id > chunk.maxId)
                continue;
            for (qsizetype i = 0; i < chunk.items.size(); ++i) {
                if (chunk.items[i].id == id)
                    return {c, i};
            }
        }
        return {-1, -1};
    }

    QList<ChunkPtr> m_chunks;
    qsizetype m_size = 0;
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
