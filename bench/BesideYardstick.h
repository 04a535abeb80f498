#pragma once
// Times what a user waits for beside a yardstick, one of each per iteration, so both see the
// same machine load and the same caches, and reports medians: "<name>_us" and "yardstick_us"
// (the medians in microseconds) and "x_yardstick" (the first over the second). The main time
// column is the action's own (manual time). Nothing else about the action is assumed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

template <typename Action, typename Yardstick>
void TimeBeside(benchmark::State& state, const std::string& name, Action&& action,
                Yardstick&& yardstick) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> actions, yardsticks;
    for (auto _ : state) {
        const auto start = Clock::now();
        yardstick();
        benchmark::ClobberMemory();
        const auto between = Clock::now();
        action();
        benchmark::ClobberMemory();
        const auto end = Clock::now();
        const double took = std::chrono::duration<double>(end - between).count();
        yardsticks.push_back(std::chrono::duration<double>(between - start).count());
        actions.push_back(took);
        state.SetIterationTime(took);
    }
    const double acted = Median(actions);
    const double measured = Median(yardsticks);
    state.counters[name + "_us"] = acted * 1e6;
    state.counters["yardstick_us"] = measured * 1e6;
    state.counters["x_yardstick"] = measured > 0 ? acted / measured : 0;
}

// memset of `bytes` bytes at `data`, a new byte each time so no call can be skipped.
class Memset {
  public:
    Memset(void* data, std::size_t bytes) : data_(data), bytes_(bytes) {}
    void operator()() {
        std::memset(data_, ++shade_, bytes_);
        benchmark::DoNotOptimize(data_);
    }

  private:
    void* data_;
    std::size_t bytes_;
    unsigned char shade_ = 0;
};

}  // namespace bench
