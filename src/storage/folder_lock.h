// Keeps a data folder to one running program: a lock file in the folder,
// held while the folder is open. A lock left by a program that crashed is
// taken over.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace aurelo {

class FolderLock {
public:
    enum class Outcome {
        Locked,        // the folder is ours
        HeldElsewhere, // another running program has it open
        Unlockable,    // no lock can be made there (a read-only folder); opened without one
    };

    // Tries to take the lock of `folder`; never waits.
    static std::unique_ptr<FolderLock> acquire(const QString& folder, Outcome& outcome);

    // The text shown when another program holds `folder`.
    static QString heldElsewhereMessage(const QString& folder);

    ~FolderLock();
    [[nodiscard]] QString folder() const { return m_folder; }

private:
    explicit FolderLock(const QString& folder);

    QString m_folder;
    QLockFile m_file;
};

} // namespace aurelo
