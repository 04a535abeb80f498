// The grid as data: which number a position names, and what clicks do to the six slots.
#include <gtest/gtest.h>

#include "entry/EntryGrid.h"

namespace {

using entry::EntrySlots;

TEST(EntryGrid, PositionsNameTheNumberOfTheirCell) {
    struct Case {
        int x, y, number;
    };
    const Case cases[] = {
        {43, 143, 1},   {78, 160, 1},   {79, 160, 8},    // the column 0/1 edge
        {119, 160, 8},  {120, 160, 15}, {60, 178, 1},    // the row 0/1 edge
        {60, 179, 2},   {60, 217, 2},   {60, 218, 3},    //
        {60, 400, 7},   {290, 160, 43}, {290, 330, 47},  // column 6 holds 43..47
        {290, 340, 0},  {290, 400, 0},                   // its two empty cells
        {1000, 160, 0}, {60, 460, 0},   {60, 100, 0},    // right of, below, above the grid
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entry::NumberAt(c.x, c.y), c.number) << "(" << c.x << ", " << c.y << ")";
    }
    // Just left of the grid the truncation toward zero still gives column 0: the click band
    // keeps those positions out.
    EXPECT_EQ(entry::NumberAt(20, 160), 1);
    EXPECT_FALSE(entry::InClickBand(42, 160));
    EXPECT_TRUE(entry::InClickBand(43, 143));
    EXPECT_TRUE(entry::InClickBand(323, 410));
    EXPECT_FALSE(entry::InClickBand(324, 160));
    EXPECT_FALSE(entry::InClickBand(60, 142));
    EXPECT_FALSE(entry::InClickBand(60, 411));
}

TEST(EntryGrid, EveryNumberIsNamedByItsOwnCell) {
    for (int a = 1; a <= 47; ++a) {
        const entry::Corners frame = entry::CellFrame(a);
        EXPECT_EQ(entry::NumberAt((frame.x1 + frame.x2) / 2, (frame.y1 + frame.y2) / 2), a);
    }
}

TEST(EntryGrid, ClicksSelectDeselectAndKeepTheSlotsAscending) {
    EntrySlots slots{0, 1, 16, 19, 23, 33, 46};
    EXPECT_TRUE(entry::ClickNumber(slots, 23));
    EXPECT_EQ(slots, (EntrySlots{0, 0, 1, 16, 19, 33, 46}));
    EXPECT_TRUE(entry::IsIncomplete(slots));
    EXPECT_FALSE(entry::ClickNumber(slots, 24));
    EXPECT_EQ(slots, (EntrySlots{0, 1, 16, 19, 24, 33, 46}));
    EXPECT_FALSE(entry::IsIncomplete(slots));

    // A seventh number changes nothing.
    EXPECT_FALSE(entry::ClickNumber(slots, 2));
    EXPECT_EQ(slots, (EntrySlots{0, 1, 16, 19, 24, 33, 46}));

    // The same number twice leaves the entry as it was.
    const EntrySlots before = slots;
    entry::ClickNumber(slots, 16);
    entry::ClickNumber(slots, 16);
    EXPECT_EQ(slots, before);
}

TEST(EntryGrid, TheFirstClickSortsADrawHeldInDrawingOrder) {
    EntrySlots slots{0, 28, 36, 22, 41, 44, 4};
    EXPECT_TRUE(entry::ClickNumber(slots, 4));
    EXPECT_EQ(slots, (EntrySlots{0, 0, 22, 28, 36, 41, 44}));

    EntrySlots empty{};
    entry::ClickNumber(empty, 47);
    entry::ClickNumber(empty, 5);
    EXPECT_EQ(empty, (EntrySlots{0, 0, 0, 0, 0, 5, 47}));
}

TEST(EntryGrid, SlotTexts) {
    EXPECT_EQ(entry::SlotText(0), "  0 ");
    EXPECT_EQ(entry::SlotText(1), "  1 ");
    EXPECT_EQ(entry::SlotText(16), " 16 ");
    EXPECT_EQ(entry::SlotText(47), " 47 ");
}

}  // namespace
