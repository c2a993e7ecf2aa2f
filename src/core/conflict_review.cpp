#include "conflict_review.h"

#include "formatters.h"

#include <QHash>

#include <algorithm>

namespace aurelo {
namespace {

constexpr qint64 kSingleRecordId = 0;
const QString kSeparator = QStringLiteral(" · ");

QString join(const QStringList& parts)
{
    QStringList shown;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            shown.append(part);
    }
    return shown.join(kSeparator);
}

// What each record's card shows: month, category, description, amount.
template <typename T> QString entryCard(const T& item)
{
    return join(
        {monthShortWithYear(item.monthYear), item.category, item.description, formatAmount(item.amount)});
}
QString card(const CashFlowItem& item)
{
    return entryCard(item);
}
QString card(const NetWorthItem& item)
{
    return join({entryCard(item), item.goal ? QStringLiteral("for %1").arg(*item.goal) : QString()});
}
QString card(const Goal& goal)
{
    return join(
        {goal.name, QStringLiteral("%1 of %2").arg(formatAmount(goal.current), formatAmount(goal.target)),
         goal.deadline ? QStringLiteral("by %1").arg(monthShortWithYear(*goal.deadline)) : QString()});
}
QString card(const EFEntry& entry)
{
    return join(
        {monthShortWithYear(entry.monthYear), QStringLiteral("balance %1").arg(formatAmount(entry.balance)),
         QStringLiteral("added %1").arg(formatAmount(entry.contribution)), entry.note.value_or(QString())});
}
QString card(const Account& account)
{
    return join({account.name, account.balance ? formatAmount(*account.balance) : QString(),
                 account.note.value_or(QString())});
}

// The records of one file, by id, and how to put one back.
template <typename T> struct Records {
    QHash<qint64, T> byId;
    QList<qint64> order;
};

template <typename List> auto recordsOf(const List& list)
{
    using T = std::decay_t<decltype(*list.begin())>;
    Records<T> records;
    for (const T& item : list) {
        if (!records.byId.contains(item.id))
            records.order.append(item.id);
        records.byId.insert(item.id, item);
    }
    return records;
}

// What `mine` and the copy's `theirs` of one record (either may be
// missing, not both, and they differ) tell with this window's history of it.
RowDifference judged(const RecordTrace* trace, std::optional<size_t> mine, std::optional<size_t> theirs,
                     const CopyOrigin& origin)
{
    const QDateTime& copyTime = origin.copyTime;
    // A version from the other side written after the copy was read here since.
    const bool newerFromThere = origin.history.newestRead.isValid() && origin.history.newestRead > copyTime;
    const auto readBeforeCopy = [&](const HeldContent* content) {
        return content && content->firstRead.isValid() && content->firstRead < copyTime;
    };
    const HeldContent* theirsHeld = trace && theirs ? trace->find(*theirs) : nullptr;
    const HeldContent* mineHeld = trace && mine ? trace->find(*mine) : nullptr;
    // A change made here that no version read from the files has held yet.
    const auto unconfirmedChange = [](const HeldContent* content) {
        return content && content->written && !content->firstRead.isValid();
    };
    if (!mine) {
        if (!trace) // never here: added there, unless a newer version from there no longer has it
            return newerFromThere ? RowDifference::SetOnly : RowDifference::CopyAdded;
        if (!theirsHeld) // changed there, removed here
            return RowDifference::BothChanged;
        if (trace->removedHere)
            return RowDifference::SetOnly;
        // Removed by a version from the other side: asked when the copy holds a change made here.
        return unconfirmedChange(theirsHeld) ? RowDifference::BothChanged : RowDifference::SetOnly;
    }
    if (!theirs) {
        // The other side held it before the copy was written, unless it came here after that.
        const bool thereBefore =
            trace && std::any_of(trace->contents.cbegin(), trace->contents.cend(),
                                 [&](const HeldContent& c) { return readBeforeCopy(&c); });
        if (!thereBefore)
            return RowDifference::SetOnly; // added here
        return readBeforeCopy(mineHeld) ? RowDifference::CopyRemoved : RowDifference::BothChanged;
    }
    if (theirsHeld) {
        // The copy holds a content this window held before: changed here since. A change
        // made here that a version from the other side replaced is asked about.
        return unconfirmedChange(theirsHeld) && mineHeld && !mineHeld->written ? RowDifference::BothChanged
                                                                               : RowDifference::SetOnly;
    }
    // Changed there.
    if (!mineHeld)
        return RowDifference::BothChanged;
    if (!mineHeld->written) // as the files had it: not changed here
        return newerFromThere && mineHeld->firstRead > copyTime ? RowDifference::SetOnly
                                                                : RowDifference::CopyAdded;
    if (trace->contents.size() == 1) // added here and not changed since
        return RowDifference::CopyAdded;
    return RowDifference::BothChanged;
}

template <typename T, typename Card, typename Hash>
void compare(const Records<T>& mine, const Records<T>& theirs, const std::optional<CopyOrigin>& origin,
             Card cardOf, Hash hashOf, QList<ReviewRow>& rows)
{
    QList<qint64> ids = theirs.order;
    for (qint64 id : mine.order) {
        if (!theirs.byId.contains(id))
            ids.append(id);
    }
    const auto find = [](const Records<T>& records, qint64 id) {
        const auto it = records.byId.constFind(id);
        return it == records.byId.cend() ? std::optional<T>() : std::optional<T>(*it);
    };
    for (qint64 id : std::as_const(ids)) {
        const std::optional<T> m = find(mine, id);
        const std::optional<T> t = find(theirs, id);
        if (m == t)
            continue;
        ReviewRow row{id, RowDifference::BothChanged, m ? cardOf(*m) : QString(), t ? cardOf(*t) : QString()};
        if (origin) {
            const std::optional<RecordTrace> trace = origin->history.trace(id);
            row.difference =
                judged(trace ? &*trace : nullptr, m ? std::optional<size_t>(hashOf(*m)) : std::nullopt,
                       t ? std::optional<size_t>(hashOf(*t)) : std::nullopt, *origin);
            rows.append(row);
            continue;
        }
        // Two-way: a record only in the copy is taken, one only in the set kept, one that differs asked.
        if (!m)
            row.difference = RowDifference::CopyAdded;
        else if (!t)
            row.difference = RowDifference::SetOnly;
        rows.append(row);
    }
}

template <typename List> List applied(const List& mine, const List& theirs, const QSet<qint64>& ids)
{
    if (ids.isEmpty())
        return mine;
    const auto theirsById = recordsOf(theirs);
    QList<std::decay_t<decltype(*mine.begin())>> result;
    QSet<qint64> placed;
    for (const auto& item : mine) {
        if (!ids.contains(item.id)) {
            result.append(item);
            continue;
        }
        const auto found = theirsById.byId.constFind(item.id);
        if (found != theirsById.byId.cend() && !placed.contains(item.id))
            result.append(*found);
        placed.insert(item.id);
    }
    for (qint64 id : theirsById.order) {
        if (ids.contains(id) && !placed.contains(id))
            result.append(theirsById.byId.value(id));
    }
    return List(result);
}

template <typename T>
EntryList<T> appliedEntries(const EntryList<T>& mine, const EntryList<T>& theirs, const QSet<qint64>& ids)
{
    // Only the records that change are touched: the rest of the list is shared with `mine`.
    EntryList<T> result = mine;
    QList<T> added;
    for (qint64 id : ids) {
        const std::optional<T> taken = theirs.findById(id);
        if (!taken)
            result.removeById(id);
        else if (!result.replaceById(*taken))
            added.append(*taken);
    }
    std::sort(added.begin(), added.end(), [](const T& a, const T& b) { return a.id < b.id; });
    result.append(added);
    return result;
}

struct SingleSettings {
    qint64 id = kSingleRecordId;
    int efTargetMonths = 0;
    AppTweaks tweaks;
    bool operator==(const SingleSettings&) const = default;
};
struct SinglePlanned {
    qint64 id = kSingleRecordId;
    PlannedPct planned;
    bool operator==(const SinglePlanned&) const = default;
};
template <typename T> size_t contentHash(const T& record)
{
    return recordHash(record);
}
size_t contentHash(const SingleSettings& settings)
{
    StorageData data;
    data.efTargetMonths = settings.efTargetMonths;
    data.tweaks = settings.tweaks;
    return settingsHash(data);
}
size_t contentHash(const SinglePlanned& planned)
{
    StorageData data;
    data.plannedPct = planned.planned;
    return plannedHash(data);
}

QList<SingleSettings> settingsOf(const StorageData& data)
{
    return {{kSingleRecordId, data.efTargetMonths, data.tweaks}};
}
QList<SinglePlanned> plannedOf(const StorageData& data)
{
    return {{kSingleRecordId, data.plannedPct}};
}

// Calls `visit` with the file's records in each version and how a card shows one.
template <typename Visit> void withFile(const QString& baseName, Visit visit)
{
    if (baseName == u"networth")
        visit([](const StorageData& d) { return d.nwItems; }, [](const NetWorthItem& r) { return card(r); });
    else if (baseName == u"income")
        visit([](const StorageData& d) { return d.incItems; }, [](const IncomeItem& r) { return card(r); });
    else if (baseName == u"expense")
        visit([](const StorageData& d) { return d.expItems; }, [](const ExpenseItem& r) { return card(r); });
    else if (baseName == u"goals")
        visit([](const StorageData& d) { return d.goals; }, [](const Goal& r) { return card(r); });
    else if (baseName == u"ef")
        visit([](const StorageData& d) { return d.efEntries; }, [](const EFEntry& r) { return card(r); });
    else if (baseName == u"accounts")
        visit([](const StorageData& d) { return d.accounts; }, [](const Account& r) { return card(r); });
    else if (baseName == u"transfer_rules")
        visit([](const StorageData& d) { return d.transferRules; },
              [](const TransferRule& r) {
                  return join({formatAmount(r.amount), QStringLiteral("on day %1").arg(r.dayOfMonth),
                               r.note.value_or(QString())});
              });
    else if (baseName == u"settings")
        visit(settingsOf, [](const SingleSettings& s) {
            return join({QStringLiteral("currency %1").arg(s.tweaks.currency),
                         QStringLiteral("emergency fund of %1 months").arg(s.efTargetMonths)});
        });
    else if (baseName == u"planned")
        visit(plannedOf, [](const SinglePlanned& p) {
            QStringList parts;
            for (const auto& [category, share] : p.planned)
                parts.append(QStringLiteral("%1 %2%").arg(category, stripZeros(2, share)));
            return join(parts);
        });
}

} // namespace

