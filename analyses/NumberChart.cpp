#include "analyses/NumberChart.h"

#include <array>

#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/TextFormat.h"

namespace analyses {
namespace {

constexpr int kLabelUpperY = 363;
constexpr int kLabelLowerY = 376;
constexpr int kValueLabelAboveTick = 8;  // a value's text stands this far above its tick

}  // namespace

void DrawNumberAxis(platform::HDC dc) {
    shell::DrawPenLine(dc, 38, 357, 630, 357, platform::PS_SOLID, 3, shell::color::DarkGreen);
}

void DrawValueAxis(platform::HDC dc) {
    shell::DrawPenLine(dc, 40, 5, 40, 356, platform::PS_SOLID, 3, shell::color::DarkGreen);
}

void DrawValueScale(platform::HDC dc, const std::vector<figures::ScaleTick>& ticks, int lowest,
                    const ValueScaleStyle& style) {
    // One pen for every tick, in the same order among the labels (a text uses no pen).
    const shell::ScopedPen pen(dc, platform::PS_SOLID, 1, shell::color::Purple);
    for (const figures::ScaleTick& tick : ticks) {
        const int y = figures::kBarBase - tick.offset;
        if (tick.labelled)
            shell::Write(dc, style.labelX, y - kValueLabelAboveTick,
                         shell::RightAligned(tick.value, style.labelWidth), style.labelWidth);
        platform::MoveTo(dc, tick.labelled ? style.longTickX : style.shortTickX, y);
        platform::LineTo(dc, style.tickEndX, y);
    }
    shell::Write(dc, style.labelX, style.baseLabelY, shell::RightAligned(lowest, style.labelWidth),
                 style.labelWidth);
}

void DrawNumberLabels(platform::HDC dc, const NumberLabelColors& colors) {
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        platform::SetTextColor(dc, n == colors.highlighted ? colors.highlight : colors.normal);
        const shell::VerticalLabel label = shell::VerticalNumberLabel(n);
        shell::Write(dc, LabelX(n), kLabelUpperY, label.upper, 1);
        shell::Write(dc, LabelX(n), kLabelLowerY, label.lower, 1);
    }
}

// Bars and guides alternate, each over what the last drew, so the two pens are made once and
// selected in turn.
void DrawNumberBars(platform::HDC dc, const figures::NumberBars& bars,
                    const NumberBarStyle& style) {
    const platform::HPEN barPen = platform::CreatePen(platform::PS_SOLID, 3, style.bar);
    const platform::HPEN guidePen = platform::CreatePen(platform::PS_DOT, 1, shell::color::Magenta);
    const platform::HGDIOBJ replaced = platform::SelectObject(dc, barPen);
    for (int n = history::kHighestNumber; n >= 1; --n) {
        const figures::NumberBar& bar = bars[n];
        if (!bar.shown)
            continue;
        const int x = BarX(n);
        platform::SelectObject(dc, barPen);
        platform::MoveTo(dc, x, figures::kBarBase);
        platform::LineTo(dc, x, bar.top);
        if (bar.guide) {
            const int y = bar.top + style.guideRowOffset;
            platform::SelectObject(dc, guidePen);
            platform::MoveTo(dc, style.guideStartX, y);
            platform::LineTo(dc, x, y);
        }
    }
    platform::SelectObject(dc, replaced);
    platform::DeleteObject(barPen);
    platform::DeleteObject(guidePen);
}

}  // namespace analyses

namespace analyses {

namespace {
constexpr int kFairRangeLeft = 42;  // right of the value axis
constexpr int kFairRangeRight = 631;
}  // namespace

void DrawFairRange(platform::HDC dc, const figures::RangeRows& rows) {
    const shell::ScopedPen pen(dc, platform::PS_SOLID, 1, shell::color::Orange);
    for (const int y : {rows.top, rows.bottom}) {
        platform::MoveTo(dc, kFairRangeLeft, y);
        platform::LineTo(dc, kFairRangeRight, y);
    }
}

}  // namespace analyses
