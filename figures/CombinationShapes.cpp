#include "figures/CombinationShapes.h"

#include <algorithm>
#include <bit>

namespace figures {

namespace {

constexpr int kPick = history::kNumbersPerDraw;
constexpr int kNumbers = history::kHighestNumber;
constexpr int kGaps = kPick - 1;
constexpr int kDigits = 10;

// A class of `members` of the 47 numbers: the combinations holding 0..6 of them.
ShapeCounts ClassCounts(int members) {
    ShapeCounts counts;
    for (int k = 0; k <= kPick; ++k) {
        counts.push_back(Choose(members, k) * Choose(kNumbers - members, kPick - k));
    }
    return counts;
}

ShapeCounts ConsecutiveCounts() {
    ShapeCounts counts;
    for (int pairs = 0; pairs < kPick; ++pairs) {
        const int runs = kPick - pairs;
        counts.push_back(Choose(kPick - 1, runs - 1) * Choose(kNumbers - kPick + 1, runs));
    }
    return counts;
}

// The values lowest..highest of `shape` out of counts indexed by the value itself.
template <typename Row>
ShapeCounts ValuesOf(Shape shape, const Row& byValue) {
    return ShapeCounts(byValue.begin() + InfoOf(shape).lowest,
                       byValue.begin() + InfoOf(shape).highest + 1);
}

ShapeCounts SumCounts() {
    constexpr int kHighestSum = 267;
    static_assert(kHighestSum == 42 + 43 + 44 + 45 + 46 + 47);
    // sets[k][s]: the k-sets of the numbers so far whose sum is s.
    std::array<std::array<std::int64_t, kHighestSum + 1>, kPick + 1> sets{};
    sets[0][0] = 1;
    for (int n = 1; n <= kNumbers; ++n) {
        for (int k = kPick; k >= 1; --k) {  // k downwards: n joins each set once
            for (int s = kHighestSum; s >= n; --s) {
                sets[k][s] += sets[k - 1][s - n];
            }
        }
    }
    return ValuesOf(Shape::Sum, sets[kPick]);
}

ShapeCounts LastDigitCounts() {
    std::array<int, kDigits> classSize{};
    for (int n = 1; n <= kNumbers; ++n) {
        ++classSize[n % kDigits];
    }
    using Table = std::array<std::array<std::int64_t, kPick + 1>, kPick + 1>;
    // sets[k][d]: the k-sets of the classes so far that take numbers from d of them.
    Table sets{};
    sets[0][0] = 1;
    for (const int size : classSize) {
        Table next{};
        for (int k = 0; k <= kPick; ++k) {
            for (int d = 0; d <= k; ++d) {
                for (int m = 0; m <= size && k + m <= kPick; ++m) {
                    next[k + m][d + (m > 0)] += sets[k][d] * Choose(size, m);
                }
            }
        }
        sets = next;
    }
    return ValuesOf(Shape::LastDigits, sets[kPick]);
}

// The combinations whose five gaps between successive numbers are all at most `widest`.
std::int64_t GapsAtMost(int widest) {
    // spans[j][t]: the ways j gaps of 1..widest sum to t (t < 47: the numbers span 1..47).
    std::array<std::array<std::int64_t, kNumbers>, kGaps + 1> spans{};
    spans[0][0] = 1;
    for (int j = 1; j <= kGaps; ++j) {
        for (int t = j; t < kNumbers; ++t) {
            for (int gap = 1; gap <= widest && gap <= t; ++gap) {
                spans[j][t] += spans[j - 1][t - gap];
            }
        }
    }
    std::int64_t combinations = 0;
    for (int t = kGaps; t < kNumbers; ++t) {
        combinations += spans[kGaps][t] * (kNumbers - t);  // the smallest number 1..47 - t
    }
    return combinations;
}

ShapeCounts LargestGapCounts() {
    const ShapeInfo& info = InfoOf(Shape::LargestGap);
    ShapeCounts counts;
    std::int64_t below = GapsAtMost(info.lowest - 1);
    for (int gap = info.lowest; gap <= info.highest; ++gap) {
        const std::int64_t atMost = GapsAtMost(gap);
        counts.push_back(atMost - below);
        below = atMost;
    }
    return counts;
}

// What number n adds to the shapes that are sums over the numbers: the sum, the odd and the
// low numbers, and its decade's count.
constexpr std::array<ShapeValues, kNumbers + 1> kAdditions = [] {
    std::array<ShapeValues, kNumbers + 1> additions{};
    for (int n = 1; n <= kNumbers; ++n) {
        ShapeValues& add = additions[n];
        add[IndexOf(Shape::Sum)] = n;
        add[IndexOf(Shape::Odd)] = n % 2;
        add[IndexOf(Shape::Low)] = n <= kHighestLow;
        for (const Shape decade : kDecades) {
            add[IndexOf(decade)] =
                n >= InfoOf(decade).decadeFirst && n <= InfoOf(decade).decadeLast;
        }
    }
    return additions;
}();

}  // namespace

std::optional<Shape> ShapeNamed(std::string_view key) {
    for (const ShapeInfo& info : kShapes) {
        if (info.key == key) {
            return info.shape;
        }
    }
    return std::nullopt;
}

void ShapeTally::Add(int n) {
    for (int s = 0; s < kShapeCount; ++s) {
        values[s] += kAdditions[n][s];
    }
    digits |= 1u << (n % kDigits);
    values[IndexOf(Shape::LastDigits)] = std::popcount(digits);
    if (last > 0) {
        values[IndexOf(Shape::Consecutive)] += n - last == 1;
        int& largest = values[IndexOf(Shape::LargestGap)];
        largest = std::max(largest, n - last);
    }
    last = n;
}

ShapeValues ShapesOf(const Combination& ascending) {
    ShapeTally tally;
    for (const int n : ascending) {
        tally.Add(n);
    }
    return tally.values;
}

ShapeValues ShapesOfDraw(const history::Draw& draw) {
    std::uint64_t numbers = 0;  // bit n: the draw holds n; read upwards, they are in order
    for (const int n : draw) {
        numbers |= std::uint64_t{1} << n;
    }
    ShapeTally tally;
    for (; numbers != 0; numbers &= numbers - 1) {
        tally.Add(std::countr_zero(numbers));
    }
    return tally.values;
}

AllShapeCounts ComputeExactShapeCounts() {
    AllShapeCounts all;
    all[IndexOf(Shape::Sum)] = SumCounts();
    all[IndexOf(Shape::Odd)] = ClassCounts((kNumbers + 1) / 2);  // 1, 3, ..., 47
    all[IndexOf(Shape::Low)] = ClassCounts(kHighestLow);
    all[IndexOf(Shape::Consecutive)] = ConsecutiveCounts();
    for (const Shape decade : kDecades) {
        all[IndexOf(decade)] =
            ClassCounts(InfoOf(decade).decadeLast - InfoOf(decade).decadeFirst + 1);
    }
    all[IndexOf(Shape::LastDigits)] = LastDigitCounts();
    all[IndexOf(Shape::LargestGap)] = LargestGapCounts();
    return all;
}

const AllShapeCounts& ExactShapeCounts() {
    static const AllShapeCounts counts = ComputeExactShapeCounts();
    return counts;
}

std::int64_t CombinationsWith(Shape shape, int value) {
    const ShapeInfo& info = InfoOf(shape);
    if (value < info.lowest || value > info.highest) {
        return 0;
    }
    return ExactShapeCounts()[IndexOf(shape)][value - info.lowest];
}

}  // namespace figures
