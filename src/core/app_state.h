// The one store of everything the user sees and edits. Pages read its fields
// and getters and change data only through its operations; every change
// notifies once and hands a snapshot of the whole data set to the storage.
#pragma once

#include "data_storage.h"
#include "models.h"
#include "navigation_state.h"
#include "undo_history.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <optional>

namespace aurelo {

// "#aarrggbb", a text that QML reads as a colour.
QString argbName(Argb color);

// What the last reload did with the changes made in this window since the
// files were last read.
struct ReloadOutcome {
    int reapplied = 0;  // made again on the new version of the files, as one step to undo
    int conflicts = 0;  // changed outside too, in another way: the outside version stands
    QStringList copies; // where the window's version of those files is kept
};

struct FolderChange {
    std::optional<FolderChangeResult> result; // nothing when the user cancelled
    StorageError error;
};

class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY pageChanged FINAL)
    Q_PROPERTY(int monthIdx READ monthIdx WRITE setMonthIdx NOTIFY changed FINAL)
    Q_PROPERTY(QStringList months READ months NOTIFY changed FINAL)
    Q_PROPERTY(QString curMonth READ curMonth NOTIFY changed FINAL)
    Q_PROPERTY(bool ready READ ready NOTIFY changed FINAL)
    Q_PROPERTY(QString accentColor READ accentColorName NOTIFY changed FINAL)
    Q_PROPERTY(QString currency READ currency NOTIFY changed FINAL)
    Q_PROPERTY(int efTargetMonths READ efTargetMonths NOTIFY changed FINAL)
    Q_PROPERTY(QString folderDisplayPath READ folderDisplayPath NOTIFY changed FINAL)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed FINAL)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed FINAL)
    Q_PROPERTY(QString undoText READ undoText NOTIFY changed FINAL)
    Q_PROPERTY(QString redoText READ redoText NOTIFY changed FINAL)

