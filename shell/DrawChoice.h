#pragma once
// Choosing a draw on a date-selection screen in one step, by its date or its number ("Go to
// Date...", a click on a day of the month calendar): which draws the open screen can choose,
// which one a typed date or number names, and making one the chosen draw as the cursor
// buttons do. It shows nothing; the handlers ask and redraw.
#include <string_view>

#include "base/Result.h"

namespace shell {

// The draws a date-selection screen chooses among, by DrawIndex, first and last included.
struct ChoosableDraws {
    int first = 0;
    int last = 0;
};

// The open screen's: every draw held (0..CursorLimit - 1) on the Frequency Chart's and the
// Archives' selection; the last 208 draws and the next one on the data entry's.
ChoosableDraws ChoosableDrawsNow();

// The draw `text` names among `draws`: a draw number ("475") or a date in any form a results
// file gives it ("1995-07-29", "7/29/1995", "July 29, 1995", "Sat 7/29/1995"); else why none,
// in words a person reads (no such date, no draw on that day, a draw this screen does not
// choose).
base::Result<int> DrawNamedBy(std::string_view text, ChoosableDraws draws);

// Makes draw `drawIndex`, one of ChoosableDrawsNow, the chosen one (on the data entry's
// selection its row with it) and redraws the date panel. Nothing while no date-selection
// screen is in front.
void ChooseDraw(int drawIndex);

// Whether `state` is one of the three date-selection screens (5, 7, 8).
bool IsDateSelectionState(int state);

}  // namespace shell
