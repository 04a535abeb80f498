// The paints alone (no clear, no present) of the skipping-habit table (all-draws window), the
// trend graph (from a late start) and the random set, with the built-in record and with a
// generated valid record of 10,000 draws, to watch how they grow with the record. Each
// reports its median beside the median of memset of the same surface (`x_yardstick`); the
// whole repaints a user waits for are in RepaintBench.cpp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "analyses/RandomNumbersGenerator.h"
#include "analyses/SkippingHabitTable.h"
#include "analyses/TrendGraph.h"
#include "bench/BesideYardstick.h"
#include "figures/SkipFigures.h"
#include "history/DrawRecord.h"
#include "platform/Gdi.h"
#include "shell/SharedState.h"

namespace {

constexpr int kWidth = 638;  // the client area
constexpr int kHeight = 440;
constexpr int kGeneratedDraws = 10000;
constexpr int kBuiltInArg = 0;  // benchmark argument: 0 the built-in record, else its draws

std::vector<history::Draw> BuiltInDraws() {
    return history::ParseDrawRecord(history::BuiltInRecordText()).record->draws;
}

// A valid record: six distinct numbers 1..47 per draw, the same for every run.
std::vector<history::Draw> GeneratedDraws(int count) {
    std::mt19937 generator(9);
    std::vector<int> numbers(47);
    for (int n = 0; n < 47; ++n)
        numbers[static_cast<std::size_t>(n)] = n + 1;
    std::vector<history::Draw> draws;
    for (int d = 0; d < count; ++d) {
        std::shuffle(numbers.begin(), numbers.end(), generator);
        history::Draw draw{};
        std::copy_n(numbers.begin(), draw.size(), draw.begin());
        draws.push_back(draw);
    }
    return draws;
}

void UseRecord(int arg) {
    shell::ResetState(
        history::DrawHistory(arg == kBuiltInArg ? BuiltInDraws() : GeneratedDraws(arg)));
    shell::SharedState& s = shell::State();
    s.TestedNumber = 1;
    s.TimePeriod = 6;  // the all-draws window
    s.CursorLimit = s.History.TotalDraws;
    s.DrawCursor = s.CursorLimit - 600;  // a late start with a whole 600-draw line
    s.SelectedDateText = "Saturday January 12, 1991";
    s.RandomSet = {47, 38, 29, 18, 8, 1};
}

// Times each paint beside memset of the same surface's pixels, one of each per iteration,
// so that both see the same machine load; medians of both and their ratio.
template <typename Paint>
void MeasurePaint(benchmark::State& state, Paint paint) {
    UseRecord(static_cast<int>(state.range(0)));
    platform::Surface surface{kWidth, kHeight};
    bench::TimeBeside(
        state, "paint",
        [&] {
            platform::DeviceContext dc{&surface, {0, 0, kWidth, kHeight}};
            paint(&dc);
        },
        bench::Memset(surface.Row(0), std::size_t(kWidth) * kHeight * 4));
    state.counters["draws"] = shell::State().History.TotalDraws;
}

void BM_SkippingHabitTableAllDraws(benchmark::State& state) {
    MeasurePaint(state, [](platform::HDC dc) {
        analyses::SkippingHabitTable::DrawGrid(dc);
        analyses::SkippingHabitTable::DrawTable(dc);
    });
}
BENCHMARK(BM_SkippingHabitTableAllDraws)
    ->Arg(kBuiltInArg)
    ->Arg(kGeneratedDraws)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_TrendGraphLateStart(benchmark::State& state) {
    MeasurePaint(state, analyses::TrendGraph::DrawGraph);
}
BENCHMARK(BM_TrendGraphLateStart)
    ->Arg(kBuiltInArg)
    ->Arg(kGeneratedDraws)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_RandomNumbersGenerator(benchmark::State& state) {
    MeasurePaint(state, analyses::RandomNumbersGenerator::DrawSet);
}
BENCHMARK(BM_RandomNumbersGenerator)
    ->Arg(kBuiltInArg)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The gap count alone over the whole archive: it should grow in step with the draws held.
void BM_CountSkipsAllDraws(benchmark::State& state) {
    UseRecord(static_cast<int>(state.range(0)));
    const shell::SharedState& s = shell::State();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            figures::CountSkips(s.History.DrawArchive, s.TestedNumber, s.History.TotalDraws));
    }
    state.counters["draws"] = s.History.TotalDraws;
}
BENCHMARK(BM_CountSkipsAllDraws)
    ->Arg(kBuiltInArg)
    ->Arg(kGeneratedDraws)
    ->Arg(10 * kGeneratedDraws)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
