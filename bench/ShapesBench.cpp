// The exact arithmetic of the combination shapes beside its yardstick, one visit of all
// 10,737,573 combinations that sums each one's numbers (the plainest way to count the sums),
// timed in the same iterations: every shape's exact counts (ExactShares: arithmetic, no
// visit), and the combinations a filter of three shapes keeps (FilterShare: a pruned visit).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "bench/BesideYardstick.h"
#include "figures/CombinationShapes.h"
#include "figures/ShapeFilter.h"

namespace {

// The yardstick: every combination visited once, its sum counted.
class SumOfEveryCombination {
  public:
    void operator()() {
        sums_.fill(0);
        for (int a = 1; a <= 42; ++a)
            for (int b = a + 1; b <= 43; ++b)
                for (int c = b + 1; c <= 44; ++c)
                    for (int d = c + 1; d <= 45; ++d)
                        for (int e = d + 1; e <= 46; ++e)
                            for (int f = e + 1; f <= 47; ++f)
                                ++sums_[static_cast<std::size_t>(a + b + c + d + e + f)];
        benchmark::DoNotOptimize(sums_.data());
    }

  private:
    std::array<std::int64_t, 268> sums_{};
};

void BM_ExactShares(benchmark::State& state) {
    bench::TimeBeside(
        state, "shares", [] { benchmark::DoNotOptimize(figures::ComputeExactShapeCounts()); },
        SumOfEveryCombination());
}
BENCHMARK(BM_ExactShares)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FilterShare(benchmark::State& state) {
    const figures::ShapeFilter filter =
        figures::ParseShapeFilter("sum 120-170, odd 2-4, consecutive 0").value();
    bench::TimeBeside(
        state, "filter", [&] { benchmark::DoNotOptimize(figures::KeptCombinations(filter)); },
        SumOfEveryCombination());
}
BENCHMARK(BM_FilterShare)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
