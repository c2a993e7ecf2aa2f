// The file operations that saving and loading are built from, one virtual
// call per step, so that tests can make any single step fail as a full disk,
// a failing drive or a locked file would.
#pragma once

#include "data_storage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

class QFile;

namespace aurelo {

class FileSystem {
public:
    // A file open for writing; closed (without syncing) when it goes.
    class WriteHandle {
    public:
        WriteHandle();
        WriteHandle(std::unique_ptr<QFile> file, QString path);
        WriteHandle(WriteHandle&&) noexcept;
        WriteHandle& operator=(WriteHandle&&) noexcept;
        ~WriteHandle();
        [[nodiscard]] QFile* file() const { return m_file.get(); }
        [[nodiscard]] const QString& path() const { return m_path; }

    private:
        std::unique_ptr<QFile> m_file;
        QString m_path;
    };

    virtual ~FileSystem() = default;

    // Creates the folder and any missing folder above it, private to the
    // person's account (0700 whatever the umask; on Windows as the system makes them).
    virtual StorageError createFolder(const QString& path);
    // Creates `path` as a new file, private to the person's account (0600).
    // Never opens what is already there, and never follows a link: a name
    // in the way is an error.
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
    // When `attributesOf` names a file, the new one takes its permissions
    // (and, where the process may, its owner and group) before it is written,
    // so a file it replaces keeps them.
    StorageError writeDurably(const QString& path, QByteArrayView bytes, const QString& attributesOf = {});
    // The same with the bytes made by `produce`, which hands them to the sink
    // it is given a piece at a time; after a failed write the rest is not written.
    using ByteSink = std::function<void(QByteArrayView piece)>;
    StorageError writeDurablyInPieces(const QString& path,
                                      const std::function<void(const ByteSink& sink)>& produce,
                                      const QString& attributesOf = {});

    // Gives the open file the permissions (and, where allowed, the owner and
    // group) of the regular file `model`; nothing when there is none.
    StorageError takeAttributes(WriteHandle& handle, const QString& model);

    // The machine's own file system.
    static FileSystem& real();
};

} // namespace aurelo
