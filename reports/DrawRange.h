#pragma once
// The draws a shapes, filter or ticket report covers, as --period and --to choose them: the
// last is the draw --to names (a date or a draw number), else the newest; period 1..5 takes
// that period's number of draws up to the last (208, 104, 52, 26, 12), period 6 every draw
// from the first.
#include <string>

#include "base/Result.h"

namespace reports {

constexpr int kEveryDraw = 6;  // the period of every draw

struct DrawRange {
    int first = 0;  // DrawIndex
    int last = 0;   // DrawIndex, inclusive
    int Count() const { return last - first + 1; }
};

// The range, or why the record has none such: no draw for --to, or fewer draws up to it than
// the period takes.
base::Result<DrawRange> SelectDrawRange(int totalDraws, int period, const std::string& to);

// "draws 418 to 625, 1995-01-07 to 1997-01-04 (208 draws)", and "past 2 years: " before it
// for a period 1..5.
std::string DrawRangeText(const DrawRange& range, int period);

}  // namespace reports
