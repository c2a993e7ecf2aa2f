// Command-line companion of the benchmarks: writes a generated data set, or
// times one load or save of a folder and reports the process's peak memory.
//   storage_tool generate ENTRIES FOLDER
//   storage_tool load FOLDER [REPEAT]
//   storage_tool save FOLDER OUT_FOLDER [REPEAT]
//   storage_tool history ENTRIES
// `history` reports what the record history (the hashes a window keeps of
// every record for merging a conflict copy) holds on the heap for a
// generated data set, once noted as read and once more as written.
#include "csv_storage.h"
#include "data_generator.h"
#include "preferences.h"
#include "record_history.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

using aurelo::CsvStorage;
using aurelo::SettingsPreferences;
using aurelo::StorageData;

// CPU time of the whole process (the saver's thread included), in seconds.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// What the program's allocations hold now, without the allocator's free room.
double heapInUseMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

qsizetype entryCount(const StorageData& data)
{
    return data.nwItems.size() + data.incItems.size() + data.expItems.size();
}

int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

// A storage bound to `folder`, with preferences kept out of the user's own.
struct Session {
    QTemporaryDir preferencesDir;
    CsvStorage storage{
        std::make_unique<SettingsPreferences>(preferencesDir.path() + QStringLiteral("/p.ini"))};
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return fail(QStringLiteral("usage: storage_tool generate ENTRIES FOLDER | load FOLDER [REPEAT] | "
                                   "save FOLDER OUT_FOLDER [REPEAT] | history ENTRIES"));
    const QString command = args[1];

    if (command == u"generate" && args.size() >= 4) {
        const StorageData data = aurelo::bench::generateDataSet(args[2].toLongLong());
        Session session;
        if (const auto error = session.storage.setFolder(args[3]))
            return fail(*error);
        if (const auto error = session.storage.saveAndWait(data))
            return fail(*error);
        std::printf("entries=%lld folder=%s\n", static_cast<long long>(entryCount(data)),
                    qPrintable(args[3]));
        return 0;
    }

    if (command == u"history") {
        const StorageData data = aurelo::bench::generateDataSet(args[2].toLongLong());
        const qsizetype records = entryCount(data) + data.goals.size() + data.efEntries.size() +
                                  data.accounts.size() + data.transferRules.size();
        const double before = heapInUseMegabytes();
        QElapsedTimer timer;
        timer.start();
        aurelo::RecordHistory history;
        history.note(data, aurelo::RecordHistory::Source::Read, QDateTime::currentDateTime());
        const double readSeconds = double(timer.nsecsElapsed()) / 1e9;
        const double afterRead = heapInUseMegabytes();
        timer.restart();
        history.note(data, aurelo::RecordHistory::Source::Written, QDateTime::currentDateTime());
        const double writtenSeconds = double(timer.nsecsElapsed()) / 1e9;
        const double afterWritten = heapInUseMegabytes();
        std::printf("records=%lld history_mb=%.1f bytes_per_record=%.1f after_second_note_mb=%.1f "
                    "note_seconds=%.3f second_note_seconds=%.3f\n",
                    static_cast<long long>(records), afterRead - before,
                    (afterRead - before) * 1024.0 * 1024.0 / double(std::max<qsizetype>(records, 1)),
                    afterWritten - before, readSeconds, writtenSeconds);
        return 0;
    }

    Session source;
    if (const auto error = source.storage.setFolder(args[2]))
        return fail(*error);

    if (command == u"load") {
        const int repeat = args.size() > 3 ? args[3].toInt() : 1;
        double best = std::numeric_limits<double>::max();
        double bestCpu = best;
        qsizetype entries = 0;
        for (int i = 0; i < repeat; ++i) {
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = cpuSeconds();
            const StorageData data = source.storage.load().data;
            bestCpu = std::min(bestCpu, cpuSeconds() - cpuStart);
            best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
            entries = entryCount(data);
        }
        std::printf("seconds=%.4f cpu=%.4f peak_mb=%.1f entries=%lld\n", best, bestCpu, peakMegabytes(),
                    static_cast<long long>(entries));
        return 0;
    }

    if (command == u"save" && args.size() >= 4) {
        const int repeat = args.size() > 4 ? args[4].toInt() : 1;
        const StorageData data = source.storage.load().data;
        Session target;
        if (const auto error = target.storage.setFolder(args[3]))
            return fail(*error);
        double best = std::numeric_limits<double>::max();
        double bestCpu = best;
        for (int i = 0; i < repeat; ++i) {
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = cpuSeconds();
            if (const auto error = target.storage.saveAndWait(data))
                return fail(*error);
            bestCpu = std::min(bestCpu, cpuSeconds() - cpuStart);
            best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
        }
        std::printf("seconds=%.4f cpu=%.4f peak_mb=%.1f entries=%lld\n", best, bestCpu, peakMegabytes(),
                    static_cast<long long>(entryCount(data)));
        return 0;
    }
    return fail(QStringLiteral("unknown command ") + command);
}
