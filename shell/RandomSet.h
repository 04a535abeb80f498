#pragma once
// DrawRandomSet: fills RandomSet with six distinct numbers 1..47 in the order drawn, from one
// generator seeded once per run from a high-resolution clock, and never the same six numbers
// as the set it replaces, so two quick presses always give different sets. The seeded core
// below does the drawing; the wrapper only owns the generator.
#include <array>
#include <cstdint>
#include <random>

namespace shell {

using RandomNumbers = std::array<std::uint8_t, 6>;

void DrawRandomSet();
// The next set from `generator`: six distinct numbers, not the six of `previous` in any order.
RandomNumbers NextRandomSet(std::mt19937_64& generator, const RandomNumbers& previous);
// The first set a generator seeded with `seed` gives, for tests.
RandomNumbers DrawRandomSetFromSeed(std::uint64_t seed);

}  // namespace shell
