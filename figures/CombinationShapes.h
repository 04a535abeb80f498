#pragma once
// The shapes of a combination of six of the game's 47 numbers that tickets are filtered on
// (the sum, the odd numbers, the low numbers 1..23, consecutive pairs, the numbers of each
// decade, the distinct last digits, the largest gap between successive numbers), and how many
// of all 10,737,573 combinations have each value of each shape. Plain data and exact integer
// arithmetic: it knows no draw record, no report and no window.
//
// Every count is exact and counted by its shape's own arithmetic, not by visiting the
// combinations (ShapeFilter visits them where a filter joins several shapes):
//   - odd, low and each decade: a class of m of the 47 numbers holds k of the six in
//     C(m, k) x C(47 - m, 6 - k) combinations;
//   - consecutive pairs: six numbers with j consecutive pairs stand in 6 - j runs; the runs'
//     lengths are one of the C(5, j) compositions of 6 into 6 - j parts, and the runs, with
//     at least one number left out between two of them, stand among the 47 in C(42, 6 - j)
//     ways;
//   - the sum: the k-sets of 1..n with each sum, counted number by number (k-sets of 1..n-1
//     with sum s, and (k-1)-sets with sum s - n);
//   - distinct last digits: the ten classes of the last digit (4 or 5 numbers each), taking m
//     of a class of s numbers in C(s, m) ways and counting the classes taken from;
//   - the largest gap: the sets whose five gaps between successive numbers are all at most g
//     (five gaps summing to T leave 47 - T places for the smallest number), less those whose
//     gaps are all at most g - 1.
// Every shape's counts add up to kAllCombinations.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "history/Draw.h"

namespace figures {

// n choose k, exactly (0 outside 0 <= k <= n).
constexpr std::int64_t Choose(int n, int k) {
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;  // each partial product is a binomial, so exact
    }
    return result;
}

constexpr std::int64_t kAllCombinations = Choose(history::kHighestNumber, history::kNumbersPerDraw);
static_assert(kAllCombinations == 10'737'573);

// The highest of the low numbers: 1..23 are low, 24..47 high.
constexpr int kHighestLow = 23;

enum class Shape {
    Sum,
    Odd,
    Low,
    Consecutive,
    Decade1,
    Decade10,
    Decade20,
    Decade30,
    Decade40,
    LastDigits,
    LargestGap,
};
constexpr int kShapeCount = 11;

struct ShapeInfo {
    Shape shape;
    std::string_view key;   // as a filter, a report's CSV and JSON name it
    std::string_view name;  // in a sentence: "the sum of the six numbers"
    int lowest;             // the least value any combination has
    int highest;            // the greatest
    int decadeFirst = 0;    // a decade's numbers, decadeFirst..decadeLast; else 0
    int decadeLast = 0;
};

inline constexpr std::array<ShapeInfo, kShapeCount> kShapes{{
    {Shape::Sum, "sum", "the sum of the six numbers", 21, 267},
    {Shape::Odd, "odd", "odd numbers", 0, 6},
    {Shape::Low, "low", "low numbers (1 to 23)", 0, 6},
    {Shape::Consecutive, "consecutive", "pairs of consecutive numbers", 0, 5},
    {Shape::Decade1, "decade1-9", "numbers from 1 to 9", 0, 6, 1, 9},
    {Shape::Decade10, "decade10-19", "numbers from 10 to 19", 0, 6, 10, 19},
    {Shape::Decade20, "decade20-29", "numbers from 20 to 29", 0, 6, 20, 29},
    {Shape::Decade30, "decade30-39", "numbers from 30 to 39", 0, 6, 30, 39},
    {Shape::Decade40, "decade40-47", "numbers from 40 to 47", 0, 6, 40, 47},
    // At most five numbers share a last digit (1, 11, 21, 31, 41), so six have two or more.
    {Shape::LastDigits, "digits", "distinct last digits", 2, 6},
    // Six consecutive numbers have gaps of 1; 1..5 and 47 a gap of 42.
    {Shape::LargestGap, "gap", "the largest gap between successive numbers", 1, 42},
}};

inline constexpr std::array<Shape, 5> kDecades{Shape::Decade1, Shape::Decade10, Shape::Decade20,
                                               Shape::Decade30, Shape::Decade40};

constexpr int IndexOf(Shape shape) {
    return static_cast<int>(shape);
}
constexpr const ShapeInfo& InfoOf(Shape shape) {
    return kShapes[static_cast<std::size_t>(IndexOf(shape))];
}
// The number of values a shape takes, lowest..highest.
constexpr int ValueCount(Shape shape) {
    return InfoOf(shape).highest - InfoOf(shape).lowest + 1;
}
std::optional<Shape> ShapeNamed(std::string_view key);

// Six distinct numbers 1..47 in ascending order.
using Combination = std::array<int, history::kNumbersPerDraw>;
// A combination's value of each shape, indexed by IndexOf.
using ShapeValues = std::array<int, kShapeCount>;

// The shapes of numbers taken one at a time in ascending order: each value is that of the
// numbers taken so far (every shape only grows as a greater number joins).
struct ShapeTally {
    ShapeValues values{};
    unsigned digits = 0;  // bit d: a number taken ends in d
    int last = 0;         // the greatest number taken, 0 before the first

    void Add(int n);  // n greater than every number taken
};

ShapeValues ShapesOf(const Combination& ascending);
// The shapes of a draw, whatever order it stores its numbers in.
ShapeValues ShapesOfDraw(const history::Draw& draw);

// How many combinations have each value of one shape: counts[v - lowest] for the values
// lowest..highest.
using ShapeCounts = std::vector<std::int64_t>;
using AllShapeCounts = std::array<ShapeCounts, kShapeCount>;

// Every shape's exact counts, worked out afresh.
AllShapeCounts ComputeExactShapeCounts();
// The same, worked out once for the run.
const AllShapeCounts& ExactShapeCounts();
// The count of `value` of `shape` (0 outside the shape's values).
std::int64_t CombinationsWith(Shape shape, int value);

}  // namespace figures