QString dataFileTitle(const QString& baseName)
{
    static const QHash<QString, QString> titles = {
        {QStringLiteral("networth"), QStringLiteral("Net worth")},
        {QStringLiteral("income"), QStringLiteral("Income")},
        {QStringLiteral("expense"), QStringLiteral("Expenses")},
        {QStringLiteral("goals"), QStringLiteral("Goals")},
        {QStringLiteral("ef"), QStringLiteral("Emergency fund")},
        {QStringLiteral("settings"), QStringLiteral("Settings")},
        {QStringLiteral("planned"), QStringLiteral("Planned allocation")},
        {QStringLiteral("accounts"), QStringLiteral("Accounts")},
        {QStringLiteral("transfer_rules"), QStringLiteral("Auto transfers")},
    };
    return titles.value(baseName, baseName);
}

int FileReview::count(RowDifference difference) const
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [difference](const ReviewRow& row) { return row.difference == difference; }));
}

FileReview reviewConflictCopy(const QString& baseName, const StorageData& mine, const StorageData& theirs,
                              const std::optional<CopyOrigin>& origin)
{
    const std::optional<CopyOrigin> judgedBy = origin && origin->reaches() ? origin : std::nullopt;
    FileReview review{baseName, judgedBy.has_value(), {}};
    withFile(baseName, [&](auto listOf, auto cardOf) {
        const auto m = recordsOf(listOf(mine));
        const auto t = recordsOf(listOf(theirs));
        compare(
            m, t, judgedBy, cardOf, [](const auto& record) { return contentHash(record); }, review.rows);
    });
    return review;
}

