#pragma once
// Looking at many screens: each verdict alarms on a fair record at most once in 100, but a
// person who looks at every number and period of every screen looks at hundreds of
// verdicts, and some of them alarm by chance alone. The figures were measured by
// tools/false-alarms (fair records run through every verdict of every screen: every number
// and period, the chart to the last draw, the trends from the first); the runs' seeds and
// counts are given with them so the measurement can be made again. Records of other lengths
// are named by the nearest length measured.
#include <string>

namespace reports {

struct ManyScreensMeasure {
    int draws = 0;         // the fair records' length
    int records = 0;       // how many were run
    int verdicts = 0;      // verdicts per record
    double alarms = 0.0;   // verdicts below the threshold per record, on average
    double withOne = 0.0;  // the share of records with at least one
};

// The measure for records of `draws` draws (the nearest measured length).
ManyScreensMeasure ManyScreensFor(int draws);

// "Looking at many screens: over the 619 verdicts of every number and period on every
// screen, a fair record of 625 draws shows about 4.0 below the 1-in-100 level by chance
// alone, and 97 of 100 such records show at least one."
std::string ManyScreensNote(int draws);

}  // namespace reports
