// Drives the real views offscreen on generated data sets and prints one table
// per size and row order: how long each action takes until the next frame is
// on screen (first visits of the pages, edits, month switches, the chart's
// "All" range), the longest stall of the UI thread during a burst of edits,
// and peak and steady memory against the size of the data on disk; then the
// same data with its expense file sorted by amount, as a spreadsheet leaves
// it, beside the month-ordered one.
//   ui_bench [ENTRIES...] [--repeat N] [--only TEXT] [--month-order-only]
//   (default 10000 100000 1000000, N = 5)
// Each size and order runs in a fresh process (the program starts itself
// again), so memory and start-up belong to that run alone.
#include "app_constants.h"
#include "app_state.h"
#include "csv_storage.h"
#include "data_generator.h"
#include "line_chart_model.h"
#include "preferences.h"
#include "session.h"
#include "view_harness.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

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

// What the process holds now (its resident set), not its peak.
double residentMegabytes()
{
    QFile statm(u"/proc/self/statm"_qs);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1
               ? double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
               : 0;
}

// What the program's allocations hold now, without the allocator's free room.
double heapInUseMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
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

// `sorted`: the expense file sorted by amount, largest first, so every month's rows are spread over the file.
int generate(qsizetype entries, const QString& folder, bool sorted)
{
    useFixtureClock();
    QTemporaryDir preferences;
    CsvStorage storage(std::make_unique<SettingsPreferences>(preferences.filePath(u"p.ini"_qs)));
    if (storage.setFolder(folder))
        return 1;
    StorageData data = bench::generateDataSet(entries, 20240412, QDate(2026, 12, 1));
    if (sorted) {
        QList<ExpenseItem> rows = data.expItems.toList();
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ExpenseItem& a, const ExpenseItem& b) { return a.amount > b.amount; });
        data.expItems = EntryList<ExpenseItem>(rows);
    }
    return storage.saveAndWait(data) ? 1 : 0;
}

// The chart models of the visible page.
QList<LineChartModel*> shownChartModels(QQuickWindow* window)
{
    QList<LineChartModel*> shown;
    for (LineChartModel* model : window->contentItem()->findChildren<LineChartModel*>()) {
        const auto* item = qobject_cast<QQuickItem*>(model->parent());
        if (item && item->isVisible())
            shown.append(model);
    }
    return shown;
}

void setChartRange(QQuickWindow* window, ChartRange range)
{
    for (LineChartModel* model : shownChartModels(window))
        model->setRange(range);
}

