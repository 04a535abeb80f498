// The exact counts of the combination shapes and of filters, each against a second method:
// one visit of all 10,737,573 combinations in this test, with every shape worked out from
// scratch in its own way (the decade by n / 10, the last digits by a bit set), beside the
// arithmetic of CombinationShapes and the pruned visit of ShapeFilter.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "figures/CombinationShapes.h"
#include "figures/ShapeFilter.h"

namespace {

using figures::Combination;
using figures::IndexOf;
using figures::Shape;

// A combination's shapes, worked out without CombinationShapes.
struct Independent {
    // digits is the count of different last digits, from 2 to 6: at most five numbers share one,
    // such as 1, 11, 21, 31 and 41, so six numbers need at least two.
    int sum, odd, low, consecutive, digits, largestGap;
    std::array<int, 5> decades;  // 1-9, 10-19, 20-29, 30-39, 40-47

    // Needs the numbers in ascending order, because the gaps come from neighbouring entries.
    explicit Independent(const Combination& c) {
        sum = std::accumulate(c.begin(), c.end(), 0);
        odd = static_cast<int>(std::count_if(c.begin(), c.end(), [](int n) { return n & 1; }));
        // Low means 1 to 23, which leaves 24 numbers that are not low.
        low = static_cast<int>(std::count_if(c.begin(), c.end(), [](int n) { return n < 24; }));
        std::array<int, 6> differences{};
        std::adjacent_difference(c.begin(), c.end(), differences.begin());
        // adjacent_difference copies the first number itself into slot 0. Starting at begin() + 1
        // keeps it out; otherwise a combination that starts with 1 would count one consecutive
        // pair too many.
        consecutive = static_cast<int>(std::count(differences.begin() + 1, differences.end(), 1));
        largestGap = *std::max_element(differences.begin() + 1, differences.end());
        std::bitset<10> lastDigits;
        decades = {};
        for (const int n : c) {
            lastDigits.set(static_cast<std::size_t>(n % 10));
            // Integer division gives 0 for 1 to 9 and 4 for 40 to 47, so the numbers 1 to 47 fill
            // exactly the five slots.
            ++decades[static_cast<std::size_t>(n / 10)];
        }
        digits = static_cast<int>(lastDigits.count());
    }

