// Paint-like workloads on a 638 x 440 client surface, to watch the speed of the drawing
// helpers and the GDI operations under them.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Gdi.h"
#include "shell/DrawingHelpers.h"

namespace {

using namespace platform;

constexpr int kWidth = 638;
constexpr int kHeight = 440;
constexpr int kBars = 47;
constexpr int kTexts = 100;
constexpr int kMapRows = 208;
constexpr int kMapColumns = 6;
constexpr COLORREF kRed = RGB(0xFF, 0, 0);
constexpr COLORREF kGreen = RGB(0, 0x7F, 0);
constexpr COLORREF kPurple = RGB(0x7F, 0, 0x7F);
constexpr COLORREF kMagenta = RGB(0xFF, 0, 0xFF);
constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0);
constexpr COLORREF kGrey = RGB(0xC0, 0xC0, 0xC0);

// A bar chart like the frequency screen's: a filled box over the whole client area, axes,
// 47 bars with dotted guides, and 100 short texts.
void BM_BarChartPaint(benchmark::State& state) {
    Surface surface{kWidth, kHeight};
    for (auto _ : state) {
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
        benchmark::DoNotOptimize(surface.Pixels().data());
    }
}
BENCHMARK(BM_BarChartPaint)->Unit(benchmark::kMicrosecond);

// A map like the patterns screen's: 208 x 6 thin filled boxes, one helper call each.
void BM_MarkMapPaint(benchmark::State& state) {
    Surface surface{kWidth, kHeight};
    for (auto _ : state) {
        DeviceContext dc{&surface, {0, 0, kWidth, kHeight}};
        for (int row = 1; row <= kMapRows; ++row) {
            for (int column = 1; column <= kMapColumns; ++column) {
                const int number = (row * 7 + column * 11) % 47 + 1;
                shell::DrawFilledBox(&dc, 3 * row + 5, 7 * number + 18, 3 * row + 6,
                                     7 * number + 24, 1, number == 12 ? kYellow : kPurple);
            }
        }
        benchmark::DoNotOptimize(surface.Pixels().data());
    }
}
BENCHMARK(BM_MarkMapPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
