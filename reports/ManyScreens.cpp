#include "reports/ManyScreens.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "reports/ReportWriters.h"
#include "reports/Wording.h"

namespace reports {

namespace {

// Measured by tools/false-alarms (its README): the family of every record of four runs,
// --seed 1, 501, 1001 and 1501 with --records 500 --family 100, so records FairRecord(1..100),
// (501..600), (1001..1100) and (1501..1600) of 625 draws: 3.78, 4.18, 3.96 and 3.94 verdicts
// below the threshold per record, and 96, 98, 96 and 99 of 100 records with one.
constexpr std::array<ManyScreensMeasure, 1> kMeasured{{
    {625, 400, 619, 4.0, 0.97},
}};

}  // namespace

ManyScreensMeasure ManyScreensFor(int draws) {
    const ManyScreensMeasure* nearest = &kMeasured.front();
    for (const ManyScreensMeasure& measure : kMeasured) {
        if (std::abs(measure.draws - draws) < std::abs(nearest->draws - draws))
            nearest = &measure;
    }
    return *nearest;
}

std::string ManyScreensNote(int draws) {
    const ManyScreensMeasure m = ManyScreensFor(draws);
    return "Looking at many screens: over the " + std::to_string(m.verdicts) +
           " verdicts of every number and period on every screen, a fair record of " +
           WithThousands(m.draws) + " draws shows about " + FormatFixed(m.alarms, 1) +
           " below the 1-in-100 level by chance alone, and " +
           std::to_string(static_cast<int>(std::lround(100.0 * m.withOne))) +
           " of 100 such records show at least one.";
}

}  // namespace reports
