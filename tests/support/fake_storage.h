// A storage kept in memory for the store's and the pages' tests: what the
// store saves is kept and listed, and every answer a test steers is a field.
#pragma once

#include "data_storage.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace aurelo::testing {

class FakeStorage : public DataStorage {
public:
    bool hasData() const override { return stored.has_value(); }
    LoadResult load() override
    {
        if (failLoadWith)
            return {StorageData(), failLoadWith, {}};
        if (onNotices)
            onNotices(notices);
        return {stored.value_or(emptyStorageData), std::nullopt, notices,
                std::exchange(seenInPlace, std::nullopt)};
    }
    void save(const StorageData& data) override
    {
        saves.append(data);
        stored = data;
    }
    StorageError saveAndWait(const StorageData& data) override
    {
        if (failWith)
            return failWith;
        save(data);
        return std::nullopt;
    }
    bool flush(int) override { return status.unsaved == 0; }
    std::optional<QString> pickFolder() override { return picked; }
    StorageError setFolder(const QString& path) override
    {
        folder = path;
        if (folderData.contains(path))
            stored = folderData.value(path);
        else
            stored.reset();
        return std::nullopt;
    }
    QString folderDisplay() const override { return folder; }
    void setSaveStatusHandler(std::function<void(const SaveStatus&)> handler) override { onStatus = handler; }
    void setOutsideChangeHandler(std::function<void()> handler) override { onOutsideChange = handler; }
    void setLoadNoticeHandler(std::function<void(const QStringList&)> handler) override
    {
        onNotices = handler;
    }
    SaveStatus saveStatus() const override { return status; }
    void retrySaving() override { ++retries; }
    void discardUnsaved() override
    {
        ++discards;
        status = {};
    }
    KeptUnsaved keepUnsavedForRecovery() override
    {
        kept.append(status.unsaved);
        return {QStringLiteral("/recovery/2026-12-16_174500"), std::nullopt};
    }
    QString readOnlyReason() const override { return readOnly; }
    QString startNotice() const override { return notice; }
    bool dataOnlyInMemory() const override { return filesGone; }
    QStringList keepWindowVersion(const StorageData& window, const StorageData&) override
    {
        keptWindowVersions.append(window);
        return {QStringLiteral("window-version_expense.csv")};
    }

    // The files' data: none until set or saved.
    std::optional<StorageData> stored;
    // What the next load reports as a save found in place since the last one.
    std::optional<StorageData> seenInPlace;
    QList<StorageData> saves;  // every data set handed over, oldest first
    StorageError failWith;     // what saveAndWait fails with
    StorageError failLoadWith; // what load fails with
    std::optional<QString> picked;
    QString folder;
    QHash<QString, StorageData> folderData; // what setFolder finds in a folder
    QStringList notices;
    QString readOnly;
    QString notice;
    bool filesGone = false;
    SaveStatus status;
    int retries = 0;
    int discards = 0;
    QList<int> kept; // the unsaved count at each recovery write
    QList<StorageData> keptWindowVersions;
    std::function<void(const SaveStatus&)> onStatus;
    std::function<void()> onOutsideChange;
    std::function<void(const QStringList&)> onNotices;
};

} // namespace aurelo::testing
