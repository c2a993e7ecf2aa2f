// Copies of the data set kept outside the data folder, one a day and folder
// before the first save of that day: for each data folder the last 14 days
// and the first backup of each of the last 12 months are kept. Each backup
// names the folder it came from (kFolderFileName).
#pragma once

#include "data_storage.h"
#include "file_system.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <mutex>

namespace aurelo {

class Backups {
public:
    static constexpr int kDaysKept = 14;
    static constexpr int kMonthsKept = 12;
    // The file in each backup naming the data folder it was copied from.
    static inline const QString kFolderFileName = QStringLiteral("data-folder.txt");

    // Backups live in dated folders under `root`.
    explicit Backups(QString root = {});
    void setRoot(const QString& root);
    [[nodiscard]] QString root() const;

    // Copies the set's files that exist into a folder named after `now`
    // unless a backup of that folder and day exists already, then drops what
    // is no longer kept. Nothing is done for a set without files.
    StorageError backUpIfDue(FileSystem& fs, const QString& folder, const QString& suffix,
                             const QDateTime& now);
    // Copies the set now, whatever exists already.
    StorageError backUpNow(FileSystem& fs, const QString& folder, const QString& suffix,
                           const QDateTime& now);
    // The backups, newest first: all of them, or with `folder` those of that
    // data folder and those that do not say which folder they came from.
    [[nodiscard]] QList<BackupInfo> list(const QString& folder = {}) const;
    // Removes the backups no longer kept on `today`, and leftovers of backups cut short.
    void rotate(const QDate& today);
    // Removes the half-made backups (".partial" folders) that a program
    // stopped while copying left behind, those untouched for kPartialAgeSecs.
    void removeLeftovers();

    // How long a half-made backup must have been left alone before it counts
    // as a leftover: a backup being made by another running program is not one.
    static constexpr int kPartialAgeSecs = 600;

private:
    StorageError copySet(FileSystem& fs, const QString& folder, const QString& suffix, const QDateTime& now);

    mutable std::mutex m_mutex;
    QString m_root;
};

} // namespace aurelo
