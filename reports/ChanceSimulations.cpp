/*
 * Simulates fair records and ranks observed results among them. The Make functions draw the
 * records and sort what they gather, the Simulate functions keep those results for later calls,
 * and the share functions find an observed value in them by binary search. That search is why
 * every list must be ascending before it is handed out. Seeds depend only on the parameters, so a
 * result that was dropped and made again is the same.
 */
#include "reports/ChanceSimulations.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <span>

#include "history/FairRecord.h"
#include "reports/PeriodSlopes.h"
#include "reports/Statistics.h"

namespace reports {

namespace {

constexpr std::size_t kKeptSimulations = 64;  // beyond this many, the kept ones are dropped

// The first `picks` steps of a Fisher-Yates shuffle of `pool`, from the order it is in: its
// first `picks` entries are then a fair sample of them.
template <std::size_t N>
void Shuffle(history::FairDrawGenerator& generator, std::array<std::uint8_t, N>& pool, int picks) {
    // Step i swaps in an entry from positions i to N - 1, possibly itself. The pool stays a
    // permutation of the same values, so the next draw can start from it without a reset.
    for (int i = 0; i < picks; ++i) {
        const std::uint32_t j =
            static_cast<std::uint32_t>(i) + generator.Below(static_cast<std::uint32_t>(N - i));
        std::swap(pool[static_cast<std::size_t>(i)], pool[j]);
    }
}

// Calls `make` only when the key is new. A full map is emptied whole, so a reference returned
// earlier holds only until a call with another new key clears it.
template <typename Value>
Value& Kept(std::map<int, Value>& kept, int key, auto make) {
    if (auto found = kept.find(key); found != kept.end())
        return found->second;
    if (kept.size() >= kKeptSimulations)
        kept.clear();
    return kept.emplace(key, make()).first->second;
}

// The least of `ps`, from a record's counts looked up in one table.
template <typename Counts>
LeastPs LeastOfCounts(const Counts& counts, const std::vector<double>& ps) {
    // The count itself is the index, so `ps` needs an entry for every count from 0 to the number
    // of draws.
    std::vector<double> own;
    own.reserve(counts.size());
    for (const int count : counts)
        own.push_back(ps[static_cast<std::size_t>(count)]);
    return LeastOf(own);
}

SimulatedCounts MakeCounts(int draws) {
    // Adding the length gives each one its own series, whatever lengths were asked for before.
    history::FairDrawGenerator generator(kCountsSeed + static_cast<std::uint64_t>(draws));
    const std::vector<double> ps = BinomialPs(draws, kShareOfNumber);
    const double expected = draws * kShareOfNumber;
    std::array<std::uint8_t, history::kHighestNumber> pool{};
    std::iota(pool.begin(), pool.end(), static_cast<std::uint8_t>(history::kLowestNumber));
    SimulatedCounts simulated;
    simulated.extremes.reserve(kSimulatedRecords);
    simulated.pearson.reserve(kSimulatedRecords);
    for (int record = 0; record < kSimulatedRecords; ++record) {
        // One slot more than there are numbers, so that a number is its own index; slot 0 stays
        // unused.
        std::array<int, history::kHighestNumber + 1> counts{};
        for (int d = 0; d < draws; ++d) {
            Shuffle(generator, pool, history::kNumbersPerDraw);
            for (int i = 0; i < history::kNumbersPerDraw; ++i)
                ++counts[pool[static_cast<std::size_t>(i)]];
        }
        double pearson = 0.0;
        for (int n = 1; n <= history::kHighestNumber; ++n) {
            const double deviation = counts[n] - expected;
            pearson += deviation * deviation / expected;
        }
        // Starts at slot 1: the unused slot's 0 would otherwise pass for a number never drawn and
        // make the record look extreme.
        simulated.extremes.push_back(
            LeastOfCounts(std::span<const int>(counts.begin() + 1, counts.end()), ps));
        simulated.pearson.push_back(pearson * kCountsScale);
    }
    // Each list is sorted on its own, so equal positions in the two no longer belong to the same
    // record.
    std::sort(simulated.extremes.begin(), simulated.extremes.end());
    std::sort(simulated.pearson.begin(), simulated.pearson.end());
    return simulated;
}

// The pool holds positions 0 to 45 instead of numbers, since on fair draws it makes no difference
// which number the companions belong to. Only 5 are picked a draw, the sixth place being taken by
// the number itself.
std::vector<LeastPs> MakeCompanions(int drawn) {
    constexpr int kCompanions = history::kHighestNumber - 1;
    history::FairDrawGenerator generator(kCompanionsSeed + static_cast<std::uint64_t>(drawn));
    const std::vector<double> ps = BinomialPs(drawn, kCompanionShare);
    std::array<std::uint8_t, kCompanions> pool{};
    std::iota(pool.begin(), pool.end(), std::uint8_t{0});
    std::vector<LeastPs> extremes;
    extremes.reserve(kSimulatedRecords);
    for (int record = 0; record < kSimulatedRecords; ++record) {
        std::array<int, kCompanions> counts{};
        for (int d = 0; d < drawn; ++d) {
            Shuffle(generator, pool, history::kNumbersPerDraw - 1);
            for (int i = 0; i < history::kNumbersPerDraw - 1; ++i)
                ++counts[pool[static_cast<std::size_t>(i)]];
        }
        extremes.push_back(LeastOfCounts(counts, ps));
    }
    std::sort(extremes.begin(), extremes.end());
    return extremes;
}

SimulatedPeriods MakePeriods() {
    history::FairDrawGenerator generator(kPeriodsSeed);
    SimulatedPeriods simulated;
    std::vector<double>& least = simulated.leastP;
    least.reserve(kSimulatedRecords);
    for (int record = 0; record < kSimulatedRecords; ++record) {
        HitRows hit{};
        // Below(47) < 6 is true for 6 of 47 equally likely values, the chance that a draw holds a
        // given number. Row 0 is left false, as rows count from 1.
        for (int row = 1; row <= history::kRecentSlots; ++row)
            hit[static_cast<std::size_t>(row)] =
                generator.Below(history::kHighestNumber) < history::kNumbersPerDraw;
        // A record in which no period could be tested counts with p = 1, the least extreme value,
        // so `least` still has one entry per record.
        double p = 1.0;
        for (const PeriodSlope& slope : PeriodSlopeTests(hit)) {
            if (slope.tested) {
                p = std::min(p, slope.p);
                simulated.allP.push_back(slope.p);
            }
        }
        least.push_back(p);
    }
    std::sort(least.begin(), least.end());
    std::sort(simulated.allP.begin(), simulated.allP.end());
    return simulated;
}

}  // namespace

// Sorts a copy, and only as far as needed. Two values 0.2 and 0.01 give 0.01, 0.2, 1, 1.
LeastPs LeastOf(const std::vector<double>& ps) {
    LeastPs least;
    least.fill(1.0);
    std::vector<double> sorted = ps;
    const std::size_t kept = std::min(kTieDepth, sorted.size());
    std::partial_sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(kept),
                      sorted.end());
    std::copy(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(kept), least.begin());
    return least;
}

