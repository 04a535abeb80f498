// A smaller, seeded run of tools/false-alarms (the full run's figures are in its README):
// fair records through the reports' verdicts at their standard selections. No verdict may
// alarm more often than its threshold allows, and the verdicts adjusted by the exact maximum
// over simulated records must alarm near it, not far below as Bonferroni's bound does. The
// fair range holds 95 of 100 fair counts or more.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/false-alarms/FalseAlarms.h"

namespace {

constexpr int kRecords = 200;

// Verdicts over so few draws that their figures take a handful of values: no test that
// is not randomised can alarm near 1 in 100 there, and these alarm far less (tools/
// false-alarms/README.md gives their rates).
const std::set<std::string> kCoarse = {
    "frequency, period 5, most uneven",
    "conjunction, number 1, period 3, most uneven",
    "conjunction, number 1, period 4, most uneven",
    "conjunction, number 1, period 5, most uneven",
    "skips, number 1, period 3, most uneven gaps",
    "skips, number 1, period 4, most uneven gaps",
    "skips, number 1, period 5, most uneven gaps",
};

TEST(FalseAlarms, NoVerdictAlarmsMoreThanItsThresholdAndTheExactMaximumNearIt) {
    const falsealarms::FalseAlarmRun run = falsealarms::RunFalseAlarms(kRecords, 90001, 625, 0);
    int pooledTested = 0, pooledUnusual = 0;
    for (const falsealarms::VerdictRate& rate : run.rates) {
        // At 1 in 100, more than 8 of 200 is a chance below 1 in 3,000 for a valid test.
        EXPECT_LE(rate.unusual, 8) << rate.verdict;
        // At 5 in 100 (both lower tiers), more than 20 of 200 below 1 in 1,000.
        EXPECT_LE(rate.unusual + rate.lessCommon, 20) << rate.verdict;
        if (rate.exactMaximum && kCoarse.count(rate.verdict) == 0) {
            pooledTested += rate.records;
            pooledUnusual += rate.unusual;
        }
    }
    // Pooled, they alarm at least half as often as 1 in 100.
    EXPECT_GE(pooledUnusual * 200, pooledTested) << pooledUnusual << " of " << pooledTested;
    for (const falsealarms::RangeCoverage& coverage : run.coverage) {
        EXPECT_GE(coverage.within * 100, coverage.counts * 95) << coverage.chart;
    }
}

}  // namespace
