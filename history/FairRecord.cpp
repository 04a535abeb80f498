/*
 * Each layer draws on the one before: SplitMix64 fills the four state words from the seed,
 * NextWord advances them, Below reduces words to a range, and NextDraw takes six such picks. Every
 * request moves the shared state on, so the same seed gives the same draws only while the requests
 * keep their order and number.
 */
#include "history/FairRecord.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace history {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

FairDrawGenerator::FairDrawGenerator(std::uint64_t seed) {
    // SplitMix64 advances `seed` by reference, so each state word gets a different output.
    for (std::uint64_t& word : s_)
        word = SplitMix64(seed);
}

std::uint64_t FairDrawGenerator::NextWord() {
    const std::uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = RotateLeft(s_[3], 45);
    return result;
}

std::uint32_t FairDrawGenerator::Below(std::uint32_t bound) {
    const std::uint64_t range = bound;
    // 2^64 mod range, computed in 64 bits: (2^64 - range) mod range.
    const std::uint64_t rejected = (0 - range) % range;
    std::uint64_t word = NextWord();
    // For range 47, `rejected` is 25: words 0 to 24 are passed over, and the 2^64 - 25 left divide
    // evenly among the 47 remainders.
    while (word < rejected)
        word = NextWord();
    return static_cast<std::uint32_t>(word % range);
}

Draw FairDrawGenerator::NextDraw() {
    std::array<std::uint8_t, kHighestNumber> pool{};
    std::iota(pool.begin(), pool.end(), static_cast<std::uint8_t>(kLowestNumber));
    Draw draw{};
    for (std::uint32_t i = 0; i < kNumbersPerDraw; ++i) {
        // The pick starts at i, so numbers already taken cannot come up again.
        const std::uint32_t pick = i + Below(kHighestNumber - i);
        std::swap(pool[i], pool[pick]);
        draw[i] = pool[i];
    }
    std::sort(draw.begin(), draw.end());
    return draw;
}

std::vector<Draw> FairRecord(std::uint64_t seed, int draws) {
    FairDrawGenerator generator(seed);
    std::vector<Draw> record;
    record.reserve(static_cast<std::size_t>(std::max(draws, 0)));
    for (int i = 0; i < draws; ++i)
        record.push_back(generator.NextDraw());
    return record;
}

}  // namespace history

namespace history {

std::string FairRecordName(std::uint64_t seed, int draws) {
    std::string count = std::to_string(draws);
    // Working from the right keeps the positions still to come valid: "1234567" gets commas at 4
    // and 1, "625" none.
    for (int i = static_cast<int>(count.size()) - 3; i > 0; i -= 3)
        count.insert(static_cast<std::size_t>(i), ",");
    return "simulated fair record, seed " + std::to_string(seed) + ", " + count + " draws";
}

}  // namespace history
