#pragma once
// The data-entry grid as plain data: where each of the 47 numbers stands, which number a
// click names, and what a click on a number does to the six entry slots. It draws nothing
// and knows no window; the Enter New Data screen paints from it.
//
// Number a (1..47) stands in column (a - 1) div 7 and row (a - 1) mod 7: each column holds
// seven consecutive numbers downwards; column 6 has no number in rows 5 and 6.
#include <array>
#include <cstdint>
#include <string>

#include "history/Draw.h"

namespace entry {

constexpr int kSlots = history::kNumbersPerDraw;  // one slot for each number of the draw

// Slots 1..6 (index 0 unused), 0 for an empty slot, as EntryNumbers holds them.
using EntrySlots = std::array<std::uint8_t, kSlots + 1>;

// Two opposite corners of a drawn outline, both on the outline (as DrawFrame takes them).
struct Corners {
    int x1;
    int y1;
    int x2;
    int y2;
};

struct TextPosition {
    int x;
    int y;
};

// The cell frame, the selection rectangle and the label of number `a` (1..47).
Corners CellFrame(int a);
Corners SelectionRect(int a);
TextPosition LabelPosition(int a);

// Slot s (1..6): its box and where its text stands.
Corners SlotBox(int s);
TextPosition SlotTextPosition(int s);

// The middle of number a's cell, where a pick by keyboard clicks; and the keyboard's mark
// around the cell, in the gaps between the cells (right and bottom edges excluded).
TextPosition CellCentre(int a);
Corners CellMark(int a);

// The number under client position (x, y), or 0 for none (outside the 7 x 7 grid or on one
// of the two empty cells).
int NumberAt(int x, int y);

// Whether a left-button click at (x, y) is inside the band the grid takes clicks from.
bool InClickBand(int x, int y);

// A click on number `a`: deselects it when a slot holds it, else puts it in the first empty
// slot (nothing changes when all six are full); then sorts the slots ascending, empty slots
// first. Returns true when `a` was deselected.
bool ClickNumber(EntrySlots& slots, int a);

// True when a slot is empty: the entry cannot be saved.
bool IsIncomplete(const EntrySlots& slots);

// The 4-character slot text: "  7 " for one digit, " 23 " for two, "  0 " for an empty slot.
std::string SlotText(int value);

}  // namespace entry