public:
    // How many changes can be taken back.
    static constexpr int kHistoryLimit = UndoHistory::kLimit;

    explicit AppState(QObject* parent = nullptr);

    // Life cycle
    StorageError init(DataStorage* storage);
    FolderChange pickAndChangeFolder();
    [[nodiscard]] DataStorage* storage() const { return m_storage; }
    [[nodiscard]] StorageData snapshot() const;
    // Where saving stands: changes not yet on disk and why, as last reported.
    [[nodiscard]] const SaveStatus& saveStatus() const { return m_saveStatus; }
    // Reads the data files again after someone else changed them. The changes
    // made in this window since the files were last read are made again on
    // what was read, as one step to undo; where the files changed the same
    // record in another way, theirs stands and the window's version is kept
    // as a copy. Undo steps that still apply to the new data are kept.
    void reloadFromOutside();
    // What the person should know about the files as last read (cells that
    // could not be read, new ids, an older encoding), less what they dismissed.
    [[nodiscard]] const QStringList& loadNotices() const { return m_loadNotices; }
    // Hides the load notices; the same texts are not shown again in this run.
    Q_INVOKABLE void dismissLoadNotices();
    [[nodiscard]] const ReloadOutcome& lastReload() const { return m_lastReload; }
    // Hands the data set to the storage again (its files went missing).
    void saveAgain() { save(); }

    // Fields
    [[nodiscard]] QString page() const { return m_navigation.page(); }
    [[nodiscard]] int monthIdx() const { return m_navigation.monthIdx(); }
    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] const EntryList<NetWorthItem>& nwItems() const { return m_data.nwItems; }
    [[nodiscard]] const EntryList<IncomeItem>& incItems() const { return m_data.incItems; }
    [[nodiscard]] const EntryList<ExpenseItem>& expItems() const { return m_data.expItems; }
    [[nodiscard]] const QList<Goal>& goals() const { return m_data.goals; }
    [[nodiscard]] const QList<EFEntry>& efEntries() const { return m_data.efEntries; }
    [[nodiscard]] int efTargetMonths() const { return m_data.efTargetMonths; }
    [[nodiscard]] const AppTweaks& tweaks() const { return m_data.tweaks; }
    [[nodiscard]] const PlannedPct& plannedPct() const { return m_data.plannedPct; }
    [[nodiscard]] const QList<Account>& accounts() const { return m_data.accounts; }
    [[nodiscard]] const QList<TransferRule>& transferRules() const { return m_data.transferRules; }
    [[nodiscard]] QString accentColorName() const { return argbName(m_data.tweaks.accentColor); }
    [[nodiscard]] QString currency() const { return m_data.tweaks.currency; }
    [[nodiscard]] std::optional<QString> pendingNwCategory() const
    {
        return m_navigation.pendingNwCategory();
    }
    [[nodiscard]] std::optional<QString> pendingNwType() const { return m_navigation.pendingNwType(); }
    [[nodiscard]] std::optional<QString> pendingIncFilter() const { return m_navigation.pendingIncFilter(); }
    [[nodiscard]] std::optional<QString> pendingExpFilter() const { return m_navigation.pendingExpFilter(); }

    // Derived views; cached until the next change, equal to computing afresh.
    // The months offered for browsing and entering, newest first, from the
    // current month back to the oldest month with entries (at least twelve),
    // led by the next month once it holds entries (a month copied ahead).
    // monthIdx counts back from the current month: -1 is the next month.
    [[nodiscard]] const QStringList& months() const;
    // The smallest monthIdx: -1 when the next month is offered, else 0.
    [[nodiscard]] int newestMonthIdx() const;
    // The oldest month holding a net worth, income or expense entry; empty without entries.
    [[nodiscard]] QString oldestEntryMonth() const;
    [[nodiscard]] QString curMonth() const;
    [[nodiscard]] const QList<NetWorthItem>& curNwItems() const;
    [[nodiscard]] const QList<IncomeItem>& curIncItems() const;
    [[nodiscard]] const QList<ExpenseItem>& curExpItems() const;
    [[nodiscard]] const QStringList& nwCategories() const;
    [[nodiscard]] const QStringList& incCategories() const;
    [[nodiscard]] const QStringList& expCategories() const;
    [[nodiscard]] QList<Goal> resolvedGoals() const;
    [[nodiscard]] QHash<qint64, int> goalNwLinkCounts() const;
    [[nodiscard]] QString folderDisplayPath() const;

    // Data operations: change, notify, then save the whole data set.
    void addNwItem(const NetWorthItem& item) { addEntries(&StorageData::nwItems, {item}); }
    void addIncItem(const IncomeItem& item) { addEntries(&StorageData::incItems, {item}); }
    void addExpItem(const ExpenseItem& item) { addEntries(&StorageData::expItems, {item}); }
    void addNwItems(const QList<NetWorthItem>& items) { addEntries(&StorageData::nwItems, items); }
    void addIncItems(const QList<IncomeItem>& items) { addEntries(&StorageData::incItems, items); }
    void addExpItems(const QList<ExpenseItem>& items) { addEntries(&StorageData::expItems, items); }
    void updateNwItem(const NetWorthItem& item) { updateEntry(&StorageData::nwItems, item); }
    void updateIncItem(const IncomeItem& item) { updateEntry(&StorageData::incItems, item); }
    void updateExpItem(const ExpenseItem& item) { updateEntry(&StorageData::expItems, item); }
    Q_INVOKABLE void deleteNwItem(qint64 id) { deleteEntry(&StorageData::nwItems, id); }
    Q_INVOKABLE void deleteIncItem(qint64 id) { deleteEntry(&StorageData::incItems, id); }
    Q_INVOKABLE void deleteExpItem(qint64 id) { deleteEntry(&StorageData::expItems, id); }
    void addEfEntry(const EFEntry& entry);
    // Puts `entry` in place of the first log line of its month (which keeps
    // its id and row); added when the month has none.
    void replaceEfLine(const EFEntry& entry);
    Q_INVOKABLE void setEfTargetMonths(int months);
    void setTweaks(const AppTweaks& tweaks);
    void setPlannedPct(const QString& category, double pct);
    void addGoal(const Goal& goal);
    void updateGoal(const Goal& goal);
    Q_INVOKABLE void deleteGoal(qint64 id);
    void addAccount(const Account& account);
    void updateAccount(const Account& account);
    Q_INVOKABLE void deleteAccount(qint64 id);
    void addTransferRule(const TransferRule& rule);
    void updateTransferRule(const TransferRule& rule);
    Q_INVOKABLE void deleteTransferRule(qint64 id);

    // A whole data set put in place as one change, e.g. from a backup; `label` names it for undo.
    void replaceData(const StorageData& data, const QString& label);

    // History of data changes (not navigation), kept by UndoHistory.
    [[nodiscard]] bool canUndo() const { return m_history.canUndo(); }
    [[nodiscard]] bool canRedo() const { return m_history.canRedo(); }
    [[nodiscard]] QString undoText() const { return m_history.undoText(); }
    [[nodiscard]] QString redoText() const { return m_history.redoText(); }
    // Takes back the last change (or puts back the last undone one); notifies and saves like any change.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // The changes made until the matching endChangeGroup are one step, named `label`.
    void beginChangeGroup(const QString& label);
    void endChangeGroup();

    // Navigation: notifies, never saves.
    Q_INVOKABLE void setPage(const QString& key);
    Q_INVOKABLE void setMonthIdx(int index);
    Q_INVOKABLE void goToNetWorthFiltered(const QString& category, const QString& type);
    Q_INVOKABLE void goToIncomeFiltered(const QString& category);
    Q_INVOKABLE void goToExpenseFiltered(const QString& category);
    std::pair<std::optional<QString>, std::optional<QString>> consumePendingNwFilter();
    std::optional<QString> consumePendingIncFilter();
    std::optional<QString> consumePendingExpFilter();

