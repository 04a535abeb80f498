/*
 * Turns a written filter into ranges by shape, writes it back as text, tests a combination's shape
 * values against it and counts the combinations it keeps. Parsing splits the text into entries,
 * checks them one at a time and stops at the first bad one, so a caller gets a complete filter or
 * one message. Counting first packs the ranges that are set into a dense list, then builds
 * combinations number by number and drops a partial one as soon as it exceeds an upper bound.
 */
#include "figures/ShapeFilter.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "base/ListEntries.h"
#include "base/TextExcerpt.h"

namespace figures {

namespace {

constexpr int kPick = history::kNumbersPerDraw;
constexpr int kNumbers = history::kHighestNumber;
constexpr std::size_t kQuotedLength = 40;  // of an entry a message quotes

// Accepts digits only, to the very end of the text: "12x" fails because parsing stops before the
// x, and a value too large for int fails through ec. from_chars would take a leading minus, so
// that is refused separately, after the empty test that makes front() valid.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || ec != std::errc() ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string ShapeKeys() {
    std::string keys;
    for (const ShapeInfo& info : kShapes) {
        keys += (keys.empty() ? "" : ", ") + std::string(info.key);
    }
    return keys;
}

std::string RangeText(const ShapeRange& range) {
    return range.lowest == range.highest
               ? std::to_string(range.lowest)
               : std::to_string(range.lowest) + "-" + std::to_string(range.highest);
}

base::Result<std::pair<Shape, ShapeRange>> ParseEntry(std::string_view entry) {
    const std::string quoted = "'" + base::Excerpt(entry, kQuotedLength) + "'";
    const std::size_t blank = entry.find_first_of(" \t");
    const std::string_view key = entry.substr(0, std::min(blank, entry.size()));
    const std::optional<Shape> shape = ShapeNamed(key);
    if (!shape) {
        return base::Fail(quoted + ": '" + base::Excerpt(key, kQuotedLength) +
                          "' is not a shape (" + ShapeKeys() + ")");
    }
    const ShapeInfo& info = InfoOf(*shape);
    const std::string values = "a value or a range such as " + std::to_string(info.lowest) + "-" +
                               std::to_string(info.highest);
    if (blank == std::string_view::npos) {
        return base::Fail(quoted + ": " + std::string(key) + " needs " + values);
    }
    const std::string_view range = base::TrimmedBlanks(entry.substr(blank));
    const std::size_t dash = range.find('-');
    // Without a dash substr takes the whole text and the single value serves as both ends. "-5"
    // fails on the empty part before its dash, and "2-4-6" fails because "4-6" is not a whole
    // number.
    const std::optional<int> lowest = WholeNumber(base::TrimmedBlanks(range.substr(0, dash)));
    const std::optional<int> highest =
        dash == std::string_view::npos ? lowest
                                       : WholeNumber(base::TrimmedBlanks(range.substr(dash + 1)));
    if (!lowest || !highest) {
        return base::Fail(quoted + ": '" + base::Excerpt(range, kQuotedLength) + "' is not " +
                          values);
    }
    if (*lowest > *highest) {
        return base::Fail(quoted + ": the range runs from high to low");
    }
    // The ends are known to be in order here, so one test at each end holds the whole range within
    // the shape's own.
    if (*lowest < info.lowest || *highest > info.highest) {
        return base::Fail(quoted + ": " + std::string(key) + " takes values " +
                          std::to_string(info.lowest) + " to " + std::to_string(info.highest));
    }
    return std::pair{*shape, ShapeRange{*lowest, *highest}};
}

// The shapes a filter has a range for (IndexOf), and their ranges, in the same order.
struct Bounds {
    // Only the first `count` slots are filled, so the checks in the visit loop over the filter's
    // shapes alone.
    int count = 0;
    std::array<int, kShapeCount> shape{};
    std::array<int, kShapeCount> lowest{};
    std::array<int, kShapeCount> highest{};
};

Bounds BoundsOf(const ShapeFilter& filter) {
    Bounds bounds;
    for (int s = 0; s < kShapeCount; ++s) {
        if (const std::optional<ShapeRange>& range = filter.ranges[s]) {
            bounds.shape[bounds.count] = s;
            bounds.lowest[bounds.count] = range->lowest;
            bounds.highest[bounds.count] = range->highest;
            ++bounds.count;
        }
    }
    return bounds;
}

// Tests upper bounds only: a partial combination below a lowest value may still reach it with
// later numbers.
bool WithinHighest(const ShapeValues& values, const Bounds& bounds) {
    for (int b = 0; b < bounds.count; ++b) {
        if (values[bounds.shape[b]] > bounds.highest[b]) {
            return false;
        }
    }
    return true;
}

bool Within(const ShapeValues& values, const Bounds& bounds) {
    for (int b = 0; b < bounds.count; ++b) {
        const int value = values[bounds.shape[b]];
        if (value < bounds.lowest[b] || value > bounds.highest[b]) {
            return false;
        }
    }
    return true;
}

// The kept combinations that complete `part` with `Left` more numbers. Every shape only grows
// as a greater number joins, so a part above the filter's range leads to none.
template <int Left>
std::int64_t Kept(const ShapeTally& part, const Bounds& bounds) {
    std::int64_t kept = 0;
    // Numbers join in ascending order, so a combination is met once. The upper limit leaves room
    // for the Left - 1 greater numbers still to come: with Left = 6 the first number stops at 42,
    // leaving 43 to 47.
    for (int n = part.last + 1; n <= kNumbers - Left + 1; ++n) {
        // Working on a copy leaves `part` unchanged for the next n, so nothing has to be undone.
        ShapeTally next = part;
        next.Add(n);
        // The last number completes the combination, so both ends are tested and the result adds 0
        // or 1. This branch also ends the template recursion.
        if constexpr (Left == 1) {
            kept += Within(next.values, bounds);
        } else if (WithinHighest(next.values, bounds)) {
            kept += Kept<Left - 1>(next, bounds);
        }
    }
    return kept;
}

}  // namespace

