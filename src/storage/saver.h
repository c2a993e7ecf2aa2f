// Writes data sets on one background thread, in the order they were handed
// over, the nine files of each as one unit. A snapshot that a newer one for
// the same folder and suffix replaces before its turn is never written. A
// failed background save is retried, with growing pauses, until it succeeds
// or a newer snapshot takes its place.
#pragma once

#include "data_set_commit.h"
#include "data_storage.h"
#include "file_system.h"
#include "models.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace aurelo {

// Whether this machine has cores to spare for encoding ahead.
bool encodeAheadByDefault();
// Encodes the nine files of a data set as they are written. Encoding ahead,
// the two largest after the net worth file are encoded alongside it.
DataFileEncoder dataSetEncoder(const StorageData& data, bool encodeAhead = encodeAheadByDefault());

// Writes all nine files as one unit after checking the folder and suffix; the first error.
CommitOutcome writeDataSet(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& suffix,
                           const StorageData& data);

class Saver : public QObject {
    Q_OBJECT

public:
    // The pauses between attempts of a failing save, the last one repeated.
    static constexpr std::array<int, 6> kRetryPausesMs = {250, 500, 1000, 2000, 4000, 8000};

    explicit Saver(FileSystem& fs, FileLedger& ledger, QObject* parent = nullptr);
    // Finishes the write in progress; what is still queued or failing is given up.
    ~Saver() override;

    // Queues a snapshot and returns at once; failures are retried and reported.
    void save(const QString& folder, const QString& suffix, const StorageData& data);
    // Queues a snapshot and waits until it, or a newer one that replaced it,
    // is written or has failed once.
    [[nodiscard]] StorageError saveAndWait(const QString& folder, const QString& suffix,
                                           const StorageData& data);
    // Waits until everything queued before the call is written; a negative
    // timeout waits as long as it takes. False on timeout.
    bool flush(int timeoutMs);

    [[nodiscard]] SaveStatus status() const;
    // Nothing is queued, being written or waiting for another attempt.
    [[nodiscard]] bool idle() const;
    // Snapshots waiting for their turn (not counting one being written).
    [[nodiscard]] qsizetype queuedJobs() const;
    // Tries a failing save again now.
    void retryNow();
    // Drops every snapshot not yet written; a write in progress still ends.
    void discardUnsaved();

    // Called on this object's thread after every background attempt.
    void setStatusHandler(std::function<void(const SaveStatus&)> handler);
    // Called on the saver's thread before each data set is written, first of
    // all: an error fails that attempt (a folder that is gone or not locked).
    // Without a guard the saver makes a missing folder itself.
    void setGuard(std::function<StorageError(const QString& folder, const QString& suffix)> guard);
    // Called on the saver's thread before each data set is written (the daily
    // backup, copies kept beside the set); an error fails that attempt, which is retried.
    void setBeforeWrite(std::function<StorageError(const QString& folder, const QString& suffix)> hook);

    // The newest data set not yet on disk, with its folder and suffix; nothing when all is written.
    struct Unsaved {
        QString folder;
        QString suffix;
        StorageData data;
    };
    [[nodiscard]] std::optional<Unsaved> newestUnsaved() const;

private:
    struct Waiter {
        bool done = false;
        StorageError error;
    };
    struct Job {
        quint64 firstSeq = 0; // the oldest change this snapshot carries
        quint64 seq = 0;      // the newest
        int changes = 0;
        QString folder;
        QString suffix;
        StorageData data;
        bool retry = false; // a background save: retried until it succeeds
        std::vector<std::shared_ptr<Waiter>> waiters;
    };

    void enqueue(Job job);
    void run();
    void finish(Job& job, const CommitOutcome& outcome);
    void report(const CommitOutcome& outcome);
    [[nodiscard]] bool writtenUpTo(quint64 seq) const;
    [[nodiscard]] int unsavedLocked() const;
    [[nodiscard]] SaveStatus statusLocked() const;

    FileSystem& m_fs;
    FileLedger& m_ledger;
    std::function<void(const SaveStatus&)> m_statusHandler;
    std::function<StorageError(const QString&, const QString&)> m_beforeWrite;
    std::function<StorageError(const QString&, const QString&)> m_guard;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    std::deque<Job> m_queue;
    std::vector<StorageData> m_discarded; // replaced snapshots, freed on the saver thread
    quint64 m_lastSeq = 0;
    quint64 m_discardedUpTo = 0;  // changes up to here were given up
    std::optional<Job> m_running; // what is being written (sharing its data)
    QDateTime m_unsavedSince;
    StorageError m_lastError;
    int m_failures = 0; // attempts in a row that failed
    bool m_retryNow = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace aurelo
