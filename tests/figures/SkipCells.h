#pragma once
// A skip histogram as the cells a table shows: gap length -> count, empty cells left out, so
// that a test can compare it with a published table.
#include <cstddef>
#include <map>

#include "figures/SkipFigures.h"

inline std::map<int, int> SkipCells(const figures::SkipHistogram& histogram) {
    std::map<int, int> cells;
    for (int gap = 0; gap < figures::kSkipCells; ++gap) {
        if (histogram[static_cast<std::size_t>(gap)] != 0)
            cells[gap] = histogram[static_cast<std::size_t>(gap)];
    }
    return cells;
}
