#include "figures/RandomSetFigures.h"

#include <utility>

namespace figures {

namespace {

// Row pattern q shows the three cells of the value q + 1, most significant bit at the left:
// 0 = "001", 1 = "010", 2 = "011", 3 = "100", 4 = "101", 5 = "110", 6 = "111".
constexpr std::array<std::array<int, kGlyphRows>, 10> kDigitFont{{
    {6, 4, 4, 4, 4, 4, 6},  // 0
    {1, 1, 1, 1, 1, 1, 1},  // 1
    {6, 4, 0, 1, 3, 3, 6},  // 2
    {6, 4, 0, 2, 0, 4, 6},  // 3
    {3, 4, 4, 6, 0, 0, 0},  // 4
    {6, 3, 3, 6, 0, 4, 6},  // 5
    {6, 4, 3, 3, 6, 4, 6},  // 6
    {6, 0, 0, 1, 1, 3, 3},  // 7
    {6, 4, 6, 1, 6, 4, 6},  // 8
    {6, 4, 6, 0, 0, 4, 6},  // 9
}};

constexpr int kBoxPitch = 100;     // boxes stand 100 pixels apart across
constexpr int kLowerOffset = 198;  // odd positions are the lower boxes
constexpr int kTensCentre = 37;    // block centres of cell 0 from the box's pitch origin
constexpr int kUnitsCentre = 80;
constexpr int kCellPitch = 10;
constexpr int kRowPitch = 19;
constexpr int kFirstRowTop = 28;
constexpr int kBlockHeight = 20;

int VerticalOffset(int position) {
    return position % 2 == 0 ? 0 : kLowerOffset;
}

void AddGlyph(std::vector<Block>& blocks, int digit, int firstCentre, int v) {
    for (int row = 0; row < kGlyphRows; ++row) {
        for (int cell = 0; cell < kGlyphCells; ++cell) {
            if (!GlyphCellFilled(digit, row, cell))
                continue;
            const int x0 = firstCentre + kCellPitch * cell;
            const int top = kRowPitch * row + kFirstRowTop + v;
            blocks.push_back({x0 - 3, x0 + 6, top, top + kBlockHeight});
        }
    }
}

}  // namespace

void SortRandomSet(RandomNumbers& set) {
    for (std::size_t i = 0; i + 1 < set.size(); ++i) {
        for (std::size_t j = i + 1; j < set.size(); ++j) {
            if (set[i] > set[j])
                std::swap(set[i], set[j]);
        }
    }
}

bool GlyphCellFilled(int digit, int row, int cell) {
    if (digit < 0 || digit > 9 || row < 0 || row >= kGlyphRows || cell < 0 || cell >= kGlyphCells)
        return false;
    const int value =
        kDigitFont[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)] + 1;
    return (value >> (kGlyphCells - 1 - cell)) & 1;
}

BoxRect RandomBox(int position) {
    const int left = kBoxPitch * position + 8;
    const int top = VerticalOffset(position) + 10;
    return {left, top, left + 122, top + 170};
}

std::vector<Block> NumberBlocks(int position, int number) {
    std::vector<Block> blocks;
    const int origin = kBoxPitch * position;
    const int v = VerticalOffset(position);
    const int tens = number / 10;
    if (tens > 0)
        AddGlyph(blocks, tens, origin + kTensCentre, v);
    AddGlyph(blocks, number % 10, origin + kUnitsCentre, v);
    return blocks;
}

}  // namespace figures
