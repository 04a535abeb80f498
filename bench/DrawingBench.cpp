// Paint-like workloads on a 638 x 440 client surface, to watch the speed of the drawing
// helpers and the GDI operations under them. Each benchmark also times a plain std::fill of
// the surface's pixel array in the same run and reports the ratio of the two medians as
// `x_fill` (a screen's paint may take at most 5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/Gdi.h"
#include "shell/DrawingHelpers.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 638;
constexpr int kHeight = 440;
constexpr int kBars = 47;
constexpr int kTexts = 100;
constexpr int kMapRows = 208;
constexpr int kMapColumns = 6;
constexpr int kTrendSteps = 600;
constexpr COLORREF kRed = RGB(0xFF, 0, 0);
constexpr COLORREF kGreen = RGB(0, 0x7F, 0);
constexpr COLORREF kPurple = RGB(0x7F, 0, 0x7F);
constexpr COLORREF kMagenta = RGB(0xFF, 0, 0xFF);
constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0);
constexpr COLORREF kBlue = RGB(0, 0, 0xFF);
constexpr COLORREF kGrey = RGB(0xC0, 0xC0, 0xC0);

double Nanoseconds(Clock::duration d) {
    return std::chrono::duration<double, std::nano>(d).count();
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Runs `paint` once per iteration on one surface, and after each paint times the yardstick,
// a plain std::fill of the same surface's pixel array (which also clears it for the next
// paint); reports both medians and their ratio.
template <typename Paint>
void AgainstPlainFill(benchmark::State& state, Paint&& paint) {
    Surface surface{kWidth, kHeight};
    std::vector<double> paints;
    std::vector<double> fills;
    for (auto _ : state) {
        auto start = Clock::now();
        paint(surface);
        benchmark::DoNotOptimize(surface.Pixels().data());
        benchmark::ClobberMemory();
        paints.push_back(Nanoseconds(Clock::now() - start));

        start = Clock::now();
        surface.Fill(kGrey);
        benchmark::DoNotOptimize(surface.Pixels().data());
        benchmark::ClobberMemory();
        fills.push_back(Nanoseconds(Clock::now() - start));
    }
    const double painted = Median(paints);
    const double fill = Median(fills);
    state.counters["paint_us"] = painted / 1000;
    state.counters["fill_us"] = fill / 1000;
    state.counters["x_fill"] = painted / fill;
}

// The plain fill itself, through the same harness (x_fill close to 1).
void BM_PlainFill(benchmark::State& state) {
    AgainstPlainFill(state, [](Surface& surface) { surface.Fill(kGrey); });
}
BENCHMARK(BM_PlainFill)->Unit(benchmark::kMicrosecond);

// FillRect over the whole client area, as the class background erase does.
void BM_FillRectWholeSurface(benchmark::State& state) {
    HBRUSH brush = CreateSolidBrush(kGrey);
    AgainstPlainFill(state, [&](Surface& surface) {
        DeviceContext dc{&surface, {0, 0, kWidth, kHeight}};
        FillRect(&dc, {0, 0, kWidth, kHeight}, brush);
    });
    DeleteObject(brush);
}
BENCHMARK(BM_FillRectWholeSurface)->Unit(benchmark::kMicrosecond);

// A bar chart like the frequency screen's: a filled box over the whole client area, axes,
// 47 bars with dotted guides, and 100 short texts.
void BM_BarChartPaint(benchmark::State& state) {
    AgainstPlainFill(state, [](Surface& surface) {
        DeviceContext dc{&surface, {0, 0, kWidth, kHeight}};
        SetBkColor(&dc, kGrey);
        shell::DrawFilledBox(&dc, 1, 1, 637, 439, 3, kRed);
        shell::DrawPenLine(&dc, 38, 357, 630, 357, PS_SOLID, 3, kGreen);
        shell::DrawPenLine(&dc, 40, 5, 40, 356, PS_SOLID, 3, kGreen);
        for (int i = kBars; i >= 1; --i) {
            const int x = 12 * i + 49;
            const int y = 355 - (i * 7) % 331;
            shell::DrawPenLine(&dc, x, 355, x, y, PS_SOLID, 3, kPurple);
            shell::DrawPenLine(&dc, 41, y, x, y, PS_DOT, 1, kMagenta);
        }
        SetTextColor(&dc, kYellow);
        for (int i = 0; i < kTexts; ++i) {
            const std::string text = std::to_string(100 + i);
            TextOut(&dc, 8 + (i % 10) * 60, 20 + (i / 10) * 30, text, 3);
        }
    });
}
BENCHMARK(BM_BarChartPaint)->Unit(benchmark::kMicrosecond);

// A map like the patterns screen's: a frame, then 208 x 6 thin filled boxes, one helper call
// (a pen and a brush made, selected and deleted) each.
void BM_MarkMapPaint(benchmark::State& state) {
    AgainstPlainFill(state, [](Surface& surface) {
        DeviceContext dc{&surface, {0, 0, kWidth, kHeight}};
        shell::DrawFrame(&dc, 1, 1, 636, 438, 3, kMagenta);
        for (int row = 1; row <= kMapRows; ++row) {
            for (int column = 1; column <= kMapColumns; ++column) {
                const int number = (row * 7 + column * 11) % 47 + 1;
                shell::DrawFilledBox(&dc, 3 * row + 5, 7 * number + 18, 3 * row + 6,
                                     7 * number + 24, 1, number == 12 ? kYellow : kPurple);
            }
        }
    });
}
BENCHMARK(BM_MarkMapPaint)->Unit(benchmark::kMicrosecond);

// A trend graph like the archives screen's: a filled box over the client area, a zero line,
// 24 dotted grid lines, and a trend line of 600 steps drawn with one 4-pixel pen (up 6.83
// pixels on a hit, down 1 otherwise).
void BM_TrendLinePaint(benchmark::State& state) {
    AgainstPlainFill(state, [](Surface& surface) {
        DeviceContext dc{&surface, {0, 0, kWidth, kHeight}};
        SetBkColor(&dc, kGrey);
        shell::DrawFilledBox(&dc, 1, 1, 637, 439, 3, kRed);
        shell::DrawPenLine(&dc, 10, 220, 610, 220, PS_SOLID, 1, kBlue);
        for (int k = 1; k <= 12; ++k) {
            shell::DrawPenLine(&dc, 8, 220 + 18 * k, 610, 220 + 18 * k, PS_DOT, 1, kYellow);
            shell::DrawPenLine(&dc, 8, 220 - 18 * k, 610, 220 - 18 * k, PS_DOT, 1, kYellow);
        }
        HPEN pen = CreatePen(PS_SOLID, 4, kRed);
        HGDIOBJ old = SelectObject(&dc, pen);
        MoveTo(&dc, 7, 220);
        double level = 220.0;
        for (int i = 0; i < kTrendSteps; ++i) {
            level += (i * 7) % 47 < 6 ? -6.83 : 1.0;
            LineTo(&dc, 8 + i, static_cast<int>(level));
        }
        SelectObject(&dc, old);
        DeleteObject(pen);
    });
}
BENCHMARK(BM_TrendLinePaint)->Unit(benchmark::kMicrosecond);

}  // namespace