StorageData mergeConflictCopy(const FileReview& review, const StorageData& mine, const StorageData& theirs,
                              const QSet<qint64>& takeTheirs)
{
    QSet<qint64> ids;
    for (const ReviewRow& row : review.rows) {
        if (row.difference == RowDifference::CopyAdded || row.difference == RowDifference::CopyRemoved ||
            (row.difference == RowDifference::BothChanged && takeTheirs.contains(row.id)))
            ids.insert(row.id);
    }
    StorageData result = mine;
    if (ids.isEmpty())
        return result;
    const QString& name = review.baseName;
    if (name == u"networth")
        result.nwItems = appliedEntries(mine.nwItems, theirs.nwItems, ids);
    else if (name == u"income")
        result.incItems = appliedEntries(mine.incItems, theirs.incItems, ids);
    else if (name == u"expense")
        result.expItems = appliedEntries(mine.expItems, theirs.expItems, ids);
    else if (name == u"goals")
        result.goals = applied(mine.goals, theirs.goals, ids);
    else if (name == u"ef")
        result.efEntries = applied(mine.efEntries, theirs.efEntries, ids);
    else if (name == u"accounts")
        result.accounts = applied(mine.accounts, theirs.accounts, ids);
    else if (name == u"transfer_rules")
        result.transferRules = applied(mine.transferRules, theirs.transferRules, ids);
    else if (name == u"settings") {
        result.efTargetMonths = theirs.efTargetMonths;
        result.tweaks = theirs.tweaks;
    } else if (name == u"planned") {
        result.plannedPct = theirs.plannedPct;
    }
    // The cells of the person's own columns go with the records taken, when the columns are the same.
    const auto theirExtras = theirs.extras.constFind(name);
    if (theirExtras != theirs.extras.cend() && result.extras.value(name).columns == theirExtras->columns) {
        FileExtras& extras = result.extras[name];
        extras.columns = theirExtras->columns;
        for (qint64 id : std::as_const(ids)) {
            if (theirExtras->byId.contains(id))
                extras.byId.insert(id, theirExtras->byId.value(id));
            else
                extras.byId.remove(id);
        }
    }
    return result;
}

} // namespace aurelo
