// The file operations that saving and loading are built from, one virtual
// call per step, so that tests can make any single step fail as a full disk,
// a failing drive or a locked file would.
#pragma once

#include "data_storage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

class QFile;

namespace aurelo {

class FileSystem {
public:
    // A file open for writing; closed (without syncing) when it goes.
    class WriteHandle {
    public:
        WriteHandle();
        explicit WriteHandle(std::unique_ptr<QFile> file);
        WriteHandle(WriteHandle&&) noexcept;
        WriteHandle& operator=(WriteHandle&&) noexcept;
        ~WriteHandle();
        [[nodiscard]] QFile* file() const { return m_file.get(); }

    private:
        std::unique_ptr<QFile> m_file;
    };

    virtual ~FileSystem() = default;

    virtual StorageError createFolder(const QString& path);
    // Creates or truncates `path`.
    virtual StorageError open(const QString& path, WriteHandle& handle);
    // Writes all of `bytes`; a short write is an error.
    virtual StorageError write(WriteHandle& handle, QByteArrayView bytes);
    // Forces the written bytes onto the disk.
    virtual StorageError sync(WriteHandle& handle);
    virtual StorageError close(WriteHandle& handle);
    // Replaces `to` with `from` in one step. On Windows a `to` that another
    // program holds open is tried again for a moment before it is an error.
    virtual StorageError rename(const QString& from, const QString& to);
    virtual StorageError remove(const QString& path);
    // Makes the folder's entries (renames, new files) durable.
    virtual StorageError syncFolder(const QString& path);
    // The whole file; an error when it exists but cannot be read.
    virtual StorageError read(const QString& path, QByteArray& bytes);

    // Open, write, sync and close; on failure the partial file is removed.
    StorageError writeDurably(const QString& path, QByteArrayView bytes);

    // The machine's own file system.
    static FileSystem& real();
};

} // namespace aurelo
