#include "clock.h"

#include <algorithm>
#include <atomic>

namespace aurelo::clock {
namespace {

std::function<QDateTime()>& source()
{
    static std::function<QDateTime()> current;
    return current;
}

std::atomic<qint64> lastId{0};

} // namespace

QDateTime now()
{
    const auto& custom = source();
    return custom ? custom() : QDateTime::currentDateTime();
}

void setNowForTesting(std::function<QDateTime()> newSource)
{
    source() = std::move(newSource);
}

void resetForTesting()
{
    source() = {};
    lastId = 0;
}

qint64 reserveIds(qint64 count)
{
    const qint64 wanted = now().toMSecsSinceEpoch();
    qint64 previous = lastId.load();
    qint64 base = 0;
    do {
        base = std::max(wanted, previous + 1);
    } while (!lastId.compare_exchange_weak(previous, base + std::max<qint64>(count, 1) - 1));
    return base;
}

qint64 nextId()
{
    return reserveIds(1);
}

} // namespace aurelo::clock
