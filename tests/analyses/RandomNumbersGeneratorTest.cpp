// The random set on its rendered surface: sorted in place, each number's block glyphs in its
// box's digit colour with every empty cell wiped, the tens place empty for 1..9, and a new set
// on every press.
#include <algorithm>
#include <set>

#include "analyses/ArchiveScreensFixture.h"
#include "figures/RandomSetFigures.h"

namespace {

constexpr int kOpenRandomGenerator = 1009;
constexpr int kGenerate = 1019;

namespace color = platform::color;

constexpr platform::COLORREF kDigitColors[6] = {color::Blue,   color::Orange, color::Magenta,
                                                color::Yellow, color::Green,  color::Red};
constexpr platform::COLORREF kOutlineColors[6] = {color::Yellow,  color::Green, color::Cyan,
                                                  color::Magenta, color::Red,   color::Blue};

class RandomGeneratorScreen : public ArchiveScreens {
  protected:
    // Box k shows number n: its outline, and for both places every glyph cell's block centre
    // in the digit colour when filled and light grey when not (the tens place all grey for 1..9).
    static void ExpectBox(int k, int n) {
        const int v = k % 2 == 0 ? 0 : 198;
        EXPECT_EQ(Shown().Pixel(100 * k + 60, v + 10), kOutlineColors[k]) << "outline of box " << k;
        const int digits[2] = {n / 10, n % 10};
        const int centres[2] = {100 * k + 37, 100 * k + 80};
        for (int place = 0; place < 2; ++place) {
            for (int r = 0; r < figures::kGlyphRows; ++r) {
                for (int j = 0; j < figures::kGlyphCells; ++j) {
                    const bool filled = (place == 1 || digits[0] > 0) &&
                                        figures::GlyphCellFilled(digits[place], r, j);
                    const platform::COLORREF shown =
                        Shown().Pixel(centres[place] + 10 * j + 1, 19 * r + 38 + v);
                    EXPECT_EQ(shown, filled ? kDigitColors[k] : kGrey)
                        << "number " << n << " in box " << k << ", place " << place << ", row " << r
                        << ", cell " << j;
                }
            }
        }
    }
};

TEST_F(RandomGeneratorScreen, ShowsTheSetSortedInPlace) {
    S().RandomSet = {30, 7, 47, 1, 12, 9};
    ASSERT_TRUE(Press(kOpenRandomGenerator));
    const figures::RandomNumbers sorted{1, 7, 9, 12, 30, 47};
    EXPECT_EQ(S().RandomSet, sorted);
    for (int k = 0; k < 6; ++k)
        ExpectBox(k, sorted[static_cast<std::size_t>(k)]);
    // 7 alone in box 1: its glyph spans x 177..206, nothing of it further left.
    const platform::COLORREF orange = kDigitColors[1];
    EXPECT_EQ(Count(orange, {113, 213, 177, 374}), 0);
    EXPECT_GT(Count(orange, {177, 226, 178, 246}), 0);
    EXPECT_GT(Count(orange, {206, 226, 207, 246}), 0);
    EXPECT_EQ(Count(orange, {207, 213, 226, 374}), 0);
    EXPECT_EQ(Shown().Pixel(1, 200), color::Magenta) << "the magenta frame";
}

// Every pixel of a box in the digit colour lies in the block of a filled glyph cell, and every
// pixel of such a block is in it: a block is x0 - 3..x0 + 6 by 19r + 28..19r + 47 (below the
// box's offset), whatever draws it.
TEST_F(RandomGeneratorScreen, EachBlockIsExactlyItsTenByTwentyPixels) {
    S().RandomSet = {1, 7, 9, 12, 30, 47};
    ASSERT_TRUE(Press(kOpenRandomGenerator));
    for (int k : {1, 5}) {  // 7 alone in the units place; 47 in both places
        const int n = S().RandomSet[static_cast<std::size_t>(k)];
        const int v = k % 2 == 0 ? 0 : 198;
        const int digits[2] = {n / 10, n % 10};
        const int centres[2] = {100 * k + 37, 100 * k + 80};
        const auto inBlock = [&](int x, int y) {
            for (int place = 0; place < 2; ++place) {
                for (int r = 0; r < figures::kGlyphRows; ++r) {
                    for (int j = 0; j < figures::kGlyphCells; ++j) {
                        const int x0 = centres[place] + 10 * j;
                        const int top = 19 * r + 28 + v;
                        if ((place == 1 || digits[0] > 0) &&
                            figures::GlyphCellFilled(digits[place], r, j) && x >= x0 - 3 &&
                            x <= x0 + 6 && y >= top && y < top + 20) {
                            return true;
                        }
                    }
                }
            }
            return false;
        };
        const figures::BoxRect box = figures::RandomBox(k);
        int mismatches = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                if ((Shown().Pixel(x, y) == kDigitColors[k]) != inBlock(x, y) &&
                    ++mismatches <= 5) {
                    ADD_FAILURE() << "box " << k << " at (" << x << ", " << y << ")";
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << "box " << k;
    }
}

TEST_F(RandomGeneratorScreen, EachPressShowsANewSet) {
    ASSERT_TRUE(Press(kOpenRandomGenerator));
    for (int press = 0; press < 5; ++press) {
        const auto before = S().RandomSet;
        ASSERT_TRUE(Press(kGenerate));
        const auto after = S().RandomSet;
        EXPECT_NE(std::set<int>(after.begin(), after.end()),
                  std::set<int>(before.begin(), before.end()));
        EXPECT_TRUE(std::is_sorted(after.begin(), after.end())) << "the repaint sorted it";
        for (int k = 0; k < 6; ++k)
            ExpectBox(k, after[static_cast<std::size_t>(k)]);
    }
}

}  // namespace
