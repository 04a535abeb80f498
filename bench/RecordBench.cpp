// Loading and writing a long draw record, to watch that both stay linear in the record's
// length. The yardstick is one pass over the same text counting its lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "history/DrawRecord.h"

namespace {

// A record of `draws` draws, each with the same six numbers.
history::DrawRecord LongRecord(int draws) {
    history::DrawRecord record;
    record.draws.assign(static_cast<std::size_t>(draws), history::Draw{1, 2, 3, 4, 5, 6});
    return record;
}

void BM_CountLinesYardstick(benchmark::State& state) {
    const std::string text =
        history::FormatDrawRecord(LongRecord(static_cast<int>(state.range(0))), "");
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::count(text.begin(), text.end(), '\n'));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ParseDrawRecord(benchmark::State& state) {
    const std::string text =
        history::FormatDrawRecord(LongRecord(static_cast<int>(state.range(0))), "");
    for (auto _ : state) {
        benchmark::DoNotOptimize(history::ParseDrawRecord(text));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FormatDrawRecord(benchmark::State& state) {
    const history::DrawRecord record = LongRecord(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(history::FormatDrawRecord(record, ""));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Items per second should stay the same from 625 to 300,000 draws.
BENCHMARK(BM_CountLinesYardstick)->Arg(625)->Arg(300'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDrawRecord)->Arg(625)->Arg(300'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatDrawRecord)->Arg(625)->Arg(300'000)->Unit(benchmark::kMillisecond);
