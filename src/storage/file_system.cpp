#include "file_system.h"

#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <QThread>

#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace aurelo {
namespace {

QString failure(const char* what, const QString& path, const QString& reason)
{
    return QStringLiteral("cannot %1 %2: %3").arg(QLatin1String(what), path, reason);
}

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

#ifdef Q_OS_WIN
QString windowsErrorText(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString result = length ? QString::fromWCharArray(text, int(length)).trimmed()
                            : QStringLiteral("Windows error %1").arg(code);
    LocalFree(text);
    return result;
}

// A file that another program holds open (a sync client, a virus scanner, a
// spreadsheet reading it) cannot be replaced until it lets go, which is
// usually a matter of milliseconds.
bool isTransientSharingError(DWORD code)
{
    return code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}
#else
QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}
#endif

} // namespace

FileSystem::WriteHandle::WriteHandle() = default;
FileSystem::WriteHandle::WriteHandle(std::unique_ptr<QFile> file, QString path)
    : m_file(std::move(file)), m_path(std::move(path))
{
}
FileSystem::WriteHandle::WriteHandle(WriteHandle&&) noexcept = default;
FileSystem::WriteHandle& FileSystem::WriteHandle::operator=(WriteHandle&&) noexcept = default;
FileSystem::WriteHandle::~WriteHandle() = default;

StorageError FileSystem::createFolder(const QString& path)
{
#ifdef Q_OS_WIN
    if (!QDir().mkpath(path))
        return QStringLiteral("cannot create the folder %1").arg(path);
#else
    // The folders that are missing, outermost first.
    QStringList missing;
    for (QString folder = QDir::cleanPath(path); !folder.isEmpty();) {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(nativePath(folder), error)))
            break;
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    for (const QString& folder : missing) {
        const QByteArray native = QFile::encodeName(folder);
        if (::mkdir(native.constData(), 0700) != 0) {
            if (errno == EEXIST && QFileInfo(folder).isDir())
                continue; // made by someone else meanwhile
            return failure("create the folder", folder, errnoText(errno));
        }
        // The umask may have taken more than the group's and others' bits.
        ::chmod(native.constData(), 0700);
    }
    if (!QFileInfo(path).isDir())
        return QStringLiteral("cannot create the folder %1: something else of that name is in the way")
            .arg(path);
#endif
    return std::nullopt;
}

StorageError FileSystem::open(const QString& path, WriteHandle& handle)
{
    auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_WIN
    // NewOnly creates the file with CREATE_NEW: a name in the way is an error.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return failure("write", path, file->errorString());
#else
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int code = errno;
        return failure("write", path,
                       code == EEXIST ? QStringLiteral("something of that name is already there")
                                      : errnoText(code));
    }
    // Private whatever the umask.
    if (::fchmod(fd, 0600) != 0 || !file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = errnoText(errno);
        ::close(fd);
        ::unlink(QFile::encodeName(path).constData());
        return failure("write", path, reason);
    }
#endif
    handle = WriteHandle(std::move(file), path);
    return std::nullopt;
}

StorageError FileSystem::write(WriteHandle& handle, QByteArrayView bytes)
{
    QFile* file = handle.file();
    const qint64 written = file->write(bytes.data(), bytes.size());
    // A short write (a full disk, a size limit) sets no error of its own.
    if (written != bytes.size() || !file->flush()) {
        const QString reason =
            file->error() != QFileDevice::NoError
                ? file->errorString()
                : QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(bytes.size());
        return failure("write", handle.path(), reason);
    }
    return std::nullopt;
}

StorageError FileSystem::sync(WriteHandle& handle)
{
    QFile* file = handle.file();
#ifdef Q_OS_WIN
    const auto native = reinterpret_cast<HANDLE>(::_get_osfhandle(file->handle()));
    if (native == INVALID_HANDLE_VALUE || !FlushFileBuffers(native))
        return failure("sync", handle.path(), windowsErrorText(GetLastError()));
#else
    if (::fsync(file->handle()) != 0)
        return failure("sync", handle.path(), errnoText(errno));
#endif
    return std::nullopt;
}

