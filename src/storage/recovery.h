// Where a data set goes when quitting cannot save it to its folder: one
// folder per such quit under the program's data location, holding the nine
// files complete, kept until the person restores or dismisses it.
#pragma once

#include "data_storage.h"
#include "file_system.h"
#include "models.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace aurelo {

class RecoveryFolders {
public:
    // The folders live under `root`.
    explicit RecoveryFolders(QString root = {}) : m_root(std::move(root)) {}
    void setRoot(const QString& root) { m_root = root; }
    [[nodiscard]] QString root() const { return m_root; }

    // Writes the nine files of `data` with `suffix` into a new folder named
    // after `now` (a half-written one never counts) and notes the data folder
    // they belong to; the new folder's path in `written`.
    StorageError write(FileSystem& fs, const StorageData& data, const QString& dataFolder,
                       const QString& suffix, const QDateTime& now, QString& written) const;
    // The folders not yet restored or dismissed, newest first.
    [[nodiscard]] QStringList pending() const;
    // The data folder a recovery folder was written for.
    [[nodiscard]] static QString dataFolderOf(const QString& path);
    // Marks a folder as dealt with; its files stay.
    StorageError dismiss(FileSystem& fs, const QString& path) const;

private:
    QString m_root;
};

} // namespace aurelo
