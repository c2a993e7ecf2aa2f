#include "app_state.h"

#include "app_constants.h"
#include "data_merge.h"
#include "formatters.h"

#include <QDebug>

#include <algorithm>

namespace aurelo {
namespace {

// The list with the first record of the item's id replaced: a change reaches one record only.
template <typename T> QList<T> replacedById(const QList<T>& list, const T& item)
{
    QList<T> result = list;
    const auto found =
        std::find_if(result.begin(), result.end(), [&item](const T& old) { return old.id == item.id; });
    if (found != result.end())
        *found = item;
    return result;
}

// The list without the first record of `id`.
template <typename T> QList<T> removedById(const QList<T>& list, qint64 id)
{
    QList<T> result = list;
    const auto found =
        std::find_if(result.cbegin(), result.cend(), [id](const T& old) { return old.id == id; });
    if (found != result.cend())
        result.erase(found);
    return result;
}

template <typename T> std::optional<T> firstById(const QList<T>& list, qint64 id)
{
    const auto found =
        std::find_if(list.cbegin(), list.cend(), [id](const T& item) { return item.id == id; });
    return found == list.cend() ? std::nullopt : std::optional<T>(*found);
}

template <typename T> QList<T> appended(const QList<T>& list, const QList<T>& items)
{
    QList<T> result;
    result.reserve(list.size() + items.size());
    result.append(list);
    result.append(items);
    return result;
}

// How an entry is named in the history: its description, or its category without one.
template <typename T> QString entryName(const T& item)
{
    const QString description = item.description.trimmed();
    return description.isEmpty() ? item.category.text() : description;
}

template <typename T> QString entryNameById(const EntryList<T>& list, qint64 id)
{
    const std::optional<T> item = list.findById(id);
    return item ? entryName(*item) : QString();
}

// The entries linked to `oldName` with their link replaced by `newLink`
// (removed when absent); every other entry stays the same.
void relink(EntryList<NetWorthItem>& items, const QString& oldName, const std::optional<QString>& newLink)
{
    items.transform([&](const NetWorthItem& item) {
        return goalNameMatches(item.goal, oldName) ? item.copyWith(newLink) : item;
    });
}

QString named(const QString& verb, const QString& name)
{
    return name.isEmpty() ? verb : verb + u' ' + name;
}

QString countedEntries(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(count);
}

} // namespace

QString argbName(Argb color)
{
    return QStringLiteral("#%1").arg(color, 8, 16, QLatin1Char('0'));
}

AppState::AppState(QObject* parent) : QObject(parent) {}

StorageError AppState::init(DataStorage* storage)
{
    attachStorage(storage);
    if (storage->hasData()) {
        LoadResult loaded = storage->load();
        if (loaded.error)
            return loaded.error;
        applyData(loaded.data);
    } else {
        applyData(emptyStorageData);
        if (auto error = storage->saveAndWait(snapshot()))
            return error;
    }
    m_ready = true;
    notify();
    return std::nullopt;
}

void AppState::attachStorage(DataStorage* storage)
{
    if (m_storage == storage)
        return;
    m_storage = storage;
    storage->setSaveStatusHandler([this](const SaveStatus& status) {
        const bool newFailure = status.error && !m_saveStatus.error;
        m_saveStatus = status;
        Q_EMIT saveStatusChanged();
        if (newFailure)
            Q_EMIT saveFailed(*status.error);
    });
    storage->setOutsideChangeHandler([this] { reloadFromOutside(); });
    storage->setLoadNoticeHandler([this](const QStringList& notices) {
        QStringList shown;
        for (const QString& notice : notices) {
            if (!m_dismissedNotices.contains(notice))
                shown.append(notice);
        }
        if (shown == m_loadNotices)
            return;
        m_loadNotices = shown;
        Q_EMIT loadNoticesChanged();
    });
}

void AppState::dismissLoadNotices()
{
    if (m_loadNotices.isEmpty())
        return;
    for (const QString& notice : std::as_const(m_loadNotices))
        m_dismissedNotices.insert(notice);
    m_loadNotices.clear();
    Q_EMIT loadNoticesChanged();
}

void AppState::reloadFromOutside()
{
    if (!m_storage || !m_ready)
        return;
    // Files that are gone were not emptied by someone: read, they would empty
    // the window, whose data is now the only copy.
    if (m_storage->dataOnlyInMemory()) {
        Q_EMIT filesGone();
        save();
        return;
    }
    LoadResult loaded = m_storage->load();
    if (loaded.error) {
        Q_EMIT reloadFailed(*loaded.error);
        return;
    }
    const StorageData& theirs = loaded.data;
    // The outside version was made from what the files held when they were
    // last seen: read, or holding a save of this window found in place
    // there. A change made here after that (one that landed right before the
    // outside version, or is not on disk yet) is made again where it is not
    // in the files already; a change the files were seen to hold and the
    // outside version no longer has was undone there, and stays undone.
    const StorageData& seen = loaded.seenInPlace ? *loaded.seenInPlace : m_read;
    const CarriedChanges kept = carryChanges(theirs, seen, m_data);
    m_lastReload = {kept.applied, kept.conflicts, {}};
    if (kept.conflicts > 0)
        m_lastReload.copies = m_storage->keepWindowVersion(m_data, theirs);
    QList<Step> history = carriedHistory(kept.applied > 0 ? theirs : kept.data);
    if (kept.applied > 0)
        history.append({theirs, QStringLiteral("keep the changes made in this window")});
    m_history.replaceUndoSteps(std::move(history));
    m_read = theirs;
    m_data = kept.data;
    setActiveCurrency(m_data.tweaks.currency);
    // Saved when it differs from the files, and to write the promised copies.
    // The changes carried over count as seen in the files once the storage
    // finds that save in place, like any other.
    if (kept.applied > 0 || !m_lastReload.copies.isEmpty()) {
        commit();
    } else {
        notify();
    }
    Q_EMIT reloaded();
}

QList<AppState::Step> AppState::carriedHistory(const StorageData& top) const
{
    QList<Step> kept;
    StorageData after = m_data;
    StorageData carriedAfter = top;
    const QList<Step>& steps = m_history.undoSteps();
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        const Step& step = steps[i];
        const std::optional<CarriedChanges> carried = carryChangesExactly(carriedAfter, after, step.data);
        // A step that touches what changed outside no longer applies, nor do older ones.
        if (!carried)
            break;
        // One whose change is not in the new data has nothing to take back.
        if (carried->applied > 0) {
            kept.prepend({carried->data, step.label});
            carriedAfter = carried->data;
        }
        after = step.data;
    }
    return kept;
}