StorageError FileSystem::close(WriteHandle& handle)
{
    QFile* file = handle.file();
    file->close();
    if (file->error() != QFileDevice::NoError)
        return failure("close", handle.path(), file->errorString());
    return std::nullopt;
}

StorageError FileSystem::rename(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    // Pauses of 10, 20, 40, 80 and 160 ms: about a third of a second in all.
    constexpr int kAttempts = 6;
    DWORD code = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(10UL << (attempt - 1));
        if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return std::nullopt;
        code = GetLastError();
        if (!isTransientSharingError(code))
            break;
    }
    return failure("replace", to, windowsErrorText(code));
#else
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    if (error)
        return failure("replace", to, QString::fromStdString(error.message()));
    return std::nullopt;
#endif
}

StorageError FileSystem::remove(const QString& path)
{
    std::error_code error;
    std::filesystem::remove(nativePath(path), error);
    if (error)
        return failure("remove", path, QString::fromStdString(error.message()));
    return std::nullopt;
}

StorageError FileSystem::syncFolder(const QString& path)
{
#ifdef Q_OS_WIN
    // A folder cannot be synced on Windows: MOVEFILE_WRITE_THROUGH makes each
    // replacement durable when it returns.
    Q_UNUSED(path);
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failure("sync the folder", path, errnoText(errno));
    const int result = ::fsync(fd);
    const int code = errno;
    ::close(fd);
    // Some file systems cannot sync a folder at all; nothing more can be done there.
    if (result != 0 && code != EINVAL && code != ENOTSUP)
        return failure("sync the folder", path, errnoText(code));
#endif
    return std::nullopt;
}

StorageError FileSystem::read(const QString& path, QByteArray& bytes)
{
    return readRegularFile(path, bytes);
}

StorageError FileSystem::writeDurably(const QString& path, QByteArrayView bytes, const QString& attributesOf)
{
    return writeDurablyInPieces(
        path, [bytes](const ByteSink& sink) { sink(bytes); }, attributesOf);
}

StorageError FileSystem::writeDurablyInPieces(const QString& path,
                                              const std::function<void(const ByteSink& sink)>& produce,
                                              const QString& attributesOf)
{
    WriteHandle handle;
    StorageError error = open(path, handle);
    if (error)
        return error;
    if (!attributesOf.isEmpty())
        error = takeAttributes(handle, attributesOf);
    if (!error) {
        produce([&](QByteArrayView piece) {
            if (!error)
                error = write(handle, piece);
        });
    }
    if (!error)
        error = sync(handle);
    if (!error)
        error = close(handle);
    if (error) {
        handle = WriteHandle();
        (void)remove(path);
    }
    return error;
}

StorageError FileSystem::takeAttributes(WriteHandle& handle, const QString& model)
{
#ifdef Q_OS_WIN
    // Files take their access rights from the folder they are in.
    Q_UNUSED(handle);
    Q_UNUSED(model);
#else
    struct stat info {};
    if (::stat(QFile::encodeName(model).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt; // nothing to take after: the new file stays private
    const int fd = handle.file()->handle();
    if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
        // Only the superuser may give a file away, and a group only to its
        // members; otherwise the new file stays the process's own.
        if (::fchown(fd, info.st_uid, info.st_gid) != 0 && ::fchown(fd, uid_t(-1), info.st_gid) != 0) {
        }
    }
    if (::fchmod(fd, info.st_mode & 0777) != 0)
        return failure("set the permissions of", handle.path(), errnoText(errno));
#endif
    return std::nullopt;
}

FileSystem& FileSystem::real()
{
    static FileSystem instance;
    return instance;
}

} // namespace aurelo
