// The trend walk, its count text and end date: the published cases of the built-in record
// and a record shorter than the selection's limit.
#include <gtest/gtest.h>

#include <algorithm>

#include "figures/BuiltInArchive.h"
#include "figures/TrendFigures.h"

namespace {

using figures::ComputeTrend;
using figures::TrendPoint;

// Number, start and end of the walk are fixed by the archive index: starting at 0, the 600-draw
// limit ends it at index 599, and the last point stands at x 8 + 599 = 607. The hits must agree
// with the line's end, as 96 hits for number 39 give 220 + 504 - 655.68 = 68.32, so y 68.
TEST(TrendFigures, LineFromTheFirstDraw) {
    const auto& archive = BuiltInArchive();
    struct Case {
        int number;
        TrendPoint end;
        int hits;  // the draws that lift the line, as the trend report counts them
    };
    for (const Case c :
         {Case{1, {607, 177}, 82}, Case{39, {607, 68}, 96}, Case{7, {607, 342}, 61}}) {
        const auto trend = ComputeTrend(archive, 0, 625, c.number);
        ASSERT_EQ(trend.points.size(), 600u) << c.number;
        EXPECT_EQ(trend.points.front().x, 8);
        EXPECT_EQ(trend.points.back(), c.end) << c.number;
        EXPECT_EQ(trend.hits, c.hits) << c.number;
    }
    const auto one = ComputeTrend(archive, 0, 625, 1);
    EXPECT_EQ(std::vector<TrendPoint>(one.points.begin(), one.points.begin() + 3),
              (std::vector<TrendPoint>{{8, 221}, {9, 222}, {10, 223}}));
}

TEST(TrendFigures, CountTextsAndEndDates) {
    const auto& archive = BuiltInArchive();
    struct Case {
        int start;
        const char* count;
        int endIndex;
        const char* endDate;
    };
    // The starts surround the limit: 24 + 599 = 623 stops one draw short of the newest, 25 ends
    // exactly on it, and later starts run out of draws first. A single draw takes the singular
    // text.
    const Case cases[] = {
        {0, "600  Draws", 599, "Wednesday  October  9, 1996"},
        {24, "600  Draws", 623, "Wednesday  January  1, 1997"},
        {25, "600  Draws", 624, "Saturday  January  4, 1997"},
        {500, "125  Draws", 624, "Saturday  January  4, 1997"},
        {623, "2  Draws", 624, "Saturday  January  4, 1997"},
        {624, "1 Draw", 624, "Saturday  January  4, 1997"},
    };
    for (const Case& c : cases) {
        const auto trend = ComputeTrend(archive, c.start, 625, 1);
        EXPECT_EQ(trend.countText, c.count) << c.start;
        EXPECT_EQ(trend.endIndex, c.endIndex) << c.start;
        EXPECT_EQ(trend.endDateText, c.endDate) << c.start;
        EXPECT_EQ(static_cast<int>(trend.points.size()), std::min(625 - c.start, 600));
    }
}

// The shortest walk: its only point already includes the newest draw's step, so 220 itself is
// never plotted.
TEST(TrendFigures, OneSegmentFromTheLastDraw) {
    const auto& archive = BuiltInArchive();
    const std::vector<int> newest{1, 16, 19, 23, 33, 46};
    for (int number = 1; number <= 47; ++number) {
        const bool drawn = std::find(newest.begin(), newest.end(), number) != newest.end();
        const auto trend = ComputeTrend(archive, 624, 625, number);
        EXPECT_EQ(trend.points, (std::vector<TrendPoint>{{8, drawn ? 213 : 221}})) << number;
        EXPECT_EQ(trend.hits, drawn ? 1 : 0) << number;
    }
}

TEST(TrendFigures, TheWalkStopsAtTheLimitAndAtTheRecordsEnd) {
    const std::vector<history::Draw> archive(300, history::Draw{1, 2, 3, 4, 5, 6});
    // Every draw a hit: each step lifts the line 6.83 pixels.
    const auto limited = ComputeTrend(archive, 250, 280, 6);
    ASSERT_EQ(limited.points.size(), 30u);
    // The last of 30 points is at x 8 + 29 = 37, and 220 - 204.9 = 15.1 truncates to y 15.
    EXPECT_EQ(limited.points.back(), (TrendPoint{37, static_cast<int>(220 - 30 * 6.83)}));
    EXPECT_EQ(limited.countText, "30  Draws");
    // A limit beyond the draws held never reads past them.
    EXPECT_EQ(ComputeTrend(archive, 250, 400, 6).points.size(), 50u);
}

}  // namespace
