#pragma once
// The trend-graph figures: the walk of one number's level over up to 600 draws from a start
// draw (up 6.83 pixels for a hit, down 1 for a miss), the draw-count text and the end date.
// Plain data from the draw archive; it draws nothing and knows no window.
#include <span>
#include <string>
#include <vector>

#include "history/Draw.h"

namespace figures {

constexpr int kTrendMaxDraws = 600;
constexpr int kTrendStartX = 7;
constexpr int kTrendStartY = 220;  // the zero line

struct TrendPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TrendPoint&) const = default;
};

struct TrendFigures {
    int span = 0;      // draws from the start draw to the last one held
    int endIndex = 0;  // the DrawIndex of the last draw the line covers
    std::string countText;
    std::string endDateText;
    // The points the line is drawn to, one per draw, from (kTrendStartX, kTrendStartY).
    std::vector<TrendPoint> points;
    int hits = 0;  // how many of the points' draws hold the number
};

// "600  Draws" past 600 draws, "1 Draw" for one, otherwise the count and "  Draws".
std::string TrendCountText(int span);
// The date of draw `drawIndex` as "Wednesday  October  9, 1996": two blanks after the weekday,
// the day right-aligned in two characters.
std::string TrendEndDateText(int drawIndex);

// The trend of `number` from `startIndex` over the draws before `cursorLimit` (never past the
// end of `archive`), at most kTrendMaxDraws of them.
TrendFigures ComputeTrend(std::span<const history::Draw> archive, int startIndex, int cursorLimit,
                          int number);

}  // namespace figures
