// A wide pen's sloping line is painted from a shape kept for its slope and width: the same
// pixels as its dot and band worked out afresh, wherever the line starts, in sorted runs that
// neither overlap nor touch, and whatever other slopes were asked for in between.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "platform/WidePen.h"

namespace {

using platform::PixelRun;
using platform::Point;
using platform::SlopingLineShape;

using PixelSet = std::set<std::pair<int, int>>;

struct Slope {
    int dx;
    int dy;
    int width;
};

// Every slope of a few pixels each way, and a few longer ones, for thin and wide pens.
std::vector<Slope> Slopes() {
    std::vector<Slope> slopes;
    for (int width : {2, 3, 4, 5, 7, 12, 20}) {
        for (int dx = -9; dx <= 9; ++dx) {
            for (int dy = -9; dy <= 9; ++dy) {
                if (dx != 0 && dy != 0) {
                    slopes.push_back({dx, dy, width});
                }
            }
        }
        slopes.push_back({60, 7, width});
        slopes.push_back({-3, 15, width});
    }
    return slopes;
}

void Add(PixelSet& pixels, const PixelRun& run) {
    for (int x = run.left; x <= run.right; ++x) {
        pixels.insert({x, run.y});
    }
}

PixelSet FreshPixels(Point from, const Slope& s) {
    PixelSet pixels;
    platform::ForEachSlopingLineRun(from, {from.x + s.dx, from.y + s.dy}, s.width,
                                    [&](const PixelRun& run) { Add(pixels, run); });
    return pixels;
}

// The shape's pixels for a line from `from`; fails the test where its runs are out of order,
// overlap or touch.
PixelSet ShapePixels(const SlopingLineShape& shape, Point from) {
    PixelSet pixels;
    bool first = true;
    PixelRun last{};
    shape.ForEachRun(from, [&](const PixelRun& run) {
        EXPECT_LE(run.left, run.right);
        if (!first) {
            EXPECT_TRUE(run.y > last.y || (run.y == last.y && run.left > last.right + 1))
                << "row " << run.y << " at " << run.left;
        }
        first = false;
        last = run;
        Add(pixels, run);
    });
    return pixels;
}

TEST(SlopingLineShape, PaintsTheDotAndBandWorkedOutAfresh) {
    for (const Slope& s : Slopes()) {
        SCOPED_TRACE(testing::Message() << s.dx << " x " << s.dy << ", width " << s.width);
        const SlopingLineShape* shape = SlopingLineShape::Of(s.dx, s.dy, s.width);
        ASSERT_NE(shape, nullptr);
        for (Point from : {Point{0, 0}, Point{37, -5}, Point{-11, 250}}) {
            EXPECT_EQ(ShapePixels(*shape, from), FreshPixels(from, s));
        }
    }
}

TEST(SlopingLineShape, RepeatedSlopesGiveWhatTheyGaveFirst) {
    // Forwards, then backwards with each slope between two others: the kept shapes and band
    // corners are looked up among many others, some landing on the same place.
    const std::vector<Slope> slopes = Slopes();
    const Point from{5, 9};
    std::vector<PixelSet> shapes;
    std::vector<std::array<Point, 4>> corners;
    for (const Slope& s : slopes) {
        shapes.push_back(ShapePixels(*SlopingLineShape::Of(s.dx, s.dy, s.width), from));
        corners.push_back(platform::BandCorners(from, {from.x + s.dx, from.y + s.dy}, s.width));
    }
    for (std::size_t i = slopes.size(); i-- > 0;) {
        const Slope& s = slopes[i];
        const Slope& other = slopes[(i * 7 + 3) % slopes.size()];
        SCOPED_TRACE(testing::Message() << s.dx << " x " << s.dy << ", width " << s.width);
        SlopingLineShape::Of(other.dx, other.dy, other.width);
        EXPECT_EQ(platform::BandCorners(from, {from.x + s.dx, from.y + s.dy}, s.width), corners[i]);
        EXPECT_EQ(ShapePixels(*SlopingLineShape::Of(s.dx, s.dy, s.width), from), shapes[i]);
    }
}

TEST(SlopingLineShape, LongLinesAndWidePensAreNotKept) {
    EXPECT_EQ(SlopingLineShape::Of(3, 80, 4), nullptr);
    EXPECT_EQ(SlopingLineShape::Of(1, 1, 60), nullptr);
    EXPECT_NE(SlopingLineShape::Of(200, 3, 4), nullptr);  // long but level enough: few rows
}

}  // namespace