FolderChange AppState::pickAndChangeFolder()
{
    FolderChange change;
    if (!m_storage)
        return change;
    const auto path = m_storage->pickFolder();
    if (!path)
        return change;
    if (auto error = m_storage->setFolder(*path)) {
        change.error = error;
        return change;
    }
    if (m_storage->hasData()) {
        LoadResult loaded = m_storage->load();
        if (loaded.error) {
            m_storage->forgetFolder();
            change.error = loaded.error;
            return change;
        }
        applyData(loaded.data);
        notify();
        change.result = FolderChangeResult::loaded;
        return change;
    }
    applyData(emptyStorageData);
    change.error = m_storage->saveAndWait(snapshot());
    // Shown either way, so the window never displays data the store no longer holds.
    notify();
    if (change.error)
        return change;
    change.result = FolderChangeResult::reset;
    return change;
}

StorageData AppState::snapshot() const
{
    return m_data;
}

void AppState::applyData(const StorageData& data)
{
    m_data = data;
    m_readOnlyData.reset();
    if (m_storage && !m_storage->readOnlyReason().isEmpty())
        m_readOnlyData = data;
    m_read = data;
    setActiveCurrency(data.tweaks.currency);
    // Data read from the files starts a new history: older steps would undo someone else's work.
    m_history.clear();
}

void AppState::remember(const QString& label)
{
    m_history.remember(m_data, label);
}

void AppState::beginChangeGroup(const QString& label)
{
    m_history.beginGroup(m_data, label);
}

void AppState::endChangeGroup()
{
    m_history.endGroup();
}

void AppState::undo()
{
    if (!m_history.undo(m_data))
        return;
    setActiveCurrency(m_data.tweaks.currency);
    commit();
}

