#pragma once
// A filter on the shapes of a combination ("sum 120-170, odd 2-4, consecutive 0"): for some
// shapes a range of values a ticket must have, and how many of all 10,737,573 combinations
// it keeps. Keeping a share of the combinations keeps exactly that share of the chance of the
// jackpot; no filter changes a ticket's own chance. It reads no file and knows no record.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "figures/CombinationShapes.h"

namespace figures {

struct ShapeRange {
    int lowest = 0;
    int highest = 0;
    bool operator==(const ShapeRange&) const = default;
};

struct ShapeFilter {
    std::array<std::optional<ShapeRange>, kShapeCount> ranges{};  // by IndexOf; none: any

    bool Keeps(const ShapeValues& values) const;
    // The filter as it is written, shapes in their standard order: "sum 120-170, odd 2-4".
    std::string Text() const;
    bool operator==(const ShapeFilter&) const = default;
};

// The filter `text` writes: entries "SHAPE VALUE" or "SHAPE LOWEST-HIGHEST" separated by
// commas, semicolons or line ends (a '#' starts a comment to the end of its line), each shape
// at most once, its values within the shape's own. Or why it is none, naming the entry.
base::Result<ShapeFilter> ParseShapeFilter(std::string_view text);

// The combinations `filter` keeps, counted by a visit of every combination (the shapes of a
// filter are not independent, so their exact shares do not multiply).
std::int64_t KeptCombinations(const ShapeFilter& filter);

}  // namespace figures
