#pragma once
// Dates as people write them in results files, turned into the draw they name, and a
// draw's day as messages name it. The forms read:
//   1991-01-12; 1/12/1991 or 01/12/1991 (month first); Jan 12, 1991 or January 12 1991;
//   12 January 1991 or 12-Jan-1991; the year also in two digits, read as 1991 to 2090
//   (1/12/91, 12-Jan-91; an ISO date keeps its four);
// each optionally after a weekday ("Saturday, January 12, 1991", "Sat 1/12/1991"), which must
// be the date's, and before a time of day ("12:00:00 AM", "T00:00:00", ISO 8601's
// "T00:00:00.000", "00:00:00Z", "T00:00:00+01:00"). Month and weekday
// names are English, in any case, whole or their first three letters ("Sept" too). It knows
// nothing of files or of the record in use.
#include <string>
#include <string_view>

#include "base/Result.h"

namespace history {

// The DrawIndex of the draw on the date `text` names (0 = Saturday January 12, 1991);
// or why it is none ("Thursday 1991-01-17 is not a draw day (...)"), for a
// text that is no date, a weekday that is not the date's, a date before the first draw and a
// day that is no Saturday or Wednesday.
base::Result<int> DrawIndexOfWrittenDate(std::string_view text);

// "Saturday 1991-01-12": the weekday and ISO date of a draw, as messages name it.
std::string DrawDayText(int drawIndex);

}  // namespace history
