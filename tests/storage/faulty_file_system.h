// A file system whose steps can be made to fail or to wait, for the tests of
// saving and loading. Everything else goes to the real file system.
#pragma once

#include "file_system.h"

#include <QList>
#include <QPair>

#include <functional>
#include <mutex>

namespace aurelo::test {

class FaultyFileSystem : public FileSystem {
public:
    enum class Step { CreateFolder, Open, Write, Sync, Close, Rename, Remove, SyncFolder, Read };

    // Makes the `nth` call (counted from 1, from now on) of `step` fail, and
    // the `times - 1` calls of it after that too.
    void failAt(Step step, int nth, int times = 1);
    // Makes every read of a path containing `part` fail.
    void failReadsOf(const QString& part);
    void heal();
    // Called before every step, on the thread that makes it.
    void setHook(std::function<void(Step, const QString& path)> hook);
    // The bytes written to each opened file, in order.
    [[nodiscard]] QList<QPair<QString, QByteArray>> writes() const;
    [[nodiscard]] int failures() const;

    StorageError createFolder(const QString& path) override;
    StorageError open(const QString& path, WriteHandle& handle) override;
    StorageError write(WriteHandle& handle, QByteArrayView bytes) override;
    StorageError sync(WriteHandle& handle) override;
    StorageError close(WriteHandle& handle) override;
    StorageError rename(const QString& from, const QString& to) override;
    StorageError remove(const QString& path) override;
    StorageError syncFolder(const QString& path) override;
    StorageError read(const QString& path, QByteArray& bytes) override;

private:
    StorageError enter(Step step, const QString& path);

    mutable std::mutex m_mutex;
    std::function<void(Step, const QString&)> m_hook;
    Step m_failStep = Step::Open;
    int m_failFrom = 0; // 0: nothing fails
    int m_failUntil = 0;
    int m_calls = 0;
    int m_failures = 0;
    QString m_failReads;
    QList<QPair<QString, QByteArray>> m_writes;
};

} // namespace aurelo::test
