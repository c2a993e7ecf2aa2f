// Keeps a data folder to one running program: a lock file in the folder,
// held while the folder is open. A lock left by a program that crashed is
// taken over. The lock is checked before every save, because a folder
// removed and made anew no longer holds it.
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

namespace aurelo {

class FolderLock {
public:
    enum class Outcome {
        Locked,           // the folder is ours
        HeldElsewhere,    // another running program has it open
        Unlockable,       // no lock can be made there (a read-only folder): open it read-only
        StaleUnremovable, // the lock of a program that is gone cannot be removed: read-only too
    };

    // Tries to take the lock of `folder`; never waits.
    static std::unique_ptr<FolderLock> acquire(const QString& folder, Outcome& outcome);

    // Who holds the lock of `folder`, as its lock file says: the computer
    // (empty when the file does not name one) and when the lock was taken.
    struct Holder {
        QString computer;
        QDateTime since;
        bool thisComputer = false;
    };
    [[nodiscard]] static std::optional<Holder> holder(const QString& folder);
    // The lock of `folder` names another computer (a synced folder open
    // there, or left locked by a crash there, or its removal not yet synced).
    [[nodiscard]] static bool heldByOtherComputer(const QString& folder);
    // Removes the lock of `folder` when it names another computer and takes
    // it for this program, as if it were free.
    static std::unique_ptr<FolderLock> takeOverFromOtherComputer(const QString& folder, Outcome& outcome);

    // The text shown when another program holds `folder`: one in another
    // window, or one on another computer, named with the time it took the folder.
    static QString heldElsewhereMessage(const QString& folder);
    // Why `folder` is open read-only, for the outcomes that open it so.
    static QString readOnlyReason(const QString& folder, Outcome outcome);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] QString folder() const { return m_folder; }
    // Whether the lock file in the folder is still the one this lock made.
    [[nodiscard]] bool stillHeld() const;

private:
    explicit FolderLock(const QString& folder);

    QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_file;
    quint64 m_device = 0;
    quint64 m_inode = 0;
};

} // namespace aurelo
