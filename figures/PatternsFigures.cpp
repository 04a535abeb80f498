#include "figures/PatternsFigures.h"

namespace figures {

PatternsFigures PatternsMapFigures(const history::DrawHistory& history, int testedNumber) {
    PatternsFigures f;
    f.tested = testedNumber;
    f.marks.reserve(history::kRecentSlots * history::kNumbersPerDraw);
    for (int row = 1; row <= history::kRecentSlots; ++row) {
        bool holdsTested = false;
        for (int n : history.TwoYearTable[row]) {
            const bool tested = n == testedNumber;
            f.marks.push_back({row, n, tested});
            holdsTested = holdsTested || tested;
        }
        if (holdsTested)
            f.testedRows.push_back(row);
    }
    return f;
}

}  // namespace figures
