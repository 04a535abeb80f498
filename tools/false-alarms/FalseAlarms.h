#pragma once
// How often the reports' verdicts alarm on fair records: fair records (history::FairRecord,
// one seed each) are run through the program's own report builders, and for each verdict
// the share of records it calls unusual (p below 1 in 100) and less common (below 5 in 100)
// is counted. A valid verdict alarms at most at its threshold; one adjusted by the exact
// maximum over simulated records alarms near it (at least half of it). Beside them: how
// often the fair range holds a fair record's counts, how many verdicts of every number and
// period on every screen a fair record shows below the threshold, and how many fair records
// meet the limits the built-in reconstruction was made under. It prints nothing itself.
#include <cstdint>
#include <string>
#include <vector>

namespace falsealarms {

struct VerdictRate {
    std::string verdict;        // the report and its selection
    bool exactMaximum = false;  // adjusted by the simulated maximum (it should alarm near 1%)
    int records = 0;
    int unusual = 0;     // p < 0.01
    int lessCommon = 0;  // 0.01 <= p < 0.05
};

struct RangeCoverage {
    std::string chart;
    long counts = 0;  // the counts (or ratings) of all the records
    long within = 0;  // those within the fair range
};

struct FalseAlarmRun {
    int draws = 0;
    std::uint64_t seed = 0;  // record i (0-based) is history::FairRecord(seed + i, draws)
    std::vector<VerdictRate> rates;
    std::vector<RangeCoverage> coverage;
    // Every number and period on every screen (the family below), over `familyRecords`.
    int familyRecords = 0;
    int familyVerdicts = 0;
    long familyAlarms = 0;
    int recordsWithAlarm = 0;
    // Fair records in which no number stays away more than 60 draws and no two consecutive
    // draws share more than 3 numbers.
    int withinLimits = 0;
};

// The family of "every number and period on every screen": the Frequency Analyzer's 5
// periods, the Regression Analyzer's 47 numbers, the Conjunction Analyzer's 47 numbers in 5
// periods, the 'OVERDUE' Chart, Patterns (one verdict for the map), the Skipping Habit
// Table's 47 numbers in 6 periods, the Frequency Chart to the last draw and the Trend Graph
// of the 47 numbers from the first draw: 619 verdicts. The gap tests of the family use
// `familyPlacings` random placings each (the report uses 10,000) to keep the run short.
constexpr int kFamilyVerdicts = 5 + 47 + 47 * 5 + 1 + 1 + 47 * 6 + 1 + 47;

// Runs `records` fair records of `draws` draws from `seed` through the verdicts at their
// standard selections, and the first `familyRecords` of them through the whole family.
FalseAlarmRun RunFalseAlarms(int records, std::uint64_t seed, int draws, int familyRecords,
                             int familyPlacings = 2000);

// The run as a table for the note and the README: one line per verdict with its rates and
// their 95% intervals, the coverage, the family, the limits.
std::string FalseAlarmTable(const FalseAlarmRun& run);

}  // namespace falsealarms
