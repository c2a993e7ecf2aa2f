#include "saver.h"

#include "data_files.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>

#include <chrono>
#include <future>
#include <limits>
#include <map>
#include <string_view>

namespace aurelo {
namespace {

// A suffix is a part of a file name; one that could reach outside the folder is refused.
bool isSafeSuffix(const QString& suffix)
{
    return !suffix.contains(u'/') && !suffix.contains(u'\\') && !suffix.contains(QLatin1String(".."));
}

bool sameTarget(const QString& folderA, const QString& suffixA, const QString& folderB,
                const QString& suffixB)
{
    return suffixA == suffixB && QDir::cleanPath(folderA) == QDir::cleanPath(folderB);
}

} // namespace

StorageError writeFileAtomically(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    // A short write (a full disk, a size limit) sets no error of its own, and
    // commit would then happily put the truncated file in place.
    const qint64 written = file.write(contents);
    if (written != contents.size() || !file.flush()) {
        const QString reason =
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(contents.size());
        file.cancelWriting();
        return QStringLiteral("cannot write %1: %2").arg(path, reason);
    }
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

StorageError writeDataSet(const QString& folder, const QString& suffix, const StorageData& data,
                          const FileWriter& writeFile)
{
    if (folder.isEmpty())
        return QStringLiteral("no data folder is chosen");
    if (!isSafeSuffix(suffix))
        return QStringLiteral("the file suffix \"%1\" is not a plain name").arg(suffix);
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(folder);
    const auto write = [&](const char* baseName) {
        return writeFile(dataFilePath(folder, baseName, suffix), encodeDataFile(data, baseName));
    };
    // The two largest files after the net worth file are encoded and written
    // alongside the others; the first error is still the first in file order.
    std::map<std::string_view, std::future<StorageError>> alongside;
    for (const char* baseName : {"income", "expense"})
        alongside.emplace(baseName, std::async(std::launch::async, write, baseName));
    StorageError firstError;
    for (const char* baseName : kDataFileBaseNames) {
        const auto found = alongside.find(baseName);
        StorageError error = found != alongside.end() ? found->second.get() : write(baseName);
        if (error && !firstError)
            firstError = std::move(error);
    }
    return firstError;
}

Saver::Saver(QObject* parent, FileWriter writeFile) : QObject(parent), m_writeFile(std::move(writeFile))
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
    job.reportFailure = true;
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
        for (Job& queued : m_queue) {
            if (!sameTarget(queued.folder, queued.suffix, job.folder, job.suffix))
                continue;
            // The newer snapshot takes the older one's place, so whoever waits
            // for the older one (flush, saveAndWait) waits for the newer data.
            queued.data = std::move(job.data);
            queued.reportFailure = queued.reportFailure || job.reportFailure;
            queued.waiters.insert(queued.waiters.end(), job.waiters.begin(), job.waiters.end());
            ++m_lastSeq;
            return;
        }
        job.seq = ++m_lastSeq;
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

bool Saver::writtenUpTo(quint64 seq) const
{
    if (m_runningSeq != 0 && m_runningSeq <= seq)
        return false;
    return m_queue.empty() || m_queue.front().seq > seq;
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

qsizetype Saver::queuedJobs() const
{
    std::lock_guard lock(m_mutex);
    return qsizetype(m_queue.size());
}

void Saver::setFailureHandler(std::function<void(const QString&)> handler)
{
    m_failureHandler = std::move(handler);
}

void Saver::reportFailure(const QString& error)
{
    QMetaObject::invokeMethod(
        this,
        [this, error] {
            if (m_failureHandler)
                m_failureHandler(error);
        },
        Qt::QueuedConnection);
}

void Saver::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty())
            return; // stopping, and everything is written
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_runningSeq = job.seq;
        lock.unlock();

        const StorageError error = writeDataSet(job.folder, job.suffix, job.data, m_writeFile);
        if (error) {
            qWarning().noquote() << QStringLiteral("AURELO save error: ") + *error;
            if (job.reportFailure)
                reportFailure(*error);
        }
        // Free the snapshot before taking the lock; it may be the last copy.
        job.data = StorageData();

        lock.lock();
        m_runningSeq = 0;
        for (const auto& waiter : job.waiters) {
            waiter->done = true;
            waiter->error = error;
        }
        m_written.notify_all();
    }
}

} // namespace aurelo
