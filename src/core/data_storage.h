// What the store needs from the place its data lives. The file-based
// implementation is in src/storage; tests may supply their own.
#pragma once

#include "models.h"

#include <QString>

#include <functional>
#include <optional>

namespace aurelo {

// An error text, or nothing on success.
using StorageError = std::optional<QString>;

class DataStorage {
public:
    virtual ~DataStorage() = default;

    // Whether the current folder already holds a data set.
    [[nodiscard]] virtual bool hasData() const = 0;
    // Reads the current data set; never fails on content.
    [[nodiscard]] virtual StorageData load() = 0;
    // Hands a snapshot to the background writer and returns at once. A failure
    // is logged and reported to the save-failure handler.
    virtual void save(const StorageData& data) = 0;
    // Writes a snapshot and waits until it is on disk.
    [[nodiscard]] virtual StorageError saveAndWait(const StorageData& data) = 0;
    // Waits, at most `timeoutMs`, until every handed snapshot is on disk.
    virtual bool flush(int timeoutMs) = 0;

    // Lets the user pick a folder; nothing when cancelled.
    [[nodiscard]] virtual std::optional<QString> pickFolder() = 0;
    // Makes `path` the data folder, settles the file suffix and remembers both.
    [[nodiscard]] virtual StorageError setFolder(const QString& path) = 0;
    // Undoes the last setFolder when the folder turned out unusable, so the
    // next start asks again instead of opening it.
    virtual void forgetFolder() {}
    // The data folder, with the home folder shortened to "~".
    [[nodiscard]] virtual QString folderDisplay() const = 0;

    // Called on the thread that owns the storage, with the error text, when a
    // background save fails.
    virtual void setSaveFailureHandler(std::function<void(const QString&)> handler) = 0;
};

} // namespace aurelo
