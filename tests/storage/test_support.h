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

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& contents);

// Every kind of record, with texts that need quoting, blanks, line feeds and non-ASCII.
StorageData awkwardData();

} // namespace aurelo::test
