// Writes data sets on one background thread, in the order they were handed
// over, each file replaced atomically. A snapshot that a newer one for the
// same folder and suffix replaces before its turn is never written.
#pragma once

#include "data_storage.h"
#include "models.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace aurelo {

// Replaces the whole file at `path` with `contents`; the error text or nothing.
using FileWriter = std::function<StorageError(const QString& path, const QByteArray& contents)>;

// Writes to a temporary file beside `path` and renames it over the old file,
// so a failure leaves the old file whole.
StorageError writeFileAtomically(const QString& path, const QByteArray& contents);

// Creates `folder` with its parents and writes all nine files; the first error.
StorageError writeDataSet(const QString& folder, const QString& suffix, const StorageData& data,
                          const FileWriter& writeFile = writeFileAtomically);

class Saver : public QObject {
    Q_OBJECT

public:
    explicit Saver(QObject* parent = nullptr, FileWriter writeFile = writeFileAtomically);
    // Writes whatever is still queued before it returns.
    ~Saver() override;

    // Queues a snapshot and returns at once; a failure goes to the failure handler.
    void save(const QString& folder, const QString& suffix, const StorageData& data);
    // Queues a snapshot and waits until it, or a newer one that replaced it, is written.
    [[nodiscard]] StorageError saveAndWait(const QString& folder, const QString& suffix,
                                           const StorageData& data);
    // Waits until everything queued before the call is written; a negative
    // timeout waits as long as it takes. False on timeout.
    bool flush(int timeoutMs);

    // Snapshots waiting for their turn (not counting one being written).
    [[nodiscard]] qsizetype queuedJobs() const;

    // Called on this object's thread with the error text of a failed background save.
    void setFailureHandler(std::function<void(const QString&)> handler);

private:
    struct Waiter {
        bool done = false;
        StorageError error;
    };
    struct Job {
        quint64 seq = 0;
        QString folder;
        QString suffix;
        StorageData data;
        bool reportFailure = false;
        std::vector<std::shared_ptr<Waiter>> waiters;
    };

    void enqueue(Job job);
    void run();
    void reportFailure(const QString& error);
    [[nodiscard]] bool writtenUpTo(quint64 seq) const;

    FileWriter m_writeFile;
    std::function<void(const QString&)> m_failureHandler;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    std::deque<Job> m_queue;
    quint64 m_lastSeq = 0;
    quint64 m_runningSeq = 0; // 0: idle
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace aurelo
