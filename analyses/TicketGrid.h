#pragma once
// Where the ticket screen's 47 numbers stand, as plain data: seven columns of seven, number
// a in column (a - 1) div 7 and row (a - 1) mod 7, as on the data-entry grid (so the keyboard
// steps over it as over that grid), in smaller cells that leave the right panel its room.
// It draws nothing and knows no window.
#include "platform/Geometry.h"

namespace analyses {

constexpr int kGridColumns = 7;
constexpr int kGridRows = 7;
constexpr int kGridLeft = 12;
constexpr int kGridTop = 30;
constexpr int kColumnStep = 38;  // pixels from one column of cells to the next
constexpr int kRowStep = 33;
constexpr int kCellWidth = 34;  // a cell's frame, left to right outline
constexpr int kCellHeight = 29;

// Number a's cell frame: its corners, both on the outline (as DrawFrame takes them).
platform::Rect CellFrame(int a);
// The frame that marks a picked number, inside its cell.
platform::Rect PickFrame(int a);
// The top left of number a's label, centred in its cell.
platform::Point LabelAt(int a);
// The middle of number a's cell, where a pick by keyboard clicks.
platform::Point CellCentre(int a);
// The keyboard's mark around number a's cell, in the gaps between the cells (right and
// bottom edges excluded).
platform::Rect CellMark(int a);
// The number whose cell, with the gap right of and below it, holds client position (x, y);
// 0 for none (off the grid, or the two empty places of the last column).
int TicketNumberAt(int x, int y);

}  // namespace analyses