// Arrays compare entry by entry, so upper_bound counts the records below or equal to the observed
// one. If 499 of 10,000 are, the share is 500 / 10,001, about 0.05; if none is, it is 1 / 10,001,
// not 0.
double ShareAsExtreme(const std::vector<LeastPs>& extremes, const LeastPs& observed) {
    // Both come from the same table of p-values: equal levels are equal doubles.
    const auto end = std::upper_bound(extremes.begin(), extremes.end(), observed);
    return std::min(1.0, (static_cast<double>(end - extremes.begin()) + 1.0) /
                             (static_cast<double>(extremes.size()) + 1.0));
}

double ShareAtMost(const std::vector<double>& values, double observed) {
    // The limit is widened in proportion to the value, so a tie that rounding left slightly above
    // still counts. This suits values of 0 or more, such as p-values and chi-squared sums.
    const double limit = observed * (1.0 + kTieTolerance);
    const auto end = std::upper_bound(values.begin(), values.end(), limit);
    return std::min(1.0, (static_cast<double>(end - values.begin()) + 1.0) /
                             (static_cast<double>(values.size()) + 1.0));
}

double ShareAtLeast(const std::vector<double>& values, double observed) {
    // Lowered here instead, for ties that came out slightly below; lower_bound then includes all
    // from the limit up.
    const double limit = observed * (1.0 - kTieTolerance);
    const auto begin = std::lower_bound(values.begin(), values.end(), limit);
    return std::min(1.0, (static_cast<double>(values.end() - begin) + 1.0) /
                             (static_cast<double>(values.size()) + 1.0));
}

const SimulatedCounts& SimulateCounts(int draws) {
    static std::map<int, SimulatedCounts> kept;
    return Kept(kept, draws, [draws] { return MakeCounts(draws); });
}

const std::vector<LeastPs>& SimulateCompanions(int drawn) {
    static std::map<int, std::vector<LeastPs>> kept;
    return Kept(kept, drawn, [drawn] { return MakeCompanions(drawn); });
}

// Has no parameters, so one result is made on the first call and its reference stays valid, unlike
// those from the kept maps.
const SimulatedPeriods& SimulatePeriods() {
    static const SimulatedPeriods simulated = MakePeriods();
    return simulated;
}

// An average per record, not a share: a record can add several values, so it may exceed 1, and it
// is 0 when none is low enough. With 2,500 values at most `observed` in 10,000 records it gives
// 0.25.
double PerRecordAtMost(const std::vector<double>& values, double observed, int records) {
    const auto end =
        std::upper_bound(values.begin(), values.end(), observed * (1.0 + kTieTolerance));
    return static_cast<double>(end - values.begin()) / records;
}

}  // namespace reports
