// Reading a data file whole, only when it is a regular file of a bounded size:
// a FIFO, a device or a link to one would block the program or fill its memory.
#pragma once

#include "data_storage.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace aurelo {

// The largest file read; a data set of decades of entries is a few hundred megabytes.
inline constexpr qint64 kMaxReadBytes = qint64(1) << 30;

// The whole file at `path` (a link is followed). Checked before reading
// without blocking: anything but a regular file, or a file larger than
// `limit`, is an error naming the file, as is a failed read.
StorageError readRegularFile(const QString& path, QByteArray& bytes, qint64 limit = kMaxReadBytes);
// The same checks, with the file's bytes handed to `piece` in order a block
// at a time, so that a copy never holds the file whole.
StorageError readRegularFileInPieces(const QString& path,
                                     const std::function<void(QByteArrayView piece)>& piece,
                                     qint64 limit = kMaxReadBytes);

} // namespace aurelo
