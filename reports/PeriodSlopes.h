#pragma once
// The slope tests of the Regression Analyzer's five periods, from one number's hits in the
// newest 208 draws: each period's least-squares slope of hits on time, tested by Student's
// t where the period expects 5 hits or more, exactly given the hits where it expects fewer
// (Statistics.h). The report and the simulation of fair hits both test through here, so a
// simulated record is tested exactly as the record is.
#include <array>

#include "history/DrawHistory.h"

namespace reports {

constexpr int kPeriods = 5;

struct PeriodSlope {
    int period = 0;
    int draws = 0;
    int hits = 0;
    bool tested = false;  // false when the number was drawn in none or all of the draws
    double t = 0.0;       // the slope's t statistic
    double p = 1.0;       // two-sided
    bool exact = false;   // p counted exactly (the period expects fewer than 5 hits)
};

// hit[r] for two-year rows r = 1..208 (index 0 unused).
using HitRows = std::array<bool, history::kRecentSlots + 1>;

std::array<PeriodSlope, kPeriods> PeriodSlopeTests(const HitRows& hit);

}  // namespace reports