void AppState::redo()
{
    if (!m_history.redo(m_data))
        return;
    setActiveCurrency(m_data.tweaks.currency);
    commit();
}

void AppState::replaceData(const StorageData& data, const QString& label)
{
    remember(label);
    m_data = data;
    setActiveCurrency(m_data.tweaks.currency);
    commit();
}

void AppState::notify()
{
    m_cache = {};
    Q_EMIT changed();
}

void AppState::save()
{
    if (m_storage)
        m_storage->save(snapshot());
}

bool AppState::commit()
{
    const QString readOnly = m_storage ? m_storage->readOnlyReason() : QString();
    if (!readOnly.isEmpty()) {
        // Nothing could be saved: the change is taken back at once.
        if (m_readOnlyData)
            m_data = *m_readOnlyData;
        else if (m_history.canUndo())
            m_data = m_history.undoSteps().last().data;
        setActiveCurrency(m_data.tweaks.currency);
        m_history.clear();
        notify();
        Q_EMIT changeRefused(readOnly);
        return false;
    }
    m_readOnlyData.reset();
    notify();
    save();
    return true;
}

namespace {

template <typename T> void takeOlderMonth(const EntryList<T>& items, QString& oldest)
{
    for (const auto& chunk : items.chunks()) {
        if ((oldest.isEmpty() || chunk->month < oldest) && monthStart(chunk->month).isValid())
            oldest = chunk->month;
    }
}

} // namespace

QString AppState::oldestEntryMonth() const
{
    QString oldest;
    takeOlderMonth(m_data.nwItems, oldest);
    takeOlderMonth(m_data.incItems, oldest);
    takeOlderMonth(m_data.expItems, oldest);
    return oldest;
}

int AppState::newestMonthIdx() const
{
    const QString next = monthKey(monthStart(kMonths().first()).addMonths(1));
    const bool nextHasEntries = m_navigation.monthIdx() < 0 || m_data.nwItems.countInMonth(next) > 0 ||
                                m_data.incItems.countInMonth(next) > 0 ||
                                m_data.expItems.countInMonth(next) > 0;
    return nextHasEntries ? -1 : 0;
}

const QStringList& AppState::months() const
{
    if (!m_cache.months) {
        // The selected month stays offered even when its last entry went away.
        QStringList months =
            offeredMonths(monthStart(kMonths().first()), oldestEntryMonth(), m_navigation.monthIdx() + 1);
        if (newestMonthIdx() < 0)
            months.prepend(monthKey(monthStart(kMonths().first()).addMonths(1)));
        m_cache.months = months;
    }
    return *m_cache.months;
}

QString AppState::curMonth() const
{
    return monthKey(monthStart(kMonths().first()).addMonths(-m_navigation.monthIdx()));
}

const QList<NetWorthItem>& AppState::curNwItems() const
{
    if (!m_cache.curNw)
        m_cache.curNw = m_data.nwItems.ofMonth(curMonth());
    return *m_cache.curNw;
}

const QList<IncomeItem>& AppState::curIncItems() const
{
    if (!m_cache.curInc)
        m_cache.curInc = m_data.incItems.ofMonth(curMonth());
    return *m_cache.curInc;
}

const QList<ExpenseItem>& AppState::curExpItems() const
{
    if (!m_cache.curExp)
        m_cache.curExp = m_data.expItems.ofMonth(curMonth());
    return *m_cache.curExp;
}

const QStringList& AppState::nwCategories() const
{
    if (!m_cache.nwCategories)
        m_cache.nwCategories = m_data.nwItems.categories();
    return *m_cache.nwCategories;
}

const QStringList& AppState::incCategories() const
{
    if (!m_cache.incCategories)
        m_cache.incCategories = m_data.incItems.categories();
    return *m_cache.incCategories;
}

const QStringList& AppState::expCategories() const
{
    if (!m_cache.expCategories)
        m_cache.expCategories = m_data.expItems.categories();
    return *m_cache.expCategories;
}

