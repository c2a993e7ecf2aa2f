#include "saver.h"

#include "clock.h"
#include "data_files.h"

#include <QDebug>
#include <QDir>

#include <future>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace aurelo {
namespace {

bool sameTarget(const QString& folderA, const QString& suffixA, const QString& folderB,
                const QString& suffixB)
{
    return suffixA == suffixB && QDir::cleanPath(folderA) == QDir::cleanPath(folderB);
}

} // namespace

bool encodeAheadByDefault()
{
    // On two cores encoding ahead would take time from the window, and every
    // file would be held at once.
    return std::thread::hardware_concurrency() > 2;
}

DataFileEncoder dataSetEncoder(const StorageData& data, bool encodeAhead)
{
    auto ahead = std::make_shared<std::array<std::shared_future<QByteArray>, kDataFileBaseNames.size()>>();
    if (encodeAhead) {
        for (size_t i = 0; i < kDataFileBaseNames.size(); ++i) {
            const std::string_view baseName = kDataFileBaseNames[i];
            if (baseName == "income" || baseName == "expense")
                (*ahead)[i] = std::async(std::launch::async, [&data, i] {
                                  return encodeDataFile(data, kDataFileBaseNames[i]);
                              }).share();
        }
    }
    return [&data, ahead](size_t i, const FileSystem::ByteSink& sink) {
        if ((*ahead)[i].valid()) {
            const QByteArray bytes = (*ahead)[i].get();
            (*ahead)[i] = {};
            sink(bytes);
            return;
        }
        encodeDataFile(data, kDataFileBaseNames[i], sink);
    };
}

CommitOutcome writeDataSet(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& suffix,
                           const StorageData& data)
{
    CommitOutcome outcome;
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        outcome.error = QStringLiteral("no data folder is chosen");
    else if (!isPlainSuffix(suffix))
        outcome.error = QStringLiteral("the file suffix \"%1\" is not a plain name").arg(suffix);
    if (outcome.error)
        return outcome;
    const QString stamp = clock::now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    return commitDataSet(fs, ledger, folder, suffix, dataSetEncoder(data), stamp);
}

Saver::Saver(FileSystem& fs, FileLedger& ledger, QObject* parent)
    : QObject(parent), m_fs(fs), m_ledger(ledger)
{
    m_thread = std::thread([this] { run(); });
}

Saver::~Saver()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Saver::save(const QString& folder, const QString& suffix, const StorageData& data)
{
    Job job;
    job.folder = folder;
    job.suffix = suffix;
    job.data = data;
    job.retry = true;
    enqueue(std::move(job));
}

StorageError Saver::saveAndWait(const QString& folder, const QString& suffix, const StorageData& data)
{
    auto waiter = std::make_shared<Waiter>();
    Job job;
    job.folder = folder;
    job.suffix = suffix;
    job.data = data;
    job.waiters.push_back(waiter);
    enqueue(std::move(job));

    std::unique_lock lock(m_mutex);
    m_written.wait(lock, [&] { return waiter->done; });
    return waiter->error;
}

