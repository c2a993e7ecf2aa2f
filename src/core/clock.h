// The injectable current time and the source of record ids.
#pragma once

#include <QDateTime>

#include <functional>

namespace aurelo::clock {

// The current local date and time; tests may replace it.
QDateTime now();
void setNowForTesting(std::function<QDateTime()> source);
void resetForTesting();

// The current time in milliseconds since the epoch, but never an id already
// handed out in this run: two records made in one millisecond get consecutive ids.
qint64 nextId();
// Reserves `count` consecutive ids and returns the first of them.
qint64 reserveIds(qint64 count);

} // namespace aurelo::clock