QList<Goal> AppState::resolvedGoals() const
{
    QList<Goal> result;
    result.reserve(m_data.goals.size());
    const auto& entries = curNwItems();
    for (const Goal& goal : m_data.goals) {
        bool linked = false;
        double sum = 0;
        for (const NetWorthItem& item : entries) {
            if (goalNameMatches(item.goal, goal.name)) {
                linked = true;
                sum += item.amount;
            }
        }
        result.append(linked ? goal.copyWith(sum) : goal);
    }
    return result;
}

QHash<qint64, int> AppState::goalNwLinkCounts() const
{
    QHash<qint64, int> counts;
    for (const NetWorthItem& item : curNwItems()) {
        if (const auto goal = goalFor(item.goal, m_data.goals))
            counts[goal->id] += 1;
    }
    return counts;
}

QString AppState::folderDisplayPath() const
{
    return m_storage ? m_storage->folderDisplay() : QString();
}

template <typename Item>
void AppState::addEntries(EntryList<Item> StorageData::*list, const QList<Item>& items)
{
    remember(items.size() == 1 ? named(QStringLiteral("add"), entryName(items.first()))
                               : QStringLiteral("copy ") + countedEntries(items.size()));
    (m_data.*list).append(items);
    commit();
}

template <typename Item> void AppState::updateEntry(EntryList<Item> StorageData::*list, const Item& item)
{
    remember(named(QStringLiteral("edit"), entryName(item)));
    (m_data.*list).replaceById(item);
    commit();
}

template <typename Item> void AppState::deleteEntry(EntryList<Item> StorageData::*list, qint64 id)
{
    remember(named(QStringLiteral("delete"), entryNameById(m_data.*list, id)));
    (m_data.*list).removeById(id);
    if (commit())
        Q_EMIT deleted(QStringLiteral("Entry deleted"));
}

// The forwards in the header use these for the net worth list and the income and expense lists.
template void AppState::addEntries(EntryList<NetWorthItem> StorageData::*, const QList<NetWorthItem>&);
template void AppState::addEntries(EntryList<CashFlowItem> StorageData::*, const QList<CashFlowItem>&);
template void AppState::updateEntry(EntryList<NetWorthItem> StorageData::*, const NetWorthItem&);
template void AppState::updateEntry(EntryList<CashFlowItem> StorageData::*, const CashFlowItem&);
template void AppState::deleteEntry(EntryList<NetWorthItem> StorageData::*, qint64);
template void AppState::deleteEntry(EntryList<CashFlowItem> StorageData::*, qint64);

void AppState::addEfEntry(const EFEntry& entry)
{
    remember(QStringLiteral("log the emergency fund"));
    m_data.efEntries = appended(m_data.efEntries, {entry});
    commit();
}

void AppState::replaceEfLine(const EFEntry& entry)
{
    const auto found = std::find_if(m_data.efEntries.cbegin(), m_data.efEntries.cend(),
                                    [&](const EFEntry& line) { return line.monthYear == entry.monthYear; });
    if (found == m_data.efEntries.cend()) {
        addEfEntry(entry);
        return;
    }
    remember(QStringLiteral("replace the emergency fund line"));
    const qsizetype at = found - m_data.efEntries.cbegin();
    EFEntry replacement = entry;
    replacement.id = found->id;
    m_data.efEntries[at] = replacement;
    commit();
}

void AppState::setEfTargetMonths(int months)
{
    remember(QStringLiteral("change the emergency fund target"));
    m_data.efTargetMonths = months;
    commit();
}

void AppState::setTweaks(const AppTweaks& tweaks)
{
    remember(tweaks.currency != m_data.tweaks.currency ? QStringLiteral("change the currency")
                                                       : QStringLiteral("change the accent colour"));
    m_data.tweaks = tweaks;
    setActiveCurrency(tweaks.currency);
    commit();
}

void AppState::setPlannedPct(const QString& category, double pct)
{
    remember(QStringLiteral("change the allocation"));
    m_data.plannedPct = withPlannedValue(m_data.plannedPct, category, pct);
    commit();
}

void AppState::addGoal(const Goal& goal)
{
    remember(named(QStringLiteral("add goal"), goal.name));
    m_data.goals = appended(m_data.goals, {goal});
    commit();
}