void Saver::enqueue(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        if (unsavedLocked() == 0)
            m_unsavedSince = clock::now();
        job.seq = job.firstSeq = ++m_lastSeq;
        job.changes = 1;
        bool merged = false;
        for (Job& queued : m_queue) {
            if (!sameTarget(queued.folder, queued.suffix, job.folder, job.suffix))
                continue;
            // The newer snapshot takes the older one's place, so whoever waits
            // for the older one (flush, saveAndWait) waits for the newer data.
            // The older one is freed on the saver thread: it may be the last
            // copy of a large list.
            std::swap(queued.data, job.data);
            m_discarded.push_back(std::move(job.data));
            queued.seq = job.seq;
            queued.changes += job.changes;
            queued.retry = queued.retry || job.retry;
            queued.waiters.insert(queued.waiters.end(), job.waiters.begin(), job.waiters.end());
            m_retryNow = true; // a new change is worth an attempt at once
            merged = true;
            break;
        }
        if (!merged)
            m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

bool Saver::writtenUpTo(quint64 seq) const
{
    if (m_running && m_running->firstSeq <= seq)
        return false;
    return std::none_of(m_queue.cbegin(), m_queue.cend(),
                        [seq](const Job& job) { return job.firstSeq <= seq; });
}

int Saver::unsavedLocked() const
{
    int unsaved = m_running ? m_running->changes : 0;
    for (const Job& job : m_queue)
        unsaved += job.changes;
    return unsaved;
}

bool Saver::flush(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    const quint64 seq = m_lastSeq;
    const auto done = [&] { return writtenUpTo(seq); };
    if (timeoutMs < 0) {
        m_written.wait(lock, done);
        return true;
    }
    return m_written.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
}

SaveStatus Saver::statusLocked() const
{
    SaveStatus status;
    status.unsaved = unsavedLocked();
    if (status.unsaved > 0) {
        status.unsavedSince = m_unsavedSince;
        status.error = m_lastError;
    }
    return status;
}

SaveStatus Saver::status() const
{
    std::lock_guard lock(m_mutex);
    return statusLocked();
}

bool Saver::idle() const
{
    std::lock_guard lock(m_mutex);
    return m_queue.empty() && !m_running;
}

qsizetype Saver::queuedJobs() const
{
    std::lock_guard lock(m_mutex);
    return qsizetype(m_queue.size());
}

void Saver::retryNow()
{
    {
        std::lock_guard lock(m_mutex);
        m_retryNow = true;
    }
    m_wake.notify_all();
}

void Saver::discardUnsaved()
{
    {
        std::lock_guard lock(m_mutex);
        for (Job& job : m_queue) {
            m_discarded.push_back(std::move(job.data));
            for (const auto& waiter : job.waiters) {
                waiter->done = true;
                waiter->error = QStringLiteral("the changes were given up");
            }
        }
        m_queue.clear();
        m_discardedUpTo = m_lastSeq;
        if (m_running)
            m_running->changes = 0; // still being written, but no longer waited for
        m_lastError.reset();
        m_failures = 0;
    }
    m_written.notify_all();
    m_wake.notify_all();
}

void Saver::setStatusHandler(std::function<void(const SaveStatus&)> handler)
{
    m_statusHandler = std::move(handler);
}

void Saver::setBeforeWrite(std::function<StorageError(const QString&, const QString&)> hook)
{
    std::lock_guard lock(m_mutex);
    m_beforeWrite = std::move(hook);
}

void Saver::setGuard(std::function<StorageError(const QString&, const QString&)> guard)
{
    std::lock_guard lock(m_mutex);
    m_guard = std::move(guard);
}

std::optional<Saver::Unsaved> Saver::newestUnsaved() const
{
    std::lock_guard lock(m_mutex);
    // The queue is in the order of handing over: its last job is the newest.
    if (!m_queue.empty())
        return Unsaved{m_queue.back().folder, m_queue.back().suffix, m_queue.back().data};
    if (m_running && m_running->changes > 0)
        return Unsaved{m_running->folder, m_running->suffix, m_running->data};
    return std::nullopt;
}

void Saver::report(const CommitOutcome& outcome)
{
    SaveStatus status = statusLocked();
    status.outsideCopies = outcome.outsideCopies;
    QMetaObject::invokeMethod(
        this,
        [this, status] {
            if (m_statusHandler)
                m_statusHandler(status);
        },
        Qt::QueuedConnection);
}

void Saver::finish(Job& job, const CommitOutcome& outcome)
{
    for (const auto& waiter : job.waiters) {
        waiter->done = true;
        waiter->error = outcome.error;
    }
    job.waiters.clear();
    const bool givenUp = job.seq <= m_discardedUpTo; // discarded while it was written
    if (!outcome.error || !job.retry || m_stopping || givenUp) {
        if (!outcome.error) {
            m_failures = 0;
            m_lastError.reset();
        }
        m_discarded.push_back(std::move(job.data));
        return;
    }
    m_lastError = outcome.error;
    const auto newer = std::find_if(m_queue.begin(), m_queue.end(), [&](const Job& queued) {
        return sameTarget(queued.folder, queued.suffix, job.folder, job.suffix);
    });
    if (newer != m_queue.end()) {
        // A newer snapshot arrived while this one was written; it carries
        // this one's changes too and is tried at once.
        newer->firstSeq = std::min(newer->firstSeq, job.firstSeq);
        newer->changes += job.changes;
        m_discarded.push_back(std::move(job.data));
        return;
    }
    ++m_failures;
    m_queue.push_front(std::move(job));
}

void Saver::run()
{
#ifdef __linux__
    // Saving yields to the window: on a busy machine a frame comes before a write.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#elif defined(Q_OS_WIN)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#endif
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_discarded.empty()) {
            std::vector<StorageData> garbage;
            garbage.swap(m_discarded);
            lock.unlock();
            garbage.clear();
            lock.lock();
            continue;
        }
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty() || !m_discarded.empty(); });
        if (!m_discarded.empty())
            continue;
        if (m_queue.empty())
            return; // stopping, and everything is written
        if (m_failures > 0 && !m_retryNow && !m_stopping) {
            const size_t step = std::min<size_t>(size_t(m_failures - 1), kRetryPausesMs.size() - 1);
            const auto pause = std::chrono::milliseconds(kRetryPausesMs[step]);
            m_wake.wait_for(lock, pause, [this] { return m_stopping || m_retryNow || m_queue.empty(); });
            if (m_queue.empty())
                continue;
        }
        m_retryNow = false;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_running = Job{job.firstSeq, job.seq, job.changes, job.folder, job.suffix, job.data, job.retry, {}};
        const auto beforeWrite = m_beforeWrite;
        const auto guard = m_guard;
        lock.unlock();

        CommitOutcome outcome;
        if (guard)
            outcome.error = guard(job.folder, job.suffix);
        else if (!job.folder.isEmpty() && !QDir::isRelativePath(job.folder))
            outcome.error = m_fs.createFolder(job.folder);
        if (!outcome.error && beforeWrite)
            outcome.error = beforeWrite(job.folder, job.suffix);
        if (!outcome.error)
            outcome = writeDataSet(m_fs, m_ledger, job.folder, job.suffix, job.data);
        if (outcome.error)
            qWarning().noquote() << QStringLiteral("AURELO save error: ") + *outcome.error;

        lock.lock();
        job.changes = m_running->changes; // none left when discarded meanwhile
        m_running.reset();
        const bool background = job.retry;
        if (m_stopping && outcome.error && job.retry)
            qWarning().noquote() << QStringLiteral("AURELO save error: quitting without the last changes");
        finish(job, outcome);
        if (background)
            report(outcome);
        m_written.notify_all();
    }
}

} // namespace aurelo
