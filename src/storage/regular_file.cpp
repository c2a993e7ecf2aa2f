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

} // namespace

StorageError readRegularFile(const QString& path, QByteArray& bytes, qint64 limit)
{
#ifdef Q_OS_WIN
    // Data files on Windows are plain files or links to them; pipes live elsewhere.
    const QFileInfo info(path);
    if (!info.isFile())
        return failure(path, QStringLiteral("it is not a regular file"));
    if (info.size() > limit)
        return failure(path, QStringLiteral("it is larger than %1").arg(limitText(limit)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(path, file.errorString());
    bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return failure(path, file.errorString());
    if (bytes.size() > limit)
        return failure(path, QStringLiteral("it is larger than %1").arg(limitText(limit)));
    return std::nullopt;
#else
    // Opening a FIFO for reading blocks until a writer comes, unless it is
    // opened without blocking; what it is is asked of the open file, so it
    // cannot be swapped between the question and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(path, QString::fromLocal8Bit(std::strerror(errno)));
    const auto fail = [fd, &path](const QString& reason) {
        ::close(fd);
        return StorageError(failure(path, reason));
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        return fail(QStringLiteral("it is not a regular file"));
    if (status.st_size > limit)
        return fail(QStringLiteral("it is larger than %1").arg(limitText(limit)));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The file may grow while it is read: at most one byte past the limit is read to tell.
    QByteArray result(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == result.size()) {
            if (filled > limit)
                return fail(QStringLiteral("it is larger than %1").arg(limitText(limit)));
            result.resize(std::min<qsizetype>(qsizetype(limit) + 1, std::max<qsizetype>(filled * 2, 4096)));
        }
        const ssize_t got = ::read(fd, result.data() + filled, size_t(result.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (got == 0)
            break;
        filled += got;
    }
    ::close(fd);
    if (filled > limit)
        return failure(path, QStringLiteral("it is larger than %1").arg(limitText(limit)));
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
    const QFileInfo info(path);
    if (!info.isFile())
        return failure(path, QStringLiteral("it is not a regular file"));
    if (info.size() > limit)
        return failure(path, QStringLiteral("it is larger than %1").arg(limitText(limit)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(path, file.errorString());
    QByteArray block(kBlock, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return failure(path, file.errorString());
        if (got == 0)
            break;
        total += got;
        if (total > limit)
            return failure(path, QStringLiteral("it is larger than %1").arg(limitText(limit)));
        piece(QByteArrayView(block.constData(), got));
    }
    return std::nullopt;
#else
    // Opened as readRegularFile opens it: without blocking, and asked what it is once open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(path, QString::fromLocal8Bit(std::strerror(errno)));
    const auto fail = [fd, &path](const QString& reason) {
        ::close(fd);
        return StorageError(failure(path, reason));
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        return fail(QStringLiteral("it is not a regular file"));
    if (status.st_size > limit)
        return fail(QStringLiteral("it is larger than %1").arg(limitText(limit)));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    QByteArray block(std::min<qsizetype>(kBlock, qsizetype(status.st_size) + 1), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), size_t(block.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (got == 0)
            break;
        total += got;
        if (total > limit)
            return fail(QStringLiteral("it is larger than %1").arg(limitText(limit)));
        piece(QByteArrayView(block.constData(), qsizetype(got)));
    }
    ::close(fd);
    return std::nullopt;
#endif
}

} // namespace aurelo
