// The random set: six distinct numbers of 1..47 in the order drawn, the same for one seed, and
// never the set it replaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "shell/RandomSet.h"
#include "shell/SharedState.h"

TEST(RandomSet, SixDistinctNumbersAndEveryNumberCanCome) {
    std::array<int, 48> seen{};
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const auto set = shell::DrawRandomSetFromSeed(seed);
        std::set<int> distinct(set.begin(), set.end());
        ASSERT_EQ(distinct.size(), 6u) << "seed " << seed;
        for (int n : set) {
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 47);
            ++seen[static_cast<std::size_t>(n)];
        }
    }
    // 12000 numbers: each of the 47 comes about 255 times.
    for (int n = 1; n <= 47; ++n) {
        EXPECT_GT(seen[static_cast<std::size_t>(n)], 180) << n;
        EXPECT_LT(seen[static_cast<std::size_t>(n)], 330) << n;
    }
    EXPECT_EQ(shell::DrawRandomSetFromSeed(42), shell::DrawRandomSetFromSeed(42));
}

TEST(RandomSet, NeverTheSameSixNumbersTwiceInARow) {
    // A generator whose next set would repeat the previous one draws again.
    const auto first = shell::DrawRandomSetFromSeed(42);
    std::mt19937_64 same(42);
    auto reordered = first;
    std::reverse(reordered.begin(), reordered.end());
    const auto next = shell::NextRandomSet(same, reordered);
    EXPECT_NE(std::set<int>(next.begin(), next.end()), std::set<int>(first.begin(), first.end()));

    // Presses in quick succession, through the shared state.
    for (int press = 0; press < 200; ++press) {
        const auto before = shell::State().RandomSet;
        shell::DrawRandomSet();
        const auto after = shell::State().RandomSet;
        ASSERT_NE(std::set<int>(after.begin(), after.end()),
                  std::set<int>(before.begin(), before.end()))
            << press;
    }
}
