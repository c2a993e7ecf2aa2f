#include "regular_file.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace aurelo {
namespace {

QString failure(const QString& path, const QString& reason)
{
    return QStringLiteral("cannot read %1: %2").arg(path, reason);
}

QString limitText(qint64 limit)
{
    return limit % (qint64(1) << 30) == 0 ? QStringLiteral("%1 GiB").arg(limit >> 30)
                                          : QStringLiteral("%1 bytes").arg(limit);
}

QString tooLarge(const QString& path, qint64 limit)
{
    return failure(path, QStringLiteral("it is larger than %1").arg(limitText(limit)));
}

#ifdef Q_OS_WIN
// Data files on Windows are plain files or links to them; pipes live elsewhere.
StorageError openRegular(const QString& path, qint64 limit, QFile& file)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return failure(path, QStringLiteral("it is not a regular file"));
    if (info.size() > limit)
        return tooLarge(path, limit);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(path, file.errorString());
    return std::nullopt;
}
#else
QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A descriptor closed when it goes.
struct OpenFile {
    int fd = -1;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opening a FIFO for reading blocks until a writer comes, unless it is
// opened without blocking; what it is is asked of the open file, so it
// cannot be swapped between the question and the read. Its size in `size`.
StorageError openRegular(const QString& path, qint64 limit, OpenFile& file, qint64& size)
{
    file.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0)
        return failure(path, errnoText());
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return failure(path, errnoText());
    if (!S_ISREG(status.st_mode))
        return failure(path, QStringLiteral("it is not a regular file"));
    if (status.st_size > limit)
        return tooLarge(path, limit);
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return failure(path, errnoText());
    size = qint64(status.st_size);
    return std::nullopt;
}

// Reads into `into`, as many bytes as come: 0 at the end, -1 on an error.
ssize_t readSome(int fd, char* into, qsizetype room)
{
    for (;;) {
        const ssize_t got = ::read(fd, into, size_t(room));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}
#endif

} // namespace

StorageError readRegularFile(const QString& path, QByteArray& bytes, qint64 limit)
{
#ifdef Q_OS_WIN
    QFile file;
    if (StorageError error = openRegular(path, limit, file))
        return error;
    QByteArray result = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return failure(path, file.errorString());
    if (result.size() > limit)
        return tooLarge(path, limit);
    bytes = std::move(result);
    return std::nullopt;
#else
    OpenFile file;
    qint64 size = 0;
    if (StorageError error = openRegular(path, limit, file, size))
        return error;
    // The file may grow while it is read: at most one byte past the limit is read to tell.
    QByteArray result(qsizetype(size), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == result.size()) {
            if (filled > limit)
                return tooLarge(path, limit);
            result.resize(std::min<qsizetype>(qsizetype(limit) + 1, std::max<qsizetype>(filled * 2, 4096)));
        }
        const ssize_t got = readSome(file.fd, result.data() + filled, result.size() - filled);
        if (got < 0)
            return failure(path, errnoText());
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limit)
        return tooLarge(path, limit);
    result.truncate(filled);
    bytes = std::move(result);
    return std::nullopt;
#endif
}

StorageError readRegularFileInPieces(const QString& path,
                                     const std::function<void(QByteArrayView piece)>& piece, qint64 limit)
{
    constexpr qsizetype kBlock = qsizetype(1) << 20;
#ifdef Q_OS_WIN
    QFile file;
    if (StorageError error = openRegular(path, limit, file))
        return error;
    QByteArray block(kBlock, Qt::Uninitialized);
    const auto readBlock = [&] { return file.read(block.data(), block.size()); };
    const auto readError = [&] { return file.errorString(); };
#else
    OpenFile file;
    qint64 size = 0;
    if (StorageError error = openRegular(path, limit, file, size))
        return error;
    QByteArray block(std::min<qsizetype>(kBlock, qsizetype(size) + 1), Qt::Uninitialized);
    const auto readBlock = [&] { return qint64(readSome(file.fd, block.data(), block.size())); };
    const auto readError = [] { return errnoText(); };
#endif
    qint64 total = 0;
    for (;;) {
        const qint64 got = readBlock();
        if (got < 0)
            return failure(path, readError());
        if (got == 0)
            return std::nullopt;
        total += got;
        if (total > limit)
            return tooLarge(path, limit);
        piece(QByteArrayView(block.constData(), qsizetype(got)));
    }
}

} // namespace aurelo
