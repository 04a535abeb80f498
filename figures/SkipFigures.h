#pragma once
// The skipping-habit figures: how many draws a number skips between two appearances, counted
// over the whole archive and kept for the appearances inside a window of the newest draws,
// plus the open gap after the last appearance. Plain data from the draw archive; it draws
// nothing and knows no window.
#include <array>
#include <span>
#include <string_view>

#include "history/Draw.h"

namespace figures {

constexpr int kSkipCells = 100;  // gap lengths 0..98, then the pooled cell
constexpr int kPooledSkip = 99;  // every gap of 99 draws or more
using SkipHistogram = std::array<int, kSkipCells>;

// The newest draws whose appearances count for `timePeriod`: 208, 104, 52, 26 or 12 for the
// periods 1..5 and every draw held (`totalDraws`) for period 6; 0 for any other value.
int SkipWindowLength(int timePeriod, int totalDraws);

// The gap counts of `number` over `archive` (draw 1 first): each appearance adds its gap (the
// draws since the previous appearance, or since the start for the first) when it lies among
// the newest `windowLength` draws; the gap still open after the last appearance is counted
// whatever the window. Gaps of 99 or more go to cell 99.
SkipHistogram CountSkips(std::span<const history::Draw> archive, int number, int windowLength);

// The period's label line as the table shows it, blanks included; empty for an unknown period.
std::string_view SkipPeriodLabel(int timePeriod);

}  // namespace figures
