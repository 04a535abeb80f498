// The analysis screens' full paints with the built-in record, each beside the yardstick
// measured in the same run: a plain fill of a screen-sized pixel array (std::fill over all its
// pixels). Every benchmark times its paint and the fill alternately and reports the ratio of
// their medians as "x_fill" (the paint's median over the fill's). The Frequency Chart is also
// measured at the last draw of a generated valid record of 10,000 draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "analyses/AnalysisScreens.h"
#include "entry/EnterNewData.h"
#include "history/DrawRecord.h"
#include "platform/Application.h"
#include "platform/Gdi.h"
#include "resources/RegisterResources.h"
#include "shell/SharedState.h"
#include "shell/StartUp.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClientWidth = 638;
constexpr int kClientHeight = 440;
constexpr platform::Rect kClient{0, 0, kClientWidth, kClientHeight};

history::DrawHistory BuiltInHistory() {
    const history::ParseResult parsed = history::ParseDrawRecord(history::BuiltInRecordText());
    return history::DrawHistory(parsed.record->draws);
}

// A valid record of `count` draws: six distinct numbers each, from a fixed seed.
history::DrawHistory GeneratedHistory(int count) {
    std::mt19937 random(20261222);
    std::vector<history::Draw> draws;
    std::vector<int> numbers(47);
    for (int i = 0; i < 47; ++i)
        numbers[i] = i + 1;
    for (int d = 0; d < count; ++d) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        history::Draw draw{};
        for (int i = 0; i < 6; ++i)
            draw[i] = static_cast<std::uint8_t>(numbers[i]);
        std::sort(draw.begin(), draw.end());
        draws.push_back(draw);
    }
    return history::DrawHistory(draws);
}

// The program started with `history`, the main window made; every later start replaces it.
void Start(history::DrawHistory history) {
    static bool registered = false;
    if (!registered) {
        resources::RegisterAll();
        analyses::RegisterScreens();
        entry::RegisterScreens();
        registered = true;
    }
    platform::Application::Instance().Reset();
    shell::StartUp(std::move(history));
    platform::Application::Instance().FlushPaints();
}

// Presses button `id` of the topmost open window that has one.
void Press(int id) {
    auto& app = platform::Application::Instance();
    const auto open = app.OpenWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (platform::Window* button = (*it)->FindButton(id)) {
            app.NotifyParent(button);
            app.FlushPaints();
            return;
        }
    }
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Times the open screen's full paint into a screen-sized surface, and the plain fill beside it.
void MeasurePaint(benchmark::State& state) {
    platform::Window* screen = platform::Application::Instance().ActiveWindow();
    platform::Surface surface(kClientWidth, kClientHeight);
    std::vector<platform::COLORREF> pixels(surface.Pixels().size());
    std::vector<double> paints, fills;
    platform::COLORREF shade = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            platform::DeviceContext dc(&surface, kClient);
            screen->Paint(&dc, false, kClient);
        }
        const auto painted = Clock::now();
        std::fill(pixels.begin(), pixels.end(), ++shade);
        benchmark::DoNotOptimize(pixels.data());
        const auto filled = Clock::now();
        const double paint = std::chrono::duration<double>(painted - start).count();
        paints.push_back(paint);
        fills.push_back(std::chrono::duration<double>(filled - painted).count());
        state.SetIterationTime(paint);
        benchmark::DoNotOptimize(surface.Pixels().data());
    }
    state.counters["fill_us"] = Median(fills) * 1e6;
    state.counters["x_fill"] = Median(paints) / Median(fills);
}

// Opens a first-level screen by its main-window button, with the built-in record.
void BM_Screen(benchmark::State& state, int button) {
    Start(BuiltInHistory());
    Press(button);
    MeasurePaint(state);
}

void BM_FrequencyChart(benchmark::State& state, int draws) {
    Start(draws == 0 ? BuiltInHistory() : GeneratedHistory(draws));
    Press(1004);  // its date selection starts at the last draw
    Press(1020);
    MeasurePaint(state);
}

// The yardstick alone, back to back (warm caches), to read the ratios against.
void BM_ScreenFillAlone(benchmark::State& state) {
    std::vector<platform::COLORREF> pixels(static_cast<std::size_t>(kClientWidth) * kClientHeight);
    platform::COLORREF shade = 0;
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), ++shade);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_ScreenFillAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Screen, FrequencyAnalyzer, 1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Screen, RegressionAnalyzer, 1001)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Screen, ConjunctionAnalyzer, 1002)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Screen, OverdueChart, 1003)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Screen, Patterns, 1005)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrequencyChart, BuiltIn, 0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrequencyChart, Generated10000, 10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
