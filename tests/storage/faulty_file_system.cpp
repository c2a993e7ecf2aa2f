#include "faulty_file_system.h"

#include <QFile>

namespace aurelo::test {

void FaultyFileSystem::failAt(Step step, int nth, int times)
{
    std::lock_guard lock(m_mutex);
    m_failStep = step;
    m_calls = 0;
    m_failFrom = nth;
    m_failUntil = nth + times - 1;
}

void FaultyFileSystem::failReadsOf(const QString& part)
{
    std::lock_guard lock(m_mutex);
    m_failReads = part;
}

void FaultyFileSystem::heal()
{
    std::lock_guard lock(m_mutex);
    m_failFrom = 0;
    m_failReads.clear();
}

void FaultyFileSystem::setHook(std::function<void(Step, const QString&)> hook)
{
    std::lock_guard lock(m_mutex);
    m_hook = std::move(hook);
}

QList<QPair<QString, QByteArray>> FaultyFileSystem::writes() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

int FaultyFileSystem::failures() const
{
    std::lock_guard lock(m_mutex);
    return m_failures;
}

StorageError FaultyFileSystem::enter(Step step, const QString& path)
{
    std::function<void(Step, const QString&)> hook;
    {
        std::lock_guard lock(m_mutex);
        hook = m_hook;
    }
    if (hook)
        hook(step, path);
    std::lock_guard lock(m_mutex);
    bool fail = step == Step::Read && !m_failReads.isEmpty() && path.contains(m_failReads);
    if (m_failFrom > 0 && step == m_failStep) {
        ++m_calls;
        fail = fail || (m_calls >= m_failFrom && m_calls <= m_failUntil);
    }
    if (!fail)
        return std::nullopt;
    ++m_failures;
    return QStringLiteral("injected failure of step %1 on %2").arg(int(step)).arg(path);
}

StorageError FaultyFileSystem::createFolder(const QString& path)
{
    if (StorageError error = enter(Step::CreateFolder, path))
        return error;
    return FileSystem::createFolder(path);
}

StorageError FaultyFileSystem::open(const QString& path, WriteHandle& handle)
{
    if (StorageError error = enter(Step::Open, path))
        return error;
    return FileSystem::open(path, handle);
}

StorageError FaultyFileSystem::write(WriteHandle& handle, QByteArrayView bytes)
{
    if (StorageError error = enter(Step::Write, handle.path()))
        return error;
    {
        std::lock_guard lock(m_mutex);
        m_writes.append({handle.path(), bytes.toByteArray()});
    }
    return FileSystem::write(handle, bytes);
}

StorageError FaultyFileSystem::sync(WriteHandle& handle)
{
    if (StorageError error = enter(Step::Sync, handle.path()))
        return error;
    return FileSystem::sync(handle);
}

StorageError FaultyFileSystem::close(WriteHandle& handle)
{
    if (StorageError error = enter(Step::Close, handle.path()))
        return error;
    return FileSystem::close(handle);
}

StorageError FaultyFileSystem::rename(const QString& from, const QString& to)
{
    if (StorageError error = enter(Step::Rename, to))
        return error;
    return FileSystem::rename(from, to);
}

StorageError FaultyFileSystem::remove(const QString& path)
{
    if (StorageError error = enter(Step::Remove, path))
        return error;
    return FileSystem::remove(path);
}

StorageError FaultyFileSystem::syncFolder(const QString& path)
{
    if (StorageError error = enter(Step::SyncFolder, path))
        return error;
    return FileSystem::syncFolder(path);
}

StorageError FaultyFileSystem::read(const QString& path, QByteArray& bytes)
{
    if (StorageError error = enter(Step::Read, path))
        return error;
    return FileSystem::read(path, bytes);
}

} // namespace aurelo::test
