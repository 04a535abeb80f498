#pragma once
// Test fixture: a distinct, valid draw for every draw number, so that a test can tell from
// a draw alone which draw number it is and catch a draw stored in the wrong place.
#include <vector>

#include "history/Draw.h"

namespace history::testing {

// Draw n takes one number from each of the bands 1..8, 9..16, ..., 33..40, 41..47, chosen by
// the digits of n; different for every n below 8^5 * 7 = 229376.
inline Draw NumberedDraw(int n) {
    constexpr int kBandWidth = 8;
    constexpr int kLastBandWidth = 7;
    Draw draw{};
    for (int i = 0; i < kNumbersPerDraw; ++i) {
        const int width = (i + 1 < kNumbersPerDraw) ? kBandWidth : kLastBandWidth;
        draw[i] = static_cast<std::uint8_t>(1 + kBandWidth * i + n % width);
        n /= width;
    }
    return draw;
}

// Draws 1..count, draw 1 first.
inline std::vector<Draw> NumberedRecord(int count) {
    std::vector<Draw> record;
    for (int n = 1; n <= count; ++n) {
        record.push_back(NumberedDraw(n));
    }
    return record;
}

}  // namespace history::testing
