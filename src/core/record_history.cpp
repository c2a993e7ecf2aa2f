#include "record_history.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace aurelo {
namespace {

constexpr qint64 kSingleRecordId = 0;

size_t hashOf(const std::optional<QString>& text, size_t seed)
{
    return text ? qHashMulti(seed, true, *text) : qHashMulti(seed, false);
}
size_t hashOf(const std::optional<double>& value, size_t seed)
{
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

template <typename T> size_t entryHash(const T& item)
{
    return qHashMulti(0, item.id, item.type, item.category, item.description, item.amount, item.monthYear);
}

// What a version's file holds: its records' contents by id.
using Contents = QHash<qint64, size_t>;

template <typename T> Contents contentsOf(const QList<T>& items)
{
    Contents contents;
    contents.reserve(items.size());
    for (const T& item : items)
        contents.insert(item.id, recordHash(item));
    return contents;
}

// The records of `list` that sit in chunks `other` does not share, by id.
template <typename T> Contents unsharedContents(const EntryList<T>& list, const EntryList<T>* other)
{
    QSet<const void*> shared;
    if (other) {
        for (const auto& chunk : other->chunks())
            shared.insert(chunk.get());
    }
    Contents contents;
    for (const auto& chunk : list.chunks()) {
        if (shared.contains(chunk.get()))
            continue;
        for (const T& item : chunk->items)
            contents.insert(item.id, recordHash(item));
    }
    return contents;
}

} // namespace

// Notes one version of one file in its history.
class RecordHistory::FileNote {
public:
    FileNote(FileHistory& file, RecordHistory::Source source, const QDateTime& when)
        : m_file(file), m_read(source == RecordHistory::Source::Read), m_when(when)
    {
    }

    // The record `id` is in the version with content `hash`.
    void held(qint64 id, size_t hash)
    {
        using F = FileHistory;
        F::Slot* found = m_file.find(id);
        if (!found) {
            const quint32 at = place();
            m_file.m_recent.insert(
                id, F::Slot{hash, F::kHeld | (m_read ? 0 : F::kWritten) | at, m_read ? at : 0});
            return;
        }
        F::Slot& slot = *found;
        slot.heldAt = (slot.heldAt | F::kHeld) & ~F::kRemovedHere;
        if (!(slot.heldAt & F::kMore)) {
            if (slot.hash == hash) {
                if (m_read && !slot.readAt)
                    slot.readAt = place();
                return;
            }
            // A second content: the record's contents move to a list of their own.
            QList<HeldContent> contents{m_file.inlineContent(slot),
                                        {hash, m_when, m_read ? m_when : QDateTime(), !m_read}};
            slot = F::Slot{0, (slot.heldAt & F::kHeld) | F::kMore, 0};
            m_file.m_more.insert(id, std::move(contents));
            return;
        }
        QList<HeldContent>& contents = m_file.m_more[id];
        for (HeldContent& content : contents) {
            if (content.hash == hash) {
                if (m_read && !content.firstRead.isValid())
                    content.firstRead = m_when;
                return;
            }
        }
        if (contents.size() >= RecordHistory::kContentsKept)
            contents.removeFirst();
        contents.append({hash, m_when, m_read ? m_when : QDateTime(), !m_read});
    }
    // The record `id` is not in the version.
    void gone(qint64 id)
    {
        using F = FileHistory;
        F::Slot* found = m_file.find(id);
        if (!found || !(found->heldAt & F::kHeld))
            return;
        found->heldAt &= ~(F::kHeld | F::kRemovedHere);
        if (!m_read)
            found->heldAt |= F::kRemovedHere;
    }
    // The first version of an empty history: each record of `list` is held,
    // with its last content where an id comes twice, as compare() holds it.
    template <typename T> void fill(const EntryList<T>& list)
    {
        using F = FileHistory;
        if (m_file.size() > 0) {
            compare(Contents(), unsharedContents(list, static_cast<const EntryList<T>*>(nullptr)));
            return;
        }
        if (list.isEmpty())
            return;
        QList<F::Row>& table = m_file.m_table;
        table.reserve(list.size());
        const quint32 at = place();
        const F::Slot first{0, F::kHeld | (m_read ? 0 : F::kWritten) | at, m_read ? at : 0};
        for (const auto& chunk : list.chunks()) {
            for (const T& item : chunk->items) {
                F::Slot slot = first;
                slot.hash = recordHash(item);
                table.append({item.id, slot});
            }
        }
        // In list order, so that of an id given twice the later entry is kept.
        std::stable_sort(table.begin(), table.end(),
                         [](const F::Row& a, const F::Row& b) { return a.id < b.id; });
        qsizetype kept = 0;
        for (qsizetype i = 0; i < table.size(); ++i) {
            if (kept > 0 && table[kept - 1].id == table[i].id)
                table[kept - 1] = table[i];
            else
                table[kept++] = table[i];
        }
        table.resize(kept);
        table.squeeze();
    }
    // The versions before and after, where they may differ.
    void compare(const Contents& before, const Contents& after)
    {
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key(), it.value() + 1) != it.value() || !m_file.find(it.key()))
                held(it.key(), it.value());
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()))
                gone(it.key());
        }
    }
    // A version read from the files holds contents written here that no read
    // version held yet: they are now known to have been in the files.
    template <typename Find> void confirm(Find contentOf)
    {
        using F = FileHistory;
        if (!m_read)
            return;
        QList<qint64> unconfirmed;
        const auto look = [&](qint64 id, const F::Slot& slot) {
            if (!(slot.heldAt & F::kHeld))
                return;
            const bool read = slot.heldAt & F::kMore ? m_file.m_more.value(id).constLast().firstRead.isValid()
                                                     : slot.readAt != 0;
            if (!read)
                unconfirmed.append(id);
        };
        for (const F::Row& row : std::as_const(m_file.m_table))
            look(row.id, row.slot);
        for (auto it = m_file.m_recent.cbegin(); it != m_file.m_recent.cend(); ++it)
            look(it.key(), it.value());
        for (const qint64 id : std::as_const(unconfirmed)) {
            const std::optional<size_t> hash = contentOf(id);
            if (hash)
                held(id, *hash);
        }
    }

