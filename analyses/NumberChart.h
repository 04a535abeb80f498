#pragma once
// The 47-column bar chart that four screens share: the number axis, the numbers written
// downwards under their columns, the value axis, and the bars with their dotted guides, drawn
// from 47 down to 1 so that each bar covers the guides of the higher numbers drawn before it.
// What differs between the screens is data: the label colours, the bar colour, where a guide
// starts and on which row, where the value scale's labels and ticks stand. It draws what the
// figures say; it computes nothing.
#include <string_view>
#include <vector>

#include "figures/ChartFigures.h"
#include "figures/FairRange.h"
#include "platform/Gdi.h"

namespace analyses {

// The number labels: every number in `normal`, except `highlighted` (0 for none) in
// `highlight`.
struct NumberLabelColors {
    platform::COLORREF normal;
    platform::COLORREF highlight = normal;
    int highlighted = 0;
};

struct NumberBarStyle {
    platform::COLORREF bar;
    int guideStartX;     // the guide runs from here to the bar's column
    int guideRowOffset;  // the guide's row relative to the bar's top
};

// The value scale left of the value axis: where its labels stand and how long its ticks are.
struct ValueScaleStyle {
    int labelX;
    int labelWidth;  // the value right-aligned in this many characters
    int longTickX;   // a labelled tick runs from here to tickEndX
    int shortTickX;  // an unlabelled one from here
    int tickEndX;
    int baseLabelY;  // where the lowest value stands, without a tick
};

// The column of number n's bar and of its label.
constexpr int BarX(int number) {
    return 12 * number + 49;
}
constexpr int LabelX(int number) {
    return 12 * number + 45;
}

// The horizontal axis under the columns: (38, 357) to (630, 357), dark green, width 3.
void DrawNumberAxis(platform::HDC dc);
// The vertical axis at x 40 from y 5 to 356, dark green, width 3.
void DrawValueAxis(platform::HDC dc);
// The scale's ticks in purple, each labelled one with its value 8 rows above the tick in the
// current text colour, then the lowest value at the base label's row.
void DrawValueScale(platform::HDC dc, const std::vector<figures::ScaleTick>& ticks, int lowest,
                    const ValueScaleStyle& style);
// Each number 1..47 as two characters written downwards at (12n + 45, 363) and (12n + 45, 376).
void DrawNumberLabels(platform::HDC dc, const NumberLabelColors& colors);
// The shown bars, 47 down to 1: from the base row (355) up to the bar's top, width 3, then its
// dotted magenta guide when it has one.
void DrawNumberBars(platform::HDC dc, const figures::NumberBars& bars, const NumberBarStyle& style);
// "Show Fair Range": the band's two lines over the bars, from the value axis to the last
// column, in orange (a colour no bar, guide or axis of the charts has), 1 pixel wide.
void DrawFairRange(platform::HDC dc, const figures::RangeRows& rows);

}  // namespace analyses
