#pragma once
// Naming the draws a report covers: a draw given as a date or a draw number, and the
// scope line of a span of draws ("draws 418 to 625, 1995-01-07 to 1997-01-04").
#include <string>
#include <string_view>

#include "base/Result.h"

namespace reports {

// The DrawIndex of `text` (an ISO date "1995-07-29" or a draw number "475") among
// `totalDraws` draws, or why none: no draw held has that date or number.
base::Result<int> DrawIndexOf(std::string_view text, int totalDraws);

// "draws 418 to 625, 1995-01-07 to 1997-01-04" for the DrawIndex span first..last;
// "draw 625, 1997-01-04" for one draw.
std::string DrawSpanText(int firstIndex, int lastIndex);

// "Saturday January 4, 1997": the date of draw `index` as a sentence writes it (the screens'
// padding of the day taken out).
std::string DrawDateText(int index);

}  // namespace reports
