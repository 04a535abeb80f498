// The gap count of the skipping-habit table alone, over the whole archive of the built-in
// record and of generated valid records of 10,000 and 100,000 draws, to watch it grow in step
// with the draws held. The screens' whole repaints a user waits for, these screens' on a
// record of 10,000 draws included, are in RepaintBench.cpp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "figures/SkipFigures.h"
#include "history/DrawRecord.h"
#include "shell/SharedState.h"

namespace {

constexpr int kGeneratedDraws = 10000;
constexpr int kBuiltInArg = 0;  // benchmark argument: 0 the built-in record, else its draws

std::vector<history::Draw> BuiltInDraws() {
    return history::ParseDrawRecord(history::BuiltInRecordText())->draws;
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
    shell::State().TestedNumber = 1;
}

// The whole archive is the all-draws window.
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
