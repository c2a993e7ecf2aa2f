#include "folder_lock.h"

#include "formatters.h"

#include <QDir>

namespace aurelo {
namespace {

const QString kLockName = QStringLiteral(".aurelo.lock");

} // namespace

FolderLock::FolderLock(const QString& folder) : m_folder(folder), m_file(QDir(folder).filePath(kLockName))
{
    // Only a lock whose program is gone is stale, however old it is.
    m_file.setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

std::unique_ptr<FolderLock> FolderLock::acquire(const QString& folder, Outcome& outcome)
{
    std::unique_ptr<FolderLock> lock(new FolderLock(folder));
    if (lock->m_file.tryLock(0)) {
        outcome = Outcome::Locked;
        return lock;
    }
    outcome =
        lock->m_file.error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere : Outcome::Unlockable;
    return nullptr;
}

QString FolderLock::heldElsewhereMessage(const QString& folder)
{
    return QStringLiteral("The data folder %1 is open in another Aurelo window. Close that window first, "
                          "or choose another folder.")
        .arg(homeShortened(folder));
}

} // namespace aurelo