void AppState::updateGoal(const Goal& goal)
{
    const std::optional<Goal> oldGoal = firstById(m_data.goals, goal.id);
    remember(named(QStringLiteral("edit goal"), oldGoal ? oldGoal->name : goal.name));
    m_data.goals = replacedById(m_data.goals, goal);
    // A change of case or surrounding blanks only leaves the links alone: they still match.
    if (oldGoal && !goalNameMatches(goal.name, oldGoal->name))
        relink(m_data.nwItems, oldGoal->name, goal.name);
    commit();
}

void AppState::deleteGoal(qint64 id)
{
    const std::optional<Goal> oldGoal = firstById(m_data.goals, id);
    remember(named(QStringLiteral("delete goal"), oldGoal ? oldGoal->name : QString()));
    m_data.goals = removedById(m_data.goals, id);
    if (oldGoal)
        relink(m_data.nwItems, oldGoal->name, std::nullopt);
    if (commit())
        Q_EMIT deleted(QStringLiteral("Goal deleted"));
}

void AppState::addAccount(const Account& account)
{
    remember(named(QStringLiteral("add account"), account.name));
    m_data.accounts = appended(m_data.accounts, {account});
    commit();
}

void AppState::updateAccount(const Account& account)
{
    remember(named(QStringLiteral("edit account"), account.name));
    m_data.accounts = replacedById(m_data.accounts, account);
    commit();
}

void AppState::deleteAccount(qint64 id)
{
    const std::optional<Account> account = firstById(m_data.accounts, id);
    remember(named(QStringLiteral("delete account"), account ? account->name : QString()));
    m_data.accounts = removedById(m_data.accounts, id);
    QList<TransferRule> rules;
    for (const TransferRule& rule : std::as_const(m_data.transferRules)) {
        if (rule.fromAccountId != id && rule.toAccountId != id)
            rules.append(rule);
    }
    const qsizetype removedRules = m_data.transferRules.size() - rules.size();
    m_data.transferRules = rules;
    if (commit())
        Q_EMIT deleted(removedRules == 0 ? QStringLiteral("Account deleted")
                       : removedRules == 1
                           ? QStringLiteral("Account and 1 rule deleted")
                           : QStringLiteral("Account and %1 rules deleted").arg(removedRules));
}

void AppState::addTransferRule(const TransferRule& rule)
{
    remember(QStringLiteral("add a transfer rule"));
    m_data.transferRules = appended(m_data.transferRules, {rule});
    commit();
}

void AppState::updateTransferRule(const TransferRule& rule)
{
    remember(QStringLiteral("edit a transfer rule"));
    m_data.transferRules = replacedById(m_data.transferRules, rule);
    commit();
}

void AppState::deleteTransferRule(qint64 id)
{
    remember(QStringLiteral("delete a transfer rule"));
    m_data.transferRules = removedById(m_data.transferRules, id);
    if (commit())
        Q_EMIT deleted(QStringLiteral("Transfer rule deleted"));
}

void AppState::setPage(const QString& key)
{
    if (m_navigation.setPage(key))
        Q_EMIT pageChanged();
}

void AppState::setMonthIdx(int index)
{
    if (index < newestMonthIdx() || index >= months().size() + newestMonthIdx())
        return;
    m_navigation.setMonthIdx(index);
    notify();
}

void AppState::goToNetWorthFiltered(const QString& category, const QString& type)
{
    m_navigation.setPendingNetWorthFilter(category, type);
    setPage(QStringLiteral("networth"));
}

void AppState::goToIncomeFiltered(const QString& category)
{
    m_navigation.setPendingIncomeFilter(category);
    setPage(QStringLiteral("income"));
}

void AppState::goToExpenseFiltered(const QString& category)
{
    m_navigation.setPendingExpenseFilter(category);
    setPage(QStringLiteral("expense"));
}

std::pair<std::optional<QString>, std::optional<QString>> AppState::consumePendingNwFilter()
{
    return m_navigation.takePendingNetWorthFilter();
}

std::optional<QString> AppState::consumePendingIncFilter()
{
    return m_navigation.takePendingIncomeFilter();
}

std::optional<QString> AppState::consumePendingExpFilter()
{
    return m_navigation.takePendingExpenseFilter();
}

} // namespace aurelo
