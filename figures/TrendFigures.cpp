#include "figures/TrendFigures.h"

#include <algorithm>

#include "history/Draw.h"
#include "history/DrawCalendar.h"

namespace figures {

namespace {

constexpr double kHitStep = -6.83;  // y grows downward: a hit lifts the line
constexpr double kMissStep = 1.0;

}  // namespace

std::string TrendCountText(int span) {
    if (span > kTrendMaxDraws)
        return std::to_string(kTrendMaxDraws) + "  Draws";
    if (span == 1)
        return "1 Draw";
    return std::to_string(span) + "  Draws";
}

std::string TrendEndDateText(int drawIndex) {
    // The draw date text with a second blank after the weekday.
    const history::DrawDate date = history::DateOfDraw(drawIndex);
    std::string text = history::FormatDrawDate(date);
    text.insert(date.weekday.size(), 1, ' ');
    return text;
}

TrendFigures ComputeTrend(std::span<const history::Draw> archive, int startIndex, int cursorLimit,
                          int number) {
    TrendFigures trend;
    trend.span = cursorLimit - startIndex;
    trend.endIndex =
        trend.span > kTrendMaxDraws ? startIndex + kTrendMaxDraws - 1 : cursorLimit - 1;
    trend.countText = TrendCountText(trend.span);
    trend.endDateText = TrendEndDateText(trend.endIndex);

    const int stop =
        std::min({cursorLimit, static_cast<int>(archive.size()), startIndex + kTrendMaxDraws});
    double level = kTrendStartY;
    int x = kTrendStartX;
    for (int i = std::max(startIndex, 0); i < stop; ++i) {
        ++x;
        const bool hit = history::Holds(archive[static_cast<std::size_t>(i)], number);
        trend.hits += hit ? 1 : 0;
        level += hit ? kHitStep : kMissStep;
        trend.points.push_back({x, static_cast<int>(level)});
    }
    return trend;
}

}  // namespace figures
