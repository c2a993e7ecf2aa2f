// Load and save of whole data sets of 10 000, 100 000 and 1 000 000 entries
// through CsvStorage, on files in a temporary folder.
#include "csv_storage.h"
#include "data_generator.h"
#include "preferences.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

using aurelo::CsvStorage;
using aurelo::SettingsPreferences;
using aurelo::StorageData;

// One generated data set on disk and a storage pointed at it; made once per size.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<CsvStorage> storage;
    StorageData data;
    qint64 fileBytes = 0;

    explicit Fixture(qsizetype entries)
        : storage(std::make_unique<CsvStorage>(
              std::make_unique<SettingsPreferences>(dir.path() + QStringLiteral("/p.ini"))))
    {
        data = aurelo::bench::generateDataSet(entries);
        (void)storage->setFolder(dir.path() + QStringLiteral("/data"));
        (void)storage->saveAndWait(data);
        QDirIterator files(dir.path() + QStringLiteral("/data"), QDir::Files);
        while (files.hasNext()) {
            files.next();
            fileBytes += files.fileInfo().size();
        }
    }

    static Fixture& forSize(qsizetype entries)
    {
        static std::map<qsizetype, std::unique_ptr<Fixture>> fixtures;
        auto& fixture = fixtures[entries];
        if (!fixture)
            fixture = std::make_unique<Fixture>(entries);
        return *fixture;
    }
};

void BM_Load(benchmark::State& state)
{
    Fixture& fixture = Fixture::forSize(state.range(0));
    for (auto _ : state) {
        StorageData data = fixture.storage->load().data;
        benchmark::DoNotOptimize(data);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * fixture.fileBytes);
}

void BM_Save(benchmark::State& state)
{
    Fixture& fixture = Fixture::forSize(state.range(0));
    for (auto _ : state) {
        if (const auto error = fixture.storage->saveAndWait(fixture.data))
            state.SkipWithError(qPrintable(*error));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * fixture.fileBytes);
}

BENCHMARK(BM_Load)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Save)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
