// The random set's figures: the in-place sort, the block glyphs and where a number's blocks
// stand in its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "figures/RandomSetFigures.h"

namespace {

using figures::GlyphCellFilled;
using figures::NumberBlocks;

// The glyph of `digit` as seven rows of "0"/"1", leftmost cell first.
std::vector<std::string> Glyph(int digit) {
    std::vector<std::string> rows;
    for (int r = 0; r < figures::kGlyphRows; ++r) {
        std::string row;
        for (int j = 0; j < figures::kGlyphCells; ++j)
            row += GlyphCellFilled(digit, r, j) ? '1' : '0';
        rows.push_back(row);
    }
    return rows;
}

TEST(RandomSetFigures, SortsAscendingInPlace) {
    const std::pair<figures::RandomNumbers, figures::RandomNumbers> cases[] = {
        {{47, 46, 45, 3, 2, 1}, {1, 2, 3, 45, 46, 47}},
        {{9, 30, 1, 17, 8, 22}, {1, 8, 9, 17, 22, 30}},
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
    };
    for (auto [set, sorted] : cases) {
        figures::SortRandomSet(set);
        EXPECT_EQ(set, sorted);
    }
}

TEST(RandomSetFigures, GlyphsOfTheDigitFont) {
    EXPECT_EQ(Glyph(1), std::vector<std::string>(7, "010"));
    EXPECT_EQ(Glyph(8),
              (std::vector<std::string>{"111", "101", "111", "010", "111", "101", "111"}));
    EXPECT_EQ(Glyph(4),
              (std::vector<std::string>{"100", "101", "101", "111", "001", "001", "001"}));
    EXPECT_EQ(Glyph(2),
              (std::vector<std::string>{"111", "101", "001", "010", "100", "100", "111"}));
    EXPECT_FALSE(GlyphCellFilled(10, 0, 0));
    EXPECT_FALSE(GlyphCellFilled(8, 7, 0));
}

TEST(RandomSetFigures, BoxesStandInAZigzag) {
    const figures::BoxRect boxes[] = {{8, 10, 130, 180},   {108, 208, 230, 378},
                                      {208, 10, 330, 180}, {308, 208, 430, 378},
                                      {408, 10, 530, 180}, {508, 208, 630, 378}};
    for (int k = 0; k < 6; ++k) {
        const auto box = figures::RandomBox(k);
        const auto& want = boxes[k];
        EXPECT_EQ(box.left, want.left) << k;
        EXPECT_EQ(box.top, want.top) << k;
        EXPECT_EQ(box.right, want.right) << k;
        EXPECT_EQ(box.bottom, want.bottom) << k;
    }
}

TEST(RandomSetFigures, BlocksOfOneAndTwoDigitNumbers) {
    // 7 in the lower box 3: only the units place, x 377..406, rows from y 226.
    const auto seven = NumberBlocks(3, 7);
    int left = 1000, right = 0;
    for (const auto& b : seven) {
        left = std::min(left, b.firstX);
        right = std::max(right, b.lastX);
    }
    EXPECT_EQ(left, 377);
    EXPECT_EQ(right, 406);
    EXPECT_EQ(seven.front(), (figures::Block{377, 386, 226, 246}));
    EXPECT_EQ(seven.size(), 9u);  // the cells of 7's glyph

    // 18 in box 0: 1's seven blocks in the tens centre column, then 8's.
    const auto eighteen = NumberBlocks(0, 18);
    ASSERT_EQ(eighteen.size(), 7u + 17u);
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(eighteen[r], (figures::Block{44, 53, 28 + 19 * r, 48 + 19 * r})) << r;
    EXPECT_EQ(eighteen[7], (figures::Block{77, 86, 28, 48}));
}

}  // namespace
