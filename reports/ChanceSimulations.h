#pragma once
// Simulated fair records behind the tests that no formula gives exactly: the most extreme
// of many (the least p of 47 numbers, of 46 companions, of five periods), and the counts'
// chi-squared where numbers expect fewer than 5. Each simulation draws kSimulatedRecords
// fair records from its own fixed seed (history::FairDrawGenerator), so every run and every
// machine prints the same p; a simulated p is (k + 1) / (N + 1), k of the N records giving
// as much, which never falls below 1 / (N + 1) and never alarms more often than its
// threshold on fair draws. What a simulation gives depends on nothing but its parameters,
// so it is kept for the run and made once.
//
//   - Counts over D draws (D <= kLongestSimulatedCounts): each record's least two-sided
//     binomial p-values of its 47 counts and its scaled Pearson statistic; seed
//     kCountsSeed + D.
//   - Companions over d draws that hold a number: each record's least binomial p-values of
//     the 46 other numbers' counts (each draw 5 of the 46); seed kCompanionsSeed + d.
//   Counts take few values over few draws, so many records share the same least p: one
//   record is as extreme as another when its least p is smaller, or equal and its next
//   least smaller, and so on over its kTieDepth least (LeastPs, compared in that order).
//   - Five periods of the newest 208 draws: each record's least p of the five slope tests
//     of one number's hits (each draw holds it with chance 6/47); seed kPeriodsSeed.
// Draws are made as the simulated fair record makes them (the first steps of a
// Fisher-Yates shuffle), each from the order the previous draw left.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace reports {

constexpr int kSimulatedRecords = 10000;
constexpr std::uint64_t kCountsSeed = 1991011200;
constexpr std::uint64_t kCompanionsSeed = 1991011300;
constexpr std::uint64_t kPeriodsSeed = 1991011400;
// Longer records are not simulated (it would take seconds): their most extreme count is
// adjusted by Holm's method instead.
constexpr int kLongestSimulatedCounts = 2000;

// The share of the simulated `values` (ascending) at most `observed` (ties within the
// rounding included), as (k + 1) / (N + 1).
double ShareAtMost(const std::vector<double>& values, double observed);
// The same for values at least `observed`.
double ShareAtLeast(const std::vector<double>& values, double observed);

constexpr std::size_t kTieDepth = 4;
// A record's kTieDepth least p-values, ascending (1 where it has fewer counts).
using LeastPs = std::array<double, kTieDepth>;
// The least p-values of `ps`.
LeastPs LeastOf(const std::vector<double>& ps);
// The share of the simulated records (`extremes`, in ascending order of LeastPs) as extreme
// as `observed` or more, as (k + 1) / (N + 1).
double ShareAsExtreme(const std::vector<LeastPs>& extremes, const LeastPs& observed);

struct SimulatedCounts {
    std::vector<LeastPs> extremes;  // ascending
    std::vector<double> pearson;    // ascending
};
const SimulatedCounts& SimulateCounts(int draws);
// The 46 companions' least p-values over `drawn` draws, ascending.
const std::vector<LeastPs>& SimulateCompanions(int drawn);
struct SimulatedPeriods {
    std::vector<double> leastP;  // each record's least p of its periods, ascending
    std::vector<double> allP;    // every tested period's p of every record, ascending
};
const SimulatedPeriods& SimulatePeriods();
// How many of the values (ascending) of `records` simulated records are at most `observed`,
// per record.
double PerRecordAtMost(const std::vector<double>& values, double observed,
                       int records = kSimulatedRecords);

}  // namespace reports
