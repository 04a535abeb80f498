#pragma once
// The published gap table of number 1 over the last two years of the built-in record, as
// gap length -> number of gaps: the table that the figures, the screen and the built-in
// record's checks all hold.
#include <map>

namespace published {

inline const std::map<int, int> kNumberOneTwoYearGaps{
    {0, 5}, {1, 1},  {2, 1},  {3, 3},  {4, 2},  {5, 1},  {6, 4},  {7, 1},
    {8, 1}, {10, 1}, {14, 1}, {15, 1}, {17, 1}, {31, 1}, {37, 1},
};

}  // namespace published
