#pragma once
// DrawRandomSet: seeds the generator from a high-resolution clock and fills RandomSet with
// six distinct numbers 1..47 in the order drawn.
#include <array>
#include <cstdint>

namespace shell {

void DrawRandomSet();
// The same draw from a given seed, for tests.
std::array<std::uint8_t, 6> DrawRandomSetFromSeed(std::uint64_t seed);

}  // namespace shell
