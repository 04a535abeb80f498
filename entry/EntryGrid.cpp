#include "entry/EntryGrid.h"

#include <cmath>
#include <utility>

namespace entry {

namespace {

constexpr int kColumns = 7;
constexpr int kRows = 7;
constexpr int kColumnStep = 41;  // pixels from one column of cells to the next
constexpr int kRowStep = 39;

int Column(int a) {
    return (a - 1) / kRows;
}
int Row(int a) {
    return (a - 1) % kRows;
}

}  // namespace

Corners CellFrame(int a) {
    const int j = Column(a);
    const int i = Row(a);
    return {kColumnStep * j + 41, kRowStep * i + 141, kColumnStep * j + 78, kRowStep * i + 176};
}

Corners SelectionRect(int a) {
    const int j = Column(a);
    const int i = Row(a);
    return {kColumnStep * j + 47, kRowStep * i + 146, kColumnStep * j + 73, kRowStep * i + 172};
}

TextPosition LabelPosition(int a) {
    return {kColumnStep * Column(a) + 52, kRowStep * Row(a) + 151};
}

Corners SlotBox(int s) {
    return {48 * s - 4, 67, 48 * s + 34, 103};
}

TextPosition SlotTextPosition(int s) {
    return {48 * s + 3, 77};
}

TextPosition CellCentre(int a) {
    return {kColumnStep * Column(a) + 59, kRowStep * Row(a) + 158};
}

Corners CellMark(int a) {
    const int j = Column(a);
    const int i = Row(a);
    return {kColumnStep * j + 39, kRowStep * i + 139, kColumnStep * j + 81, kRowStep * i + 179};
}

int NumberAt(int x, int y) {
    // Computed in floating point and truncated toward zero, so the positions just left of
    // and above the grid still fall on column or row 0; the click band keeps them out.
    const int j = static_cast<int>(std::trunc((x - 38) / static_cast<double>(kColumnStep)));
    const int i = static_cast<int>(std::trunc((y - 140) / static_cast<double>(kRowStep)));
    if (j < 0 || j >= kColumns || i < 0 || i >= kRows || kRows * j + i >= history::kHighestNumber)
        return 0;
    return kRows * j + i + 1;
}

bool InClickBand(int x, int y) {
    return x > 42 && x < 324 && y > 142 && y < 411;
}

bool ClickNumber(EntrySlots& slots, int a) {
    bool deselected = false;
    for (int s = 1; s <= kSlots; ++s) {
        if (slots[s] == a) {
            slots[s] = 0;
            deselected = true;
            break;
        }
    }
    if (!deselected) {
        for (int s = 1; s <= kSlots; ++s) {
            if (slots[s] == 0) {
                slots[s] = static_cast<std::uint8_t>(a);
                break;
            }
        }
    }
    for (int s = 1; s < kSlots; ++s) {
        for (int t = s + 1; t <= kSlots; ++t) {
            if (slots[s] > slots[t])
                std::swap(slots[s], slots[t]);
        }
    }
    return deselected;
}

bool IsIncomplete(const EntrySlots& slots) {
    for (int s = 1; s <= kSlots; ++s) {
        if (slots[s] == 0)
            return true;
    }
    return false;
}

std::string SlotText(int value) {
    const std::string digits = std::to_string(value);
    return digits.size() >= 2 ? " " + digits + " " : "  " + digits + " ";
}

}  // namespace entry
