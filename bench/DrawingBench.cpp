// Paint-like workloads on a 638 x 440 client surface, to watch the speed of the drawing
// helpers and the GDI operations under them, each beside memset of the same surface's pixels
// in the same iterations (medians, and their ratio as `x_yardstick`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/BesideYardstick.h"
#include "platform/Gdi.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenFrame.h"

namespace {

using namespace platform;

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

// Runs `paint` once per iteration on one surface, beside memset of the same surface's pixels
// (the yardstick, which also blanks it for the next paint); medians of both and their ratio.
template <typename Paint>
void AgainstMemset(benchmark::State& state, Paint&& paint) {
    Surface surface{kWidth, kHeight};
    bench::TimeBeside(
        state, "paint", [&] { paint(surface); },
        bench::Memset(surface.Row(0), std::size_t(kWidth) * kHeight * 4));
}

// The surface's own fill, through the same harness (x_yardstick close to 1).
void BM_SurfaceFill(benchmark::State& state) {
    AgainstMemset(state, [](Surface& surface) { surface.Fill(kGrey); });
}
BENCHMARK(BM_SurfaceFill)->UseManualTime()->Unit(benchmark::kMicrosecond);

// FillRect over the whole client area, as the class background erase does.
void BM_FillRectWholeSurface(benchmark::State& state) {
    HBRUSH brush = CreateSolidBrush(kGrey);
    AgainstMemset(state, [&](Surface& surface) {
        DeviceContext dc{&surface, {0, 0, kWidth, kHeight}};
        FillRect(&dc, {0, 0, kWidth, kHeight}, brush);
    });
    DeleteObject(brush);
}
BENCHMARK(BM_FillRectWholeSurface)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A bar chart like the frequency screen's: a filled box over the whole client area, axes,
// 47 bars with dotted guides, and 100 short texts.
void BM_BarChartPaint(benchmark::State& state) {
    AgainstMemset(state, [](Surface& surface) {
        DeviceContext dc{&surface, {0, 0, kWidth, kHeight}};
        SetBkColor(&dc, kGrey);
        shell::DrawClientBox(&dc, kRed);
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
BENCHMARK(BM_BarChartPaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A map like the patterns screen's: a frame, then 208 x 6 thin filled boxes, one helper call
// (a pen and a brush made, selected and deleted) each.
void BM_MarkMapPaint(benchmark::State& state) {
    AgainstMemset(state, [](Surface& surface) {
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
BENCHMARK(BM_MarkMapPaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A trend graph like the archives screen's: a filled box over the client area, a zero line,
// 24 dotted grid lines, and a trend line of 600 steps drawn with one 4-pixel pen (up 6.83
// pixels on a hit, down 1 otherwise).
void BM_TrendLinePaint(benchmark::State& state) {
    AgainstMemset(state, [](Surface& surface) {
        DeviceContext dc{&surface, {0, 0, kWidth, kHeight}};
        SetBkColor(&dc, kGrey);
        shell::DrawClientBox(&dc, kRed);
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
BENCHMARK(BM_TrendLinePaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
