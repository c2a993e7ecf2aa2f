// Search across every month on generated data of 100 000 and 1 000 000
// entries: one keystroke (the query read, every record matched, the first
// results listed), building the index, and bringing it up to date after an edit.
#include "data_generator.h"
#include "search_index.h"
#include "search_page.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <map>
#include <memory>

namespace {

using aurelo::SearchIndex;
using aurelo::StorageData;

// Resident memory in bytes, from /proc (zero where there is none).
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

struct Fixture {
    StorageData data;
    SearchIndex index;
    qint64 indexBytes = 0;

    explicit Fixture(qsizetype entries) : data(aurelo::bench::generateDataSet(entries))
    {
        const qint64 before = residentBytes();
        index.update(data.nwItems, data.incItems, data.expItems);
        indexBytes = residentBytes() - before;
    }

    static Fixture& forSize(qsizetype entries)
    {
        static std::map<qsizetype, std::unique_ptr<Fixture>> fixtures;
        auto& fixture = fixtures[entries];
        if (!fixture)
            fixture = std::make_unique<Fixture>(entries);
        return *fixture;
    }

    [[nodiscard]] aurelo::SearchRecords records() const
    {
        return {data.goals, data.accounts, data.transferRules, data.efEntries};
    }
};

// The queries typed, one keystroke each: a word being typed, an accented word,
// an amount, a year with a word, a bound with a category, a month.
const char* const kQueries[] = {"caf", "cafe coffee", "1200", "2024 groceries", ">5000 rent", "2019-07"};

void BM_SearchKeystroke(benchmark::State& state)
{
    Fixture& fixture = Fixture::forSize(state.range(0));
    const QString typed = QString::fromUtf8(kQueries[state.range(1)]);
    const aurelo::SearchRecords records = fixture.records();
    qsizetype count = 0;
    for (auto _ : state) {
        const aurelo::SearchResults results =
            fixture.index.search(aurelo::parseSearchQuery(typed), records, aurelo::SearchPage::kListLimit);
        count = results.count;
        benchmark::DoNotOptimize(results);
    }
    state.SetLabel(typed.toStdString());
    state.counters["matches"] = double(count);
    state.counters["texts"] = double(fixture.index.textCount());
    state.counters["index_MB"] = double(fixture.indexBytes) / (1024.0 * 1024.0);
}

void BM_SearchIndexBuild(benchmark::State& state)
{
    Fixture& fixture = Fixture::forSize(state.range(0));
    for (auto _ : state) {
        SearchIndex index;
        index.update(fixture.data.nwItems, fixture.data.incItems, fixture.data.expItems);
        benchmark::DoNotOptimize(index);
    }
}

// One expense edited, as a change in the store does it, then the index brought up to date.
void BM_SearchIndexAfterEdit(benchmark::State& state)
{
    Fixture& fixture = Fixture::forSize(state.range(0));
    StorageData data = fixture.data;
    SearchIndex index;
    index.update(data.nwItems, data.incItems, data.expItems);
    aurelo::ExpenseItem edited = data.expItems.first();
    int serial = 0;
    for (auto _ : state) {
        edited.description = QStringLiteral("edited %1").arg(++serial);
        data.expItems.replaceById(edited);
        index.update(data.nwItems, data.incItems, data.expItems);
    }
}

void keystrokeArgs(benchmark::internal::Benchmark* b)
{
    for (const qsizetype size : {100000, 1000000}) {
        for (int q = 0; q < int(std::size(kQueries)); ++q)
            b->Args({size, q});
    }
}

BENCHMARK(BM_SearchKeystroke)->Apply(keystrokeArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchIndexBuild)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchIndexAfterEdit)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