int runOne(qsizetype entries, int repeat, const QString& only, bool sorted)
{
    useFixtureClock();
    QTemporaryDir data;
    // Generated in a child process, so that the generator's memory is not this process's peak.
    QStringList generateArgs{u"--generate"_qs, QString::number(entries), data.path()};
    if (sorted)
        generateArgs.append(u"--sorted"_qs);
    if (QProcess::execute(QCoreApplication::applicationFilePath(), generateArgs) != 0)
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
    const double peakAtFirstFrameMb = peakMegabytes();
    harness.resize(1280, 800);
    AppState& state = harness.session().state();
    calm(harness);

    struct Row {
        QString name;
        QList<double> ms;
    };
    QList<Row> rows;

    // The pages other than the first are built in the background once it is
    // on screen; a first visit a moment after start finds its page built.
    QElapsedTimer backgroundTimer;
    backgroundTimer.start();
    const auto allBuilt = [window] {
        qsizetype built = 0;
        QList<QQuickItem*> items{window->contentItem()};
        while (!items.isEmpty()) {
            const QQuickItem* item = items.takeLast();
            if (item->objectName().startsWith(u"page_"_qs))
                built += item->property("built").toBool() ? 1 : 0;
            else
                items.append(item->childItems());
        }
        return built == kPages.size();
    };
    while (!allBuilt() && backgroundTimer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double backgroundMs = double(backgroundTimer.nsecsElapsed()) / 1e6;
    calm(harness);
    const double peakWhenBuiltMb = peakMegabytes();

    // Every page once, so page switches below compare kept pages.
    for (const QString& page : kPages.mid(1)) {
        const double ms = toNextFrame(window, [&] { state.setPage(page); });
        if ((u"first visit "_qs + page).contains(only))
            rows.append({u"first visit dashboard -> "_qs + page, {ms}});
        calm(harness);
        state.setPage(u"dashboard"_qs);
        calm(harness);
    }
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

    // The trend charts' longest range, every month since the first entry.
    state.setPage(u"dashboard"_qs);
    calm(harness);
    if (QString(u"chart range All, dashboard shown"_qs).contains(only)) {
        Row row{u"chart range All, dashboard shown"_qs, {}};
        for (int i = 0; i < repeat; ++i) {
            setChartRange(window, ChartRange::y1);
            calm(harness);
            row.ms.append(toNextFrame(window, [&] { setChartRange(window, ChartRange::all); }));
            calm(harness);
        }
        rows.append(row);
    }
    setChartRange(window, ChartRange::all);
    calm(harness);
    {
        qint64 id = 9'050'000'000'000;
        measure(u"add, dashboard shown, All range"_qs, [&] { state.addExpItem(anExpense(++id)); });
        int month = 0;
        measure(u"month switch, dashboard shown, All range"_qs, [&] { state.setMonthIdx(++month % 12); });
        state.setMonthIdx(0);
    }
    setChartRange(window, ChartRange::y1);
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

    const double peakAfterBurstMb = peakMegabytes();

    // What stays held after 100 more edits, the history full of steps.
    for (int i = 0; i < 100; ++i) {
        ExpenseItem item = anExpense(9'200'000'000'000 + i);
        item.monthYear = kMonths()[i % kMonths().size()];
        state.addExpItem(item);
        QCoreApplication::processEvents();
    }
    calm(harness);
    const double steadyMb = residentMegabytes();
    const double heapMb = heapInUseMegabytes();

    std::printf("## %lld entries (%.1f MB on disk), %s\n\n", static_cast<long long>(entries), diskMb,
                sorted ? "expense file sorted by amount" : "files in month order");
    std::printf("| action | median ms | min ms | max ms |\n|---|---|---|---|\n");
    std::printf("| start to first frame | %.1f | | |\n", startMs);
    std::printf("| first frame to every page built in the background | %.1f | | |\n", backgroundMs);
    for (const Row& row : rows) {
        std::printf("| %s | %.1f | %.1f | %.1f |\n", qPrintable(row.name), median(row.ms),
                    *std::min_element(row.ms.cbegin(), row.ms.cend()),
                    *std::max_element(row.ms.cbegin(), row.ms.cend()));
    }
    std::printf("| burst of 50 adds: median add (store and views) | %.1f | | |\n", median(editMs));
    std::printf("| burst of 50 adds: longest UI-thread stall outside the adds (window hidden; of it "
                "working: %.1f ms) | %.1f | | |\n",
                longestGapCpuMs, longestGapMs);
    std::printf("| peak memory | %.0f MB (%.1fx the data on disk) | | |\n", peakMegabytes(),
                peakMegabytes() / std::max(diskMb, 0.001));
    std::printf("| peak memory by the first frame | %.0f MB | | |\n", peakAtFirstFrameMb);
    std::printf("| peak memory once every page is built | %.0f MB | | |\n", peakWhenBuiltMb);
    std::printf("| peak memory after the burst of 50 adds and their saves | %.0f MB | | |\n",
                peakAfterBurstMb);
    std::printf("| steady memory after 100 more edits | %.0f MB (%.1fx the data on disk) | | |\n", steadyMb,
                steadyMb / std::max(diskMb, 0.001));
    std::printf("| of it allocated on the heap | %.0f MB | | |\n\n", heapMb);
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
    const bool sorted = args.removeAll(u"--sorted"_qs) > 0;
    const bool monthOrderOnly = args.removeAll(u"--month-order-only"_qs) > 0;
    if (const qsizetype at = args.indexOf(u"--generate"_qs); at >= 0 && at + 2 < args.size())
        return generate(args[at + 1].toLongLong(), args[at + 2], sorted);
    if (const qsizetype at = args.indexOf(u"--one"_qs); at >= 0 && at + 1 < args.size())
        return runOne(args[at + 1].toLongLong(), repeat, only, sorted);

    if (args.isEmpty())
        args = {u"10000"_qs, u"100000"_qs, u"1000000"_qs};
    int failures = 0;
    for (const QString& size : args) {
        // The median of each row of a table, by action.
        QList<std::pair<QString, QString>> medians[2];
        for (const bool sortedRun : {false, true}) {
            if (sortedRun && monthOrderOnly)
                break;
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QStringList childArgs{u"--one"_qs,  size, u"--repeat"_qs, QString::number(repeat),
                                  u"--only"_qs, only};
            if (sortedRun)
                childArgs.append(u"--sorted"_qs);
            child.start(QCoreApplication::applicationFilePath(), childArgs);
            child.waitForFinished(-1);
            const QByteArray out = child.readAllStandardOutput();
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
            failures += child.exitCode() != 0 ? 1 : 0;
            for (const QByteArray& line : out.split('\n')) {
                const QList<QByteArray> cells = line.split('|');
                if (cells.size() > 3 && !cells[2].trimmed().isEmpty() && cells[1].trimmed() != "action" &&
                    !cells[1].startsWith("---"))
                    medians[sortedRun ? 1 : 0].append(
                        {QString::fromUtf8(cells[1].trimmed()), QString::fromUtf8(cells[2].trimmed())});
            }
        }
        if (monthOrderOnly)
            continue;
        std::printf("## %s entries: sorted expense file against month order\n\n", qPrintable(size));
        std::printf("| action | month order | sorted | sorted / month order |\n|---|---|---|---|\n");
        for (const auto& [name, value] : medians[0]) {
            const auto other = std::find_if(medians[1].cbegin(), medians[1].cend(),
                                            [&](const auto& row) { return row.first == name; });
            if (other == medians[1].cend())
                continue;
            const double a = value.section(u' ', 0, 0).toDouble();
            const double b = other->second.section(u' ', 0, 0).toDouble();
            std::printf("| %s | %s | %s | %.2f |\n", qPrintable(name), qPrintable(value),
                        qPrintable(other->second), a > 0 ? b / a : 0.0);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