Q_SIGNALS:
    // Data, the selected month or the settings changed.
    void changed();
    // Another page is shown; the data is the same, so `changed` does not follow.
    void pageChanged();
    // A background save failed; the data stays in memory and the save is retried.
    void saveFailed(const QString& reason);
    // Every report of the saver, failed or not.
    void saveStatusChanged();
    // The data was read again because someone else changed the files.
    void reloaded();
    // Someone else changed the files and they could not be read; the data in memory stays.
    void reloadFailed(const QString& reason);
    // The load notices changed.
    void loadNoticesChanged();
    // The data folder or all its files are gone; the data in memory stays and is saved again.
    void filesGone();
    // Something was deleted and can be taken back: "Entry deleted", "Account and 2 rules deleted".
    void deleted(const QString& message);
    // A change was not made because the data folder is open read-only; `reason` says why.
    void changeRefused(const QString& reason);

private:
    using Step = UndoHistory::Step;
    // Add, edit and delete of one kind of entry, the list named by its member of StorageData.
    template <typename Item> void addEntries(EntryList<Item> StorageData::*list, const QList<Item>& items);
    template <typename Item> void updateEntry(EntryList<Item> StorageData::*list, const Item& item);
    template <typename Item> void deleteEntry(EntryList<Item> StorageData::*list, qint64 id);
    // Keeps the data as it is now as the step that undoes the coming change.
    void remember(const QString& label);
    void applyData(const StorageData& data);
    // The undo steps carried over to data that, before the reload, was `m_data` and now is `top`.
    [[nodiscard]] QList<Step> carriedHistory(const StorageData& top) const;
    void notify();
    void save();
    // Notifies and saves; false when the change was refused (a folder open read-only) and taken back.
    bool commit();
    void attachStorage(DataStorage* storage);

    NavigationState m_navigation;
    StorageData m_data;
    // The data as read from a folder open read-only, which no change may leave.
    std::optional<StorageData> m_readOnlyData;
    // The data set as last read from the files: what the window and the files
    // last had in common, unless the storage has since found a save of the
    // window in place (LoadResult::seenInPlace).
    StorageData m_read;
    ReloadOutcome m_lastReload;
    bool m_ready = false;
    DataStorage* m_storage = nullptr;
    SaveStatus m_saveStatus;
    QStringList m_loadNotices;
    QSet<QString> m_dismissedNotices;
    UndoHistory m_history;

    struct Cache {
        std::optional<QList<NetWorthItem>> curNw;
        std::optional<QList<IncomeItem>> curInc;
        std::optional<QList<ExpenseItem>> curExp;
        std::optional<QStringList> nwCategories;
        std::optional<QStringList> incCategories;
        std::optional<QStringList> expCategories;
        std::optional<QStringList> months;
    };
    mutable Cache m_cache;
};

} // namespace aurelo