private:
    // The place of this version's time in the file's times, added when first asked.
    quint32 place()
    {
        if (!m_place) {
            m_place = quint32(m_file.m_times.size());
            m_file.m_times.append(m_when);
        }
        return m_place;
    }

    FileHistory& m_file;
    bool m_read;
    QDateTime m_when;
    quint32 m_place = 0;
};

const HeldContent* RecordTrace::find(size_t hash) const
{
    for (const HeldContent& content : contents) {
        if (content.hash == hash)
            return &content;
    }
    return nullptr;
}

const FileHistory::Slot* FileHistory::find(qint64 id) const
{
    const auto at = std::lower_bound(m_table.cbegin(), m_table.cend(), id,
                                     [](const Row& row, qint64 wanted) { return row.id < wanted; });
    if (at != m_table.cend() && at->id == id)
        return &at->slot;
    const auto waiting = m_recent.constFind(id);
    return waiting == m_recent.cend() ? nullptr : &*waiting;
}

void FileHistory::settle()
{
    // Merging rewrites the whole table, so it waits until the records
    // waiting are a sixteenth of it: each record is moved a few times at most.
    if (m_recent.size() < std::max<qsizetype>(1024, m_table.size() / 16))
        return;
    QList<Row> added;
    added.reserve(m_recent.size());
    for (auto it = m_recent.cbegin(); it != m_recent.cend(); ++it)
        added.append({it.key(), it.value()});
    const auto byId = [](const Row& a, const Row& b) { return a.id < b.id; };
    std::sort(added.begin(), added.end(), byId);
    QList<Row> merged;
    merged.reserve(m_table.size() + added.size());
    std::merge(m_table.cbegin(), m_table.cend(), added.cbegin(), added.cend(), std::back_inserter(merged),
               byId);
    m_table = std::move(merged);
    m_recent.clear();
}

HeldContent FileHistory::inlineContent(const Slot& slot) const
{
    return {slot.hash, timeOf(slot.heldAt & kPlaceMask), timeOf(slot.readAt), (slot.heldAt & kWritten) != 0};
}

std::optional<RecordTrace> FileHistory::trace(qint64 id) const
{
    const Slot* found = find(id);
    if (!found)
        return std::nullopt;
    RecordTrace trace;
    trace.held = (found->heldAt & kHeld) != 0;
    trace.removedHere = (found->heldAt & kRemovedHere) != 0;
    trace.contents = found->heldAt & kMore ? m_more.value(id) : QList<HeldContent>{inlineContent(*found)};
    return trace;
}

bool CopyOrigin::reaches() const
{
    return history.since.isValid() && copyTime.isValid() && !(copyTime < history.since);
}