// Both ends are inclusive, and a shape without a range accepts any value.
bool ShapeFilter::Keeps(const ShapeValues& values) const {
    for (int s = 0; s < kShapeCount; ++s) {
        const std::optional<ShapeRange>& range = ranges[s];
        if (range && (values[s] < range->lowest || values[s] > range->highest)) {
            return false;
        }
    }
    return true;
}

// Follows the order of kShapes, so filters with equal ranges give the same text however their
// entries were ordered. A range with equal ends is written as one value, which ParseEntry reads
// back as both ends.
std::string ShapeFilter::Text() const {
    std::string text;
    for (const ShapeInfo& info : kShapes) {
        if (const std::optional<ShapeRange>& range = ranges[IndexOf(info.shape)]) {
            text += (text.empty() ? "" : ", ") + std::string(info.key) + " " + RangeText(*range);
        }
    }
    return text;
}

base::Result<ShapeFilter> ParseShapeFilter(std::string_view text) {
    ShapeFilter filter;
    const std::vector<std::string_view> entries = base::ListEntries(text);
    if (entries.empty()) {
        return base::Fail("the filter names no shape (" + ShapeKeys() + ")");
    }
    for (const std::string_view entry : entries) {
        const base::Result<std::pair<Shape, ShapeRange>> parsed = ParseEntry(entry);
        if (!parsed) {
            return base::Fail(parsed.error());
        }
        std::optional<ShapeRange>& range = filter.ranges[IndexOf(parsed->first)];
        // A filled slot means an earlier entry named this shape. "odd 2, odd 3" is refused rather
        // than letting the last one win.
        if (range) {
            return base::Fail(std::string(InfoOf(parsed->first).key) + " is given twice");
        }
        range = parsed->second;
    }
    return filter;
}

// A filter without ranges has no bounds to fail, so the visit reaches and counts every
// combination; tight upper bounds shorten it.
std::int64_t KeptCombinations(const ShapeFilter& filter) {
    return Kept<kPick>(ShapeTally{}, BoundsOf(filter));
}

}  // namespace figures
