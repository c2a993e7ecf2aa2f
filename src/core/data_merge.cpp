#include "data_merge.h"

#include <QHash>
#include <QSet>

namespace aurelo {
namespace {

template <typename T> struct RecordChange {
    RecordChange(qint64 changeId, std::optional<T> from, std::optional<T> to)
        : id(changeId), before(std::move(from)), after(std::move(to))
    {
    }

    qint64 id = 0;
    std::optional<T> before;
    std::optional<T> after;
};

struct Tally {
    bool exact = false; // stop at the first conflict
    int applied = 0;
    int conflicts = 0;
    [[nodiscard]] bool failed() const { return exact && conflicts > 0; }
};

// Index by id; false when an id repeats.
template <typename T> bool indexById(const QList<T>& items, QHash<qint64, qsizetype>& index)
{
    index.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (index.contains(items[i].id))
            return false;
        index.insert(items[i].id, i);
    }
    return true;
}

// The records that differ between `fromItems` and `toItems`, in the order of
// `toItems` then `fromItems`. An id missing from one side is looked for in the
// rest of that side's list (`findFrom`, `findTo`). False when an id repeats.
template <typename T, typename FindFrom, typename FindTo>
bool changesBetween(const QList<T>& fromItems, const QList<T>& toItems, FindFrom findFrom, FindTo findTo,
                    QList<RecordChange<T>>& changes)
{
    QHash<qint64, qsizetype> fromIndex;
    QHash<qint64, qsizetype> toIndex;
    if (!indexById(fromItems, fromIndex) || !indexById(toItems, toIndex))
        return false;
    for (const T& after : toItems) {
        const auto found = fromIndex.constFind(after.id);
        const std::optional<T> before =
            found != fromIndex.cend() ? std::optional<T>(fromItems[*found]) : findFrom(after.id);
        if (!before || !(*before == after))
            changes.emplaceBack(after.id, before, after);
    }
    for (const T& before : fromItems) {
        if (toIndex.contains(before.id))
            continue;
        const std::optional<T> after = findTo(before.id);
        if (!after || !(*after == before))
            changes.emplaceBack(before.id, before, after);
    }
    return true;
}

// What `tally` makes of a record that the change takes from `before` to
// `after` and that the target holds as `current`: true when it is to be set.
template <typename T>
bool decide(const std::optional<T>& current, const RecordChange<T>& change, Tally& tally)
{
    if (current == change.after)
        return false;
    if (current == change.before) {
        ++tally.applied;
        return true;
    }
    ++tally.conflicts;
    return false;
}

template <typename T> void carryList(QList<T>& target, const QList<T>& from, const QList<T>& to, Tally& tally)
{
    if (from == to || tally.failed())
        return;
    const auto none = [](qint64) { return std::optional<T>(); };
    QList<RecordChange<T>> changes;
    QHash<qint64, qsizetype> targetIndex;
    if (!changesBetween(from, to, none, none, changes) || !indexById(target, targetIndex)) {
        ++tally.conflicts;
        return;
    }
    QList<T> result = target;
    QSet<qint64> removed;
    for (const RecordChange<T>& change : std::as_const(changes)) {
        const auto found = targetIndex.constFind(change.id);
        const std::optional<T> current =
            found != targetIndex.cend() ? std::optional<T>(target[*found]) : std::nullopt;
        if (!decide(current, change, tally))
            continue;
        if (found == targetIndex.cend())
            result.append(*change.after);
        else if (change.after)
            result[*found] = *change.after;
        else
            removed.insert(change.id);
    }
    if (!removed.isEmpty())
        result.removeIf([&](const T& item) { return removed.contains(item.id); });
    target = result;
}

// The entries of chunks of `list` that `other` does not share.
template <typename T> QList<T> unsharedEntries(const EntryList<T>& list, const EntryList<T>& other)
{
    QSet<const void*> shared;
    for (const auto& chunk : other.chunks())
        shared.insert(chunk.get());
    QList<T> entries;
    for (const auto& chunk : list.chunks()) {
        if (!shared.contains(chunk.get()))
            entries.append(chunk->items);
    }
    return entries;
}

template <typename T>
void carryEntries(EntryList<T>& target, const EntryList<T>& from, const EntryList<T>& to, Tally& tally)
{
    if (tally.failed())
        return;
    // Versions of one list share every chunk a change left alone: only the others are compared.
    QList<RecordChange<T>> changes;
    if (!changesBetween(
            unsharedEntries(from, to), unsharedEntries(to, from),
            [&](qint64 id) { return from.findById(id); }, [&](qint64 id) { return to.findById(id); },
            changes)) {
        ++tally.conflicts;
        return;
    }
    QList<T> added;
    for (const RecordChange<T>& change : std::as_const(changes)) {
        const std::optional<T> current = target.findById(change.id);
        if (!decide(current, change, tally))
            continue;
        if (!current)
            added.append(*change.after);
        else if (change.after)
            target.replaceById(*change.after);
        else
            target.removeById(change.id);
    }
    target.append(added);
}

template <typename T> void carryValue(T& target, const T& from, const T& to, Tally& tally)
{
    if (from == to || tally.failed())
        return;
    if (decide(std::optional<T>(target), RecordChange<T>{0, from, to}, tally))
        target = to;
}

// The settings rows of keys without a field of their own (the plan's
// assumptions among them) are one value: a change made in the window to any
// of them is carried with the others.
void carrySettingsRows(StorageData& data, const StorageData& from, const StorageData& to, Tally& tally)
{
    const QString settings = QStringLiteral("settings");
    const QList<QStringList> before = from.extras.value(settings).otherRows;
    const QList<QStringList> after = to.extras.value(settings).otherRows;
    if (before == after || tally.failed())
        return;
    QList<QStringList> current = data.extras.value(settings).otherRows;
    carryValue(current, before, after, tally);
    if (current != data.extras.value(settings).otherRows)
        data.extras[settings].otherRows = current;
}

CarriedChanges carry(const StorageData& target, const StorageData& from, const StorageData& to, Tally& tally)
{
    CarriedChanges result{target, 0, 0};
    StorageData& data = result.data;
    carryEntries(data.nwItems, from.nwItems, to.nwItems, tally);
    carryEntries(data.incItems, from.incItems, to.incItems, tally);
    carryEntries(data.expItems, from.expItems, to.expItems, tally);
    carryList(data.goals, from.goals, to.goals, tally);
    carryList(data.efEntries, from.efEntries, to.efEntries, tally);
    carryValue(data.efTargetMonths, from.efTargetMonths, to.efTargetMonths, tally);
    carryValue(data.tweaks, from.tweaks, to.tweaks, tally);
    carryValue(data.plannedPct, from.plannedPct, to.plannedPct, tally);
    carrySettingsRows(data, from, to, tally);
    carryList(data.accounts, from.accounts, to.accounts, tally);
    carryList(data.transferRules, from.transferRules, to.transferRules, tally);
    result.applied = tally.applied;
    result.conflicts = tally.conflicts;
    return result;
}

} // namespace

CarriedChanges carryChanges(const StorageData& target, const StorageData& from, const StorageData& to)
{
    Tally tally;
    return carry(target, from, to, tally);
}

std::optional<CarriedChanges> carryChangesExactly(const StorageData& target, const StorageData& from,
                                                  const StorageData& to)
{
    Tally tally;
    tally.exact = true;
    CarriedChanges result = carry(target, from, to, tally);
    if (tally.failed())
        return std::nullopt;
    return result;
}

} // namespace aurelo
