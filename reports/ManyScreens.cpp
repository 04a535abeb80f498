#include "reports/ManyScreens.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "reports/ReportWriters.h"
#include "reports/Wording.h"

namespace reports {

namespace {

// Measured by tools/false-alarms --records 2000 --seed 1 --draws D (see its README).
constexpr std::array<ManyScreensMeasure, 1> kMeasured{{
    {625, 2000, 665, 6.6, 0.99},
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