size_t recordHash(const NetWorthItem& item)
{
    return hashOf(item.goal, qHashMulti(entryHash(item), item.isEmergencyFund));
}
size_t recordHash(const CashFlowItem& item)
{
    return entryHash(item);
}
size_t recordHash(const Goal& goal)
{
    return hashOf(goal.description, hashOf(goal.deadline, qHashMulti(0, goal.id, goal.name, goal.target,
                                                                     goal.current, goal.color)));
}
size_t recordHash(const EFEntry& entry)
{
    return hashOf(entry.note, qHashMulti(0, entry.id, entry.monthYear, entry.balance, entry.contribution));
}
size_t recordHash(const Account& account)
{
    size_t seed = qHashMulti(0, account.id, account.name);
    seed = hashOf(account.balance, seed);
    seed = hashOf(account.note, seed);
    seed = hashOf(account.startDate, seed);
    seed = hashOf(account.stopDate, seed);
    seed = hashOf(account.interestRate, seed);
    seed = hashOf(account.comments, seed);
    return hashOf(account.nominee, seed);
}
size_t recordHash(const TransferRule& rule)
{
    return hashOf(rule.note,
                  qHashMulti(0, rule.id, rule.fromAccountId, rule.toAccountId, rule.amount, rule.dayOfMonth));
}
size_t settingsHash(const StorageData& data)
{
    return qHashMulti(0, data.efTargetMonths, data.tweaks.accentColor, data.tweaks.currency);
}
size_t plannedHash(const StorageData& data)
{
    size_t seed = 0;
    for (const auto& [category, share] : data.plannedPct)
        seed = qHashMulti(seed, category, share);
    return seed;
}

void RecordHistory::clear()
{
    m_last.reset();
    m_files.clear();
}

void RecordHistory::note(const StorageData& data, Source source, const QDateTime& when,
                         const QHash<QString, QDateTime>& fileTimes)
{
    const auto noteFile = [&](const QString& baseName, auto compareVersions, auto contentOf) {
        FileHistory& file = m_files[baseName];
        const StorageData* last = m_last ? &*m_last : nullptr;
        // Past its records, or with no place left for another time (one a version).
        if (file.size() > kRecordsKept || file.m_times.size() >= qsizetype(FileHistory::kPlaceMask)) {
            file = FileHistory(); // started again from this version
            last = nullptr;
        }
        if (!file.since.isValid())
            file.since = when;
        const QDateTime fileTime = fileTimes.value(baseName);
        if (source == Source::Read && fileTime.isValid() &&
            (!file.newestRead.isValid() || fileTime > file.newestRead))
            file.newestRead = fileTime;
        FileNote note(file, source, when);
        compareVersions(note, last);
        note.confirm(contentOf);
        file.settle();
    };
    const auto entries = [&](const QString& baseName, auto listOf) {
        noteFile(
            baseName,
            [&](FileNote& note, const StorageData* last) {
                const auto& now = listOf(data);
                const auto* before = last ? &listOf(*last) : nullptr;
                // The first version (the history is empty then) goes in without a table of its own.
                if (!before)
                    note.fill(now);
                else
                    note.compare(unsharedContents(*before, &now), unsharedContents(now, before));
            },
            [&](qint64 id) {
                const auto found = listOf(data).findById(id);
                return found ? std::optional<size_t>(recordHash(*found)) : std::nullopt;
            });
    };
    const auto records = [&](const QString& baseName, auto listOf) {
        noteFile(
            baseName,
            [&](FileNote& note, const StorageData* last) {
                const Contents now = contentsOf(listOf(data));
                note.compare(last && listOf(*last) == listOf(data) ? now
                             : last                                ? contentsOf(listOf(*last))
                                                                   : Contents(),
                             now);
            },
            [&](qint64 id) {
                for (const auto& item : listOf(data)) {
                    if (item.id == id)
                        return std::optional<size_t>(recordHash(item));
                }
                return std::optional<size_t>();
            });
    };
    const auto single = [&](const QString& baseName, size_t (*hashOfData)(const StorageData&)) {
        noteFile(
            baseName,
            [&](FileNote& note, const StorageData* last) {
                note.compare(last ? Contents{{kSingleRecordId, hashOfData(*last)}} : Contents(),
                             {{kSingleRecordId, hashOfData(data)}});
            },
            [&](qint64) { return std::optional<size_t>(hashOfData(data)); });
    };
    entries(
        QStringLiteral("networth"), [](const StorageData& d) -> const auto& { return d.nwItems; });
    entries(
        QStringLiteral("income"), [](const StorageData& d) -> const auto& { return d.incItems; });
    entries(
        QStringLiteral("expense"), [](const StorageData& d) -> const auto& { return d.expItems; });
    records(
        QStringLiteral("goals"), [](const StorageData& d) -> const auto& { return d.goals; });
    records(
        QStringLiteral("ef"), [](const StorageData& d) -> const auto& { return d.efEntries; });
    records(
        QStringLiteral("accounts"), [](const StorageData& d) -> const auto& { return d.accounts; });
    records(
        QStringLiteral("transfer_rules"),
        [](const StorageData& d) -> const auto& { return d.transferRules; });
    single(QStringLiteral("settings"), settingsHash);
    single(QStringLiteral("planned"), plannedHash);
    m_last = data;
}

} // namespace aurelo
