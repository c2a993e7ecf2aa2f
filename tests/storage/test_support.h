// Helpers shared by the storage tests: an application object for queued
// calls, captured log lines and a data set with awkward texts.
#pragma once

#include "models.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

namespace aurelo::test {

// Creates the one QCoreApplication of the test program on first use.
void ensureApp();

// Processes events until `done` holds or `timeoutMs` passes.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Collects every log line while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] QStringList lines() const;
    [[nodiscard]] bool contains(const QString& start) const;
};

// While it lives, file permissions bind this thread (and threads it starts)
// even when the tests run as the superuser, which may otherwise write
// anywhere. `active()` is false where that cannot be arranged (Windows).
class PermissionsBind {
public:
    PermissionsBind();
    ~PermissionsBind();
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;
    [[nodiscard]] bool active() const { return m_active; }

private:
    bool m_active = false;
    bool m_dropped = false;
    quint32 m_effective[2] = {0, 0};
};

// The permission bits of a file or folder (0644, 0700, …), a link not followed; -1 when there is none.
int modeOf(const QString& path);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& contents);

// Every kind of record, with texts that need quoting, blanks, line feeds and non-ASCII.
StorageData awkwardData();

} // namespace aurelo::test
