#pragma once
// The Patterns map's figures: one mark for every number of every row of the newest 208 draws,
// and which of them belong to the tested number. Built from the stores only.
//
// Invariants of a result:
//   - marks hold, row 1..208 ascending and within a row in the stored column order, one mark
//     per held number: 6 x 208 marks;
//   - a mark is `tested` exactly when its number is the tested number;
//   - testedRows lists ascending the rows holding the tested number.
#include <vector>

#include "history/DrawHistory.h"

namespace figures {

struct PatternMark {
    int row = 0;
    int number = 0;
    bool tested = false;
};

struct PatternsFigures {
    int tested = 0;
    std::vector<PatternMark> marks;
    std::vector<int> testedRows;
};

PatternsFigures PatternsMapFigures(const history::DrawHistory& history, int testedNumber);

}  // namespace figures
