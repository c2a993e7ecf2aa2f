// Drives the real views offscreen on generated data sets and prints one table:
// how long each action takes until the next frame is on screen, the longest
// stall of the UI thread during a burst of edits, and peak memory against the
// size of the data on disk.
//   ui_bench [ENTRIES...] [--repeat N] [--only TEXT]   (default 10000 100000 1000000, N = 5)
// Each size runs in a fresh process (the program starts itself again), so
// peak memory and start-up belong to that size alone.
#include "app_constants.h"
#include "app_state.h"
#include "csv_storage.h"
#include "data_generator.h"
#include "preferences.h"
#include "session.h"
#include "view_harness.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

Q_IMPORT_QML_PLUGIN(AureloPlugin)

using namespace aurelo;

namespace {

// The CPU time this thread has used: a stall that uses none was spent waiting.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// On the clock `perf record -k CLOCK_MONOTONIC` stamps samples with, for `perf report --time`.
double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

const QStringList kPages{u"dashboard"_qs, u"networth"_qs,  u"income"_qs,    u"expense"_qs, u"goals"_qs,
                         u"accounts"_qs,  u"transfers"_qs, u"emergency"_qs, u"settings"_qs};

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double folderMegabytes(const QString& path)
{
    qint64 bytes = 0;
    QDirIterator it(path, QDir::Files);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return double(bytes) / (1024.0 * 1024.0);
}

// Milliseconds from the start of `action` until the window has rendered the next frame.
double toNextFrame(QQuickWindow* window, const std::function<void()>& action)
{
    bool swapped = false;
    const auto connection =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
    QElapsedTimer timer;
    timer.start();
    action();
    window->update();
    while (!swapped && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(connection);
    return ms;
}

// Lets the window draw and the saver finish, so the next measurement starts calm.
void calm(ViewHarness& harness)
{
    harness.session().storage().flush(30000);
    harness.settle(150);
}

ExpenseItem anExpense(qint64 id)
{
    return {id, u"Essential"_qs, u"Groceries"_qs, u"Weekly shop"_qs, 1234.5, kMonths().first()};
}

int generate(qsizetype entries, const QString& folder)
{
    useFixtureClock();
    QTemporaryDir preferences;
    CsvStorage storage(std::make_unique<SettingsPreferences>(preferences.filePath(u"p.ini"_qs)));
    if (storage.setFolder(folder))
        return 1;
    return storage.saveAndWait(bench::generateDataSet(entries, 20240412, QDate(2026, 12, 1))) ? 1 : 0;
}

int runOne(qsizetype entries, int repeat, const QString& only)
{
    useFixtureClock();
    QTemporaryDir data;
    // Generated in a child process, so that the generator's memory is not this process's peak.
    if (QProcess::execute(QCoreApplication::applicationFilePath(),
                          {u"--generate"_qs, QString::number(entries), data.path()}) != 0)
        return 1;
    const double diskMb = folderMegabytes(data.path());

    QElapsedTimer startTimer;
    startTimer.start();
    ViewHarness harness({data.path()});
    QQuickWindow* window = harness.window();
    if (!window)
        return 1;
    // The first frame, drawn at once (the harness has shown the window already).
    window->grabWindow();
    const double startMs = double(startTimer.nsecsElapsed()) / 1e6;
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    calm(harness);

    // Every page once, so page switches below compare kept pages.
    for (const QString& page : kPages)
        toNextFrame(window, [&] { state.setPage(page); });
    calm(harness);

    struct Row {
        QString name;
        QList<double> ms;
    };
    QList<Row> rows;
    const auto measure = [&](const QString& name, const std::function<void()>& action) {
        if (!name.contains(only))
            return;
        if (!only.isEmpty())
            std::fprintf(stderr, "%s starts at %.6f\n", qPrintable(name), monotonicSeconds());
        Row row{name, {}};
        for (int i = 0; i < repeat; ++i) {
            row.ms.append(toNextFrame(window, action));
            calm(harness);
        }
        rows.append(row);
        if (!only.isEmpty())
            std::fprintf(stderr, "%s ends at %.6f\n", qPrintable(name), monotonicSeconds());
    };

    for (const QString& page : {u"dashboard"_qs, u"expense"_qs}) {
        state.setPage(page);
        calm(harness);
        qint64 id = 9'000'000'000'000;
        measure(u"add, "_qs + page + u" shown"_qs, [&] { state.addExpItem(anExpense(++id)); });
        measure(u"edit, "_qs + page + u" shown"_qs, [&] {
            ExpenseItem item = anExpense(id);
            item.amount += 1;
            state.updateExpItem(item);
        });
        measure(u"delete, "_qs + page + u" shown"_qs, [&] { state.deleteExpItem(id--); });
        int month = 0;
        measure(u"month switch, "_qs + page + u" shown"_qs, [&] { state.setMonthIdx(++month % 12); });
        state.setMonthIdx(0);
    }
    for (const QString& page : kPages.mid(1)) {
        state.setPage(u"dashboard"_qs);
        calm(harness);
        measure(u"page switch dashboard -> "_qs + page, [&] { state.setPage(page); });
        state.setPage(u"dashboard"_qs);
    }
    calm(harness);

    // The longest gap between ticks of a 1 ms timer while 50 edits are made
    // one per event-loop turn, with the saver writing in the background; the
    // window is hidden meanwhile, so that drawing frames (on this thread with
    // the offscreen platform) does not count as a stall.
    state.setPage(u"expense"_qs);
    calm(harness);
    window->hide();
    QElapsedTimer gapTimer;
    gapTimer.start();
    qint64 last = gapTimer.nsecsElapsed();
    qint64 lastCpu = threadCpuNs();
    double longestGapMs = 0;
    double longestGapCpuMs = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    const auto tick = [&] {
        const qint64 now = gapTimer.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        if (double(now - last) / 1e6 > longestGapMs) {
            longestGapMs = double(now - last) / 1e6;
            longestGapCpuMs = double(cpu - lastCpu) / 1e6;
        }
        last = now;
        lastCpu = cpu;
    };
    QObject::connect(&ticker, &QTimer::timeout, &ticker, tick);
    ticker.start();
    QList<double> editMs;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer edit;
        tick(); // the gap up to the edit counts; the edit itself does not
        edit.start();
        state.addExpItem(anExpense(9'100'000'000'000 + i));
        editMs.append(double(edit.nsecsElapsed()) / 1e6);
        last = gapTimer.nsecsElapsed();
        lastCpu = threadCpuNs();
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 20)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    harness.session().storage().flush(30000);
    ticker.stop();
    window->show();

    std::printf("## %lld entries (%.1f MB on disk)\n\n", static_cast<long long>(entries), diskMb);
    std::printf("| action | median ms | min ms | max ms |\n|---|---|---|---|\n");
    std::printf("| start to first frame | %.1f | | |\n", startMs);
    for (const Row& row : rows) {
        std::printf("| %s | %.1f | %.1f | %.1f |\n", qPrintable(row.name), median(row.ms),
                    *std::min_element(row.ms.cbegin(), row.ms.cend()),
                    *std::max_element(row.ms.cbegin(), row.ms.cend()));
    }
    std::printf("| burst of 50 adds: median add (store and views) | %.1f | | |\n", median(editMs));
    std::printf("| burst of 50 adds: longest UI-thread stall outside the adds (window hidden; of it "
                "working: %.1f ms) | %.1f | | |\n",
                longestGapCpuMs, longestGapMs);
    std::printf("| peak memory | %.0f MB (%.1fx the data on disk) | | |\n\n", peakMegabytes(),
                peakMegabytes() / std::max(diskMb, 0.001));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    QStringList args = app.arguments().mid(1);
    int repeat = 5;
    if (const qsizetype at = args.indexOf(u"--repeat"_qs); at >= 0 && at + 1 < args.size()) {
        repeat = std::max(1, args[at + 1].toInt());
        args.remove(at, 2);
    }
    QString only; // measure only the actions whose names hold this, for a profiler
    if (const qsizetype at = args.indexOf(u"--only"_qs); at >= 0 && at + 1 < args.size()) {
        only = args[at + 1];
        args.remove(at, 2);
    }
    if (const qsizetype at = args.indexOf(u"--generate"_qs); at >= 0 && at + 2 < args.size())
        return generate(args[at + 1].toLongLong(), args[at + 2]);
    if (const qsizetype at = args.indexOf(u"--one"_qs); at >= 0 && at + 1 < args.size())
        return runOne(args[at + 1].toLongLong(), repeat, only);

    if (args.isEmpty())
        args = {u"10000"_qs, u"100000"_qs, u"1000000"_qs};
    int failures = 0;
    for (const QString& size : args) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--one"_qs, size, u"--repeat"_qs, QString::number(repeat), u"--only"_qs, only});
        child.waitForFinished(-1);
        failures += child.exitCode() != 0 ? 1 : 0;
    }
    return failures == 0 ? 0 : 1;
}
