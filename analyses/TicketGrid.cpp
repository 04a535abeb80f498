/*
 * Converts between a ticket number and its pixels, filling the grid column by column. Left and Top
 * give a cell's corner, the frame, label, centre and mark functions build on them, and
 * TicketNumberAt goes the other way.
 */
#include "analyses/TicketGrid.h"

#include "history/Draw.h"

namespace analyses {

namespace {

int Left(int a) {
    return kGridLeft + kColumnStep * ((a - 1) / kGridRows);
}
int Top(int a) {
    return kGridTop + kRowStep * ((a - 1) % kGridRows);
}

constexpr int kPickInset = 4;
constexpr int kDigitWidth = 8;  // the system font's digits
constexpr int kLabelDown = 7;   // a 16-pixel text cell in the middle of the cell

}  // namespace

platform::Rect CellFrame(int a) {
    return {Left(a), Top(a), Left(a) + kCellWidth, Top(a) + kCellHeight};
}

platform::Rect PickFrame(int a) {
    return {Left(a) + kPickInset, Top(a) + kPickInset, Left(a) + kCellWidth - kPickInset,
            Top(a) + kCellHeight - kPickInset};
}

platform::Point LabelAt(int a) {
    // Centres by digit count: 9 starts 14 pixels into its cell, 10 starts 10 pixels in.
    const int digits = a < 10 ? 1 : 2;
    return {Left(a) + (kCellWidth - digits * kDigitWidth) / 2 + 1, Top(a) + kLabelDown};
}

platform::Point CellCentre(int a) {
    return {Left(a) + kCellWidth / 2, Top(a) + kCellHeight / 2};
}

platform::Rect CellMark(int a) {
    return {Left(a) - 2, Top(a) - 2, Left(a) + kCellWidth + 3, Top(a) + kCellHeight + 3};
}

int TicketNumberAt(int x, int y) {
    // Tested before dividing, since division truncates towards zero and would put points just
    // outside into column or row 0.
    if (x < kGridLeft || y < kGridTop) {
        return 0;
    }
    const int column = (x - kGridLeft) / kColumnStep;
    const int row = (y - kGridTop) / kRowStep;
    const int number = kGridRows * column + row + 1;
    // Column 6, row 4 gives 47; row 5 would give 48, an empty place.
    if (column >= kGridColumns || row >= kGridRows || number > history::kHighestNumber) {
        return 0;
    }
    return number;
}

}  // namespace analyses
