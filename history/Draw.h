#pragma once
// One draw of the game: six distinct numbers 1..47 in the order they are stored.
// Most draws are held in ascending order; three built-in draws are stored unsorted.
// A Draw is plain data; IsValidDraw is the one check every writer of the stores applies.
#include <algorithm>
#include <array>
#include <cstdint>

namespace history {

constexpr int kNumbersPerDraw = 6;
constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 47;

using Draw = std::array<std::uint8_t, kNumbersPerDraw>;

// True for the numbers of the game, kLowestNumber..kHighestNumber.
constexpr bool IsGameNumber(int number) {
    return number >= kLowestNumber && number <= kHighestNumber;
}

// True when every number is within kLowestNumber..kHighestNumber and no number repeats.
// The order of the numbers does not matter.
constexpr bool IsValidDraw(const Draw& draw) {
    for (int i = 0; i < kNumbersPerDraw; ++i) {
        if (!IsGameNumber(draw[i])) {
            return false;
        }
        for (int j = 0; j < i; ++j) {
            if (draw[j] == draw[i]) {
                return false;
            }
        }
    }
    return true;
}

// True when `draw` holds `number`, wherever it stands among the six.
constexpr bool Holds(const Draw& draw, int number) {
    return std::find(draw.begin(), draw.end(), number) != draw.end();
}

// True when both draws hold the same six numbers, in whatever order each stores them.
constexpr bool SameNumbers(Draw a, Draw b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

}  // namespace history
