#include "folder_lock.h"

#include "formatters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <signal.h>
#include <sys/stat.h>
#endif

namespace aurelo {
namespace {

const QString kLockName = QStringLiteral(".aurelo.lock");

#ifndef Q_OS_WIN
bool identity(const QString& path, quint64& device, quint64& inode)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    device = quint64(info.st_dev);
    inode = quint64(info.st_ino);
    return true;
}

// Whether the lock file names a program of this machine that is no longer running.
bool leftByProgramThatIsGone(QLockFile& file)
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (!file.getLockInfo(&pid, &host, &app) || pid <= 0 || host != QSysInfo::machineHostName())
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}
#endif

} // namespace

FolderLock::FolderLock(const QString& folder)
    : m_folder(folder), m_path(QDir(folder).filePath(kLockName)), m_file(std::make_unique<QLockFile>(m_path))
{
    // Only a lock whose program is gone is stale, however old it is.
    m_file->setStaleLockTime(0);
}

FolderLock::~FolderLock()
{
    // Qt removes the lock file when the lock goes. One that is no longer ours
    // belongs to whoever took the folder since (it was removed and made
    // anew): it stays, and the handle on our old lock goes with the program.
    if (m_file && !stillHeld())
        (void)m_file.release();
}

std::unique_ptr<FolderLock> FolderLock::acquire(const QString& folder, Outcome& outcome)
{
    std::unique_ptr<FolderLock> lock(new FolderLock(folder));
    if (lock->m_file->tryLock(0)) {
#ifndef Q_OS_WIN
        identity(lock->m_path, lock->m_device, lock->m_inode);
#endif
        QFile::setPermissions(lock->m_path, QFile::ReadOwner | QFile::WriteOwner);
        outcome = Outcome::Locked;
        return lock;
    }
    outcome = Outcome::Unlockable;
    if (lock->m_file->error() == QLockFile::LockFailedError) {
        outcome = Outcome::HeldElsewhere;
#ifndef Q_OS_WIN
        // A stale lock is taken over when it can be removed; one that is
        // still there could not be (the folder cannot be written).
        if (leftByProgramThatIsGone(*lock->m_file))
            outcome = Outcome::StaleUnremovable;
#endif
    }
    lock->m_file.reset();
    return nullptr;
}

bool FolderLock::stillHeld() const
{
    qint64 pid = 0;
    QString host;
    QString app;
    QLockFile reader(m_path);
    if (!reader.getLockInfo(&pid, &host, &app) || pid != QCoreApplication::applicationPid())
        return false;
#ifndef Q_OS_WIN
    quint64 device = 0;
    quint64 inode = 0;
    return identity(m_path, device, inode) && device == m_device && inode == m_inode;
#else
    return true;
#endif
}

std::optional<FolderLock::Holder> FolderLock::holder(const QString& folder)
{
    const QString path = QDir(folder).filePath(kLockName);
    qint64 pid = 0;
    QString host;
    QString app;
    QLockFile reader(path);
    if (!reader.getLockInfo(&pid, &host, &app))
        return std::nullopt;
    // The lock file does not hold its time: it is written once, when the lock is taken.
    const QDateTime since = QFileInfo(path).lastModified();
    return Holder{host, since, host.isEmpty() || host == QSysInfo::machineHostName()};
}

bool FolderLock::heldByOtherComputer(const QString& folder)
{
    const std::optional<Holder> held = holder(folder);
    return held && !held->thisComputer;
}

std::unique_ptr<FolderLock> FolderLock::takeOverFromOtherComputer(const QString& folder, Outcome& outcome)
{
    // Only another computer's lock is removed: a program of this computer that
    // still runs keeps the folder, and a gone one's lock is taken over anyway.
    if (heldByOtherComputer(folder) && !QFile::remove(QDir(folder).filePath(kLockName))) {
        outcome = Outcome::Unlockable;
        return nullptr;
    }
    return acquire(folder, outcome);
}

QString FolderLock::heldElsewhereMessage(const QString& folder)
{
    const std::optional<Holder> held = holder(folder);
    if (held && !held->thisComputer)
        return QStringLiteral("The data folder %1 is open on another computer, %2, since %3. If Aurelo is "
                              "closed there, or that computer stopped without closing it, open the folder "
                              "here anyway. While both computers change it, the sync client keeps one "
                              "computer's files and writes the other's beside them as conflict copies.")
            .arg(homeShortened(folder), held->computer,
                 QLocale().toString(held->since, QStringLiteral("MMMM d, yyyy 'at' h:mm AP")));
    return QStringLiteral("The data folder %1 is open in another Aurelo window. Close that window first, "
                          "or choose another folder.")
        .arg(homeShortened(folder));
}

QString FolderLock::readOnlyReason(const QString& folder, Outcome outcome)
{
    if (outcome == Outcome::StaleUnremovable)
        return QStringLiteral(
                   "The data folder %1 is open read-only: it still holds the lock of an Aurelo that "
                   "is no longer running, and the lock cannot be removed because the folder cannot "
                   "be written. Changes can be made once the folder can be written again.")
            .arg(homeShortened(folder));
    return QStringLiteral("The data folder %1 is open read-only: it cannot be written, so Aurelo cannot "
                          "keep other windows out of it. Changes can be made once the folder can be written "
                          "again.")
        .arg(homeShortened(folder));
}

} // namespace aurelo
