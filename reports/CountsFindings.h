#pragma once
// What the count reports share (frequency and chart): each number's count beside what a
// fair draw gives over the same draws, its own p and Holm's; the verdict on the most uneven
// count, adjusted for the 47 numbers compared; the chi-squared test of all 47 counts (its p
// simulated where a number expects fewer than 5); and the fair range of the chart.
#include <string>

#include "figures/ChartFigures.h"
#include "figures/FairRange.h"
#include "reports/Report.h"

namespace reports {

// Sets the counts table, the tests, the verdict and its notes into `report`, for counts over
// `draws` draws that `scope` names in a sentence ("the 208 draws of the past 2 years").
void SetCountsFindings(Report& report, const figures::NumberCounts& counts,
                       const figures::NumberBars& bars, int draws, const std::string& scope,
                       const figures::CountRange& fairRange);

// "A fair draw puts 95 of 100 numbers' counts over 208 draws between 18 and 36 ...": the
// fair range's note, with how many of the shown counts lie in it.
std::string FairRangeNote(const figures::CountRange& range, int draws, const std::string& what,
                          int within, int shown);

// The items at the least p, grouped by count: "number 13, drawn 17 times", "numbers 17 and
// 37, drawn 36 times each", "numbers 14 and 15, never drawn" (`verb` "drawn").
std::string ExtremeItemsText(const std::vector<int>& numbers, const std::vector<int>& counts,
                             const std::string& verb);

// "about 2.3", "about 0.29", "none": an expected number of items.
std::string AboutText(double expected);

}  // namespace reports
