#pragma once
// One draw of the game: six distinct numbers 1..47 in the order they are stored.
// Most draws are held in ascending order; three built-in draws are stored unsorted.
#include <array>
#include <cstdint>

namespace history {

constexpr int kNumbersPerDraw = 6;
constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 47;

using Draw = std::array<std::uint8_t, kNumbersPerDraw>;

}  // namespace history