    int Of(Shape shape) const {
        switch (shape) {
            case Shape::Sum:
                return sum;
            case Shape::Odd:
                return odd;
            case Shape::Low:
                return low;
            case Shape::Consecutive:
                return consecutive;
            case Shape::LastDigits:
                return digits;
            case Shape::LargestGap:
                return largestGap;
            default:
                // The remaining shapes are the decades. The subtraction relies on their indexes
                // following each other from Decade1 on, in the order of the array above.
                return decades[static_cast<std::size_t>(IndexOf(shape) - IndexOf(Shape::Decade1))];
        }
    }
};

// Filters and the same rule written as a predicate on the independent shapes.
struct FilterCase {
    // The text and the predicate state one rule twice, so a change to either needs the same change
    // in the other.
    std::string text;
    std::function<bool(const Independent&)> keeps;
};

// The order of this list ties each case to its slot in Visit::kept. The last case, sum 21-267,
// keeps everything, as 1 to 6 add up to 21 and 42 to 47 to 267.
const std::vector<FilterCase>& FilterCases() {
    static const std::vector<FilterCase> cases = {
        {"sum 120-170, odd 2-4, consecutive 0",
         [](const Independent& s) {
             return s.sum >= 120 && s.sum <= 170 && s.odd >= 2 && s.odd <= 4 && s.consecutive == 0;
         }},
        {"odd 3; low 3", [](const Independent& s) { return s.odd == 3 && s.low == 3; }},
        {"decade1-9 1-2, decade40-47 0, digits 6",
         [](const Independent& s) {
             return s.decades[0] >= 1 && s.decades[0] <= 2 && s.decades[4] == 0 && s.digits == 6;
         }},
        {"gap 1-8\n# a comment\nsum 100-200 # and another",
         [](const Independent& s) { return s.largestGap <= 8 && s.sum >= 100 && s.sum <= 200; }},
        {"sum 21", [](const Independent& s) { return s.sum == 21; }},
        {"consecutive 5", [](const Independent& s) { return s.consecutive == 5; }},
        {"decade10-19 2, decade20-29 2, decade30-39 2",
         [](const Independent& s) {
             // Two numbers in each of three decades already make six, so the other two decades are
             // empty without being named.
             return s.decades[1] == 2 && s.decades[2] == 2 && s.decades[3] == 2;
         }},
        {"gap 42", [](const Independent& s) { return s.largestGap == 42; }},
        {"sum 21-267", [](const Independent&) { return true; }},
    };
    return cases;
}

// One visit of every combination: each shape's histogram, each filter's kept count, and
// whether ShapesOf agreed with the independent shapes on every one.
struct Visit {
    // The outer index is the shape's IndexOf and the inner one the value itself, not its distance
    // from the lowest value.
    std::array<std::vector<std::int64_t>, figures::kShapeCount> histograms;
    std::vector<std::int64_t> kept;
    std::int64_t combinations = 0;
    // Counts differing shape values, so one combination can add several.
    std::int64_t shapesOfDisagreed = 0;
};

// The visit runs on the first call and its result is kept, so the two tests that use it pay for it
// once and can run in either order or alone.
const Visit& EveryCombination() {
    static const Visit visit = [] {
        Visit v;
        for (const figures::ShapeInfo& info : figures::kShapes)
            v.histograms[static_cast<std::size_t>(IndexOf(info.shape))].assign(
                static_cast<std::size_t>(info.highest + 1), 0);
        v.kept.assign(FilterCases().size(), 0);
        Combination c{};
        // Each number starts above the one before it, so every set comes up once and in ascending
        // order. The upper bounds leave room for the later numbers: the first stops at 42 because
        // 43 to 47 must still follow.
        for (c[0] = 1; c[0] <= 42; ++c[0])
            for (c[1] = c[0] + 1; c[1] <= 43; ++c[1])
                for (c[2] = c[1] + 1; c[2] <= 44; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= 45; ++c[3])
                        for (c[4] = c[3] + 1; c[4] <= 46; ++c[4])
                            for (c[5] = c[4] + 1; c[5] <= 47; ++c[5]) {
                                const Independent shapes(c);
                                const figures::ShapeValues values = figures::ShapesOf(c);
                                ++v.combinations;
                                for (const figures::ShapeInfo& info : figures::kShapes) {
                                    const std::size_t s =
                                        static_cast<std::size_t>(IndexOf(info.shape));
                                    // The value is used as an index directly, so highest in
                                    // kShapes has to cover every value that occurs. A value below
                                    // lowest lands in a slot that the test later expects to be 0.
                                    ++v.histograms[s]
                                                  [static_cast<std::size_t>(shapes.Of(info.shape))];
                                    // The comparison adds 1 on a mismatch and 0 otherwise.
                                    v.shapesOfDisagreed += values[s] != shapes.Of(info.shape);
                                }
                                for (std::size_t f = 0; f < FilterCases().size(); ++f)
                                    v.kept[f] += FilterCases()[f].keeps(shapes);
                            }
        return v;
    }();
    return visit;
}

TEST(CombinationShapes, EveryShapesExactCountsEqualTheVisitOfEveryCombination) {
    const Visit& visit = EveryCombination();
    // 47 choose 6. If the visit were incomplete, every comparison after it would be pointless, so
    // this one is fatal.
    ASSERT_EQ(visit.combinations, 10'737'573);
    EXPECT_EQ(visit.shapesOfDisagreed, 0);
    const figures::AllShapeCounts& exact = figures::ExactShapeCounts();
    for (const figures::ShapeInfo& info : figures::kShapes) {
        SCOPED_TRACE(std::string(info.key));
        const std::size_t s = static_cast<std::size_t>(IndexOf(info.shape));
        const std::vector<std::int64_t>& seen = visit.histograms[s];
        // No combination has a value below the shape's lowest.
        EXPECT_EQ(std::accumulate(seen.begin(), seen.begin() + info.lowest, std::int64_t{0}), 0);
        // The exact counts start at the shape's lowest value, so the leading slots are cut off
        // before the two are compared. For the sum that drops slots 0 to 20.
        const std::vector<std::int64_t> visited(seen.begin() + info.lowest, seen.end());
        EXPECT_EQ(exact[s], visited);
        // Every combination has exactly one value of each shape, so each shape's counts add up to
        // all combinations.
        EXPECT_EQ(std::accumulate(exact[s].begin(), exact[s].end(), std::int64_t{0}),
                  figures::kAllCombinations);
        EXPECT_EQ(exact[s].size(), static_cast<std::size_t>(figures::ValueCount(info.shape)));
        EXPECT_GT(exact[s].front(), 0);  // the lowest and highest values are reached
        EXPECT_GT(exact[s].back(), 0);
    }
}

TEST(CombinationShapes, ClosedFormsAndSymmetries) {
    // n -> 48 - n maps a set of sum s to one of sum 288 - s.
    for (int s = 21; s <= 267; ++s)
        EXPECT_EQ(figures::CombinationsWith(Shape::Sum, s),
                  figures::CombinationsWith(Shape::Sum, 288 - s));
    EXPECT_EQ(figures::CombinationsWith(Shape::Sum, 21), 1);
    EXPECT_EQ(figures::CombinationsWith(Shape::Sum, 22), 1);  // 1 2 3 4 5 7
    EXPECT_EQ(figures::CombinationsWith(Shape::Sum, 23), 2);  // ... 5 8 and ... 4 6 7
    // Taking 0, 1, 2, 3, 4 and 5 from the six ascending numbers turns a set without neighbours
    // into any six different numbers of 1 to 42, and back.
    EXPECT_EQ(figures::CombinationsWith(Shape::Consecutive, 0), figures::Choose(42, 6));
    // A run of six can start at 1 to 42. The same 42 sets are the ones whose largest gap is 1,
    // checked below.
    EXPECT_EQ(figures::CombinationsWith(Shape::Consecutive, 5), 42);
    EXPECT_EQ(figures::CombinationsWith(Shape::Odd, 6), figures::Choose(24, 6));
    EXPECT_EQ(figures::CombinationsWith(Shape::Low, 6), figures::Choose(23, 6));
    // Only the eight numbers 40 to 47 are in this decade, so there are 28 such sets.
    EXPECT_EQ(figures::CombinationsWith(Shape::Decade40, 6), figures::Choose(8, 6));
    EXPECT_EQ(figures::CombinationsWith(Shape::LargestGap, 1), 42);
    // The gap of 42 in any of five places: 1 2 3 4 5 47 to 1 44 45 46 47.
    EXPECT_EQ(figures::CombinationsWith(Shape::LargestGap, 42), 5);
    // A value outside the shape's range gives a count of 0, both above the highest and, for the
    // last digits, below the lowest.
    EXPECT_EQ(figures::CombinationsWith(Shape::Odd, 7), 0);
    EXPECT_EQ(figures::CombinationsWith(Shape::LastDigits, 1), 0);
}

TEST(ShapeFilter, KeptCombinationsEqualTheVisitOfEveryCombination) {
    const Visit& visit = EveryCombination();
    for (std::size_t f = 0; f < FilterCases().size(); ++f) {
        SCOPED_TRACE(FilterCases()[f].text);
        const base::Result<figures::ShapeFilter> filter =
            figures::ParseShapeFilter(FilterCases()[f].text);
        ASSERT_TRUE(filter) << filter.error();
        // The pruned visit has to reach the same count as the full one, so a branch cut too early
        // shows as a smaller number.
        EXPECT_EQ(figures::KeptCombinations(*filter), visit.kept[f]);
    }
    // A filter on one shape keeps exactly that shape's exact counts.
    const base::Result<figures::ShapeFilter> odd = figures::ParseShapeFilter("odd 2-4");
    ASSERT_TRUE(odd);
    // No combination has two odd counts at once, so the three counts can be added without overlap.
    EXPECT_EQ(figures::KeptCombinations(*odd), figures::CombinationsWith(Shape::Odd, 2) +
                                                   figures::CombinationsWith(Shape::Odd, 3) +
                                                   figures::CombinationsWith(Shape::Odd, 4));
}

TEST(ShapeFilter, ReadsEntriesAndWritesThemInOrder) {
    // The input mixes the accepted separators (comma, semicolon, line ends) with a tab, spaces
    // around the hyphen, empty lines and a comment.
    const base::Result<figures::ShapeFilter> filter =
        figures::ParseShapeFilter("  consecutive 0 ;odd 2 - 4,\r\n\n sum\t120-170 # wide\n");
    ASSERT_TRUE(filter) << filter.error();
    // The text comes back in the order of the shapes, not of the input, with single spaces.
    // Reading it again must give an equal filter.
    EXPECT_EQ(filter->Text(), "sum 120-170, odd 2-4, consecutive 0");
    EXPECT_EQ(figures::ParseShapeFilter(filter->Text()), *filter);
    EXPECT_TRUE(filter->Keeps(figures::ShapesOf({1, 3, 20, 30, 33, 40})));   // sum 127, 4 odd
    // The sum is 126 with two odd numbers, both within their ranges, so the pair 1 and 2 alone
    // refuses this combination.
    EXPECT_FALSE(filter->Keeps(figures::ShapesOf({1, 2, 20, 30, 33, 40})));  // 1 2 consecutive
}

TEST(ShapeFilter, RefusesWhatIsNoFilterAndSaysWhy) {
    // Each reason is only the start of the expected message, so a long list of shapes can be cut
    // short here.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "the filter names no shape"},
        {" # only a comment\n", "the filter names no shape"},
        {"sums 120-170", "'sums 120-170': 'sums' is not a shape (sum, odd, low,"},
        {"odd", "'odd': odd needs a value or a range such as 0-6"},
        {"odd two", "'odd two': 'two' is not a value or a range such as 0-6"},
        {"odd 4-2", "'odd 4-2': the range runs from high to low"},
        {"odd 2-7", "'odd 2-7': odd takes values 0 to 6"},
        {"sum 0-100", "'sum 0-100': sum takes values 21 to 267"},
        {"digits 1", "'digits 1': digits takes values 2 to 6"},
        {"odd -1", "'odd -1': '-1' is not a value"},
        {"sum 120-170, odd 3, sum 100", "sum is given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const base::Result<figures::ShapeFilter> filter = figures::ParseShapeFilter(c.text);
        ASSERT_FALSE(filter);
        // With a start position of 0, rfind can match only at the front of the message, which
        // makes this a prefix check.
        EXPECT_EQ(filter.error().rfind(c.reason, 0), 0u) << filter.error();
    }
}

}  // namespace
