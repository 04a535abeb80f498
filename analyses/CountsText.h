#pragma once
// The count charts' counts in words, for their descriptions: the highest and the lowest count
// and the numbers that have them. Plain text; no drawing.
#include <string>

#include "figures/ChartFigures.h"

namespace analyses {

// "Highest count: 36 (number 17). Lowest count: 17 (numbers 5, 9)."; a number whose count is
// below 0 is left out.
std::string CountsText(const figures::NumberCounts& counts, int highest, int lowest);

}  // namespace analyses
