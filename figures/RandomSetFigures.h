#pragma once
// The random-set figures: the set sorted in place, the block-digit font and where each
// number's blocks stand in its box. Plain data; it draws nothing, knows no window and no
// colour.
#include <array>
#include <cstdint>
#include <vector>

namespace figures {

using RandomNumbers = std::array<std::uint8_t, 6>;

constexpr int kGlyphRows = 7;
constexpr int kGlyphCells = 3;

// Sorts ascending in place by exchanges: for i = 0..4, j = i + 1..5, slots i and j swap when
// slot i holds the larger number.
void SortRandomSet(RandomNumbers& set);

// True when cell `cell` (0..2, left to right) of row `row` (0..6, top to bottom) of the
// block glyph of `digit` (0..9) is filled; false outside those ranges.
bool GlyphCellFilled(int digit, int row, int cell);

struct BoxRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
// Box `position` (0..5 in ascending order): three upper and three lower boxes in a zigzag.
BoxRect RandomBox(int position);

// One filled block: vertical lines at x = firstX..lastX from y `top` to `bottom` (the end
// point not drawn), so 10 pixels wide and 20 tall.
struct Block {
    int firstX = 0;
    int lastX = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const Block&) const = default;
};
// The blocks of `number` (1..47) in box `position`: the tens glyph, left empty for 1..9,
// then the units glyph, row by row.
std::vector<Block> NumberBlocks(int position, int number);

}  // namespace figures
