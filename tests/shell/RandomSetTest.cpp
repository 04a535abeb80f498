// The random set: six distinct numbers of 1..47 in the order drawn, the same for one seed.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "shell/RandomSet.h"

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
