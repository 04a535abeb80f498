#include "FactPenalty.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

#include "Regression.h"

namespace reconstruct {
namespace {

constexpr double kHitsPerHundredth = 1.0 / 783.0;  // a hit moves the trend level by 7.83
constexpr double kRatingWeight = 1.0 / 12.0;       // a hit in band 2 moves S(n) by 12
constexpr double kAbsenceWeight = 0.25;            // per draw beyond the longest absence
constexpr double kDuplicateWeight = 3.0;
constexpr double kOverlapWeight = 1.0;
constexpr double kFragileWeight = 1.0;

// The 'OVERDUE' bar of a number is trunc((1541 - S) / 312 * 20) * 4 pixels (scale 80); it is
// kept off exact whole values, where rounding of the ratings could move it by 4 pixels.
constexpr int kBarStep = 78;  // (1541 - S) * 20 / 312 is whole exactly when 78 divides it

// Number 39 (103 draws) must not sink below 50 on the Trend Graph from draws 22..26 on, which
// needs it in 6 of the first 24 draws (draws 3 and 6 are published); more than that would be
// a visible cluster at the start, so the search keeps it to the number needed.
constexpr int kEarlyNumber = 39;
constexpr int kEarlyDraws = 25;
constexpr int kEarlyMost = 6;
constexpr double kEarlyWeight = 0.5;

// S(n) of every number without a published rating stays strictly between those of the
// coldest (258) and the hottest (1541) number.
constexpr int kLowestFreeSum = 259;
constexpr int kHighestFreeSum = 1540;

int BandOfRow(int row) {
    int band = 1;
    while (band < kBands && row >= kBandFirstRow[band + 1]) {
        ++band;
    }
    return band;
}

const std::array<int, kTwoYearRows + 1> kRowBand = [] {
    std::array<int, kTwoYearRows + 1> bands{};
    for (int row = 1; row <= kTwoYearRows; ++row) {
        bands[row] = BandOfRow(row);
    }
    return bands;
}();

int Excess(int value, int low, int high) {
    return value < low ? low - value : (value > high ? value - high : 0);
}

const TrendFact* TrendFactOf(int n) {
    for (const TrendFact& fact : kTrendFacts) {
        if (fact.number == n) {
            return &fact;
        }
    }
    return nullptr;
}

}  // namespace

FactPenalty::FactPenalty(const std::map<int, BandCounts>& bandTargets)
    : bandTargets_(bandTargets), companions_(kConjunctionFacts.size()) {}

void FactPenalty::Reset(const DrawMasks& masks) {
    masks_ = masks;
    for (auto& counts : companions_) {
        counts.fill(0);
    }
    drawCount_.clear();
    duplicatePairs_ = 0;
    for (int d = 0; d < kDraws; ++d) {
        CountDraw(d, +1);
    }
    badOverlaps_ = 0;
    for (int d = 0; d + 1 < kDraws; ++d) {
        badOverlaps_ += OverlapAt(d);
    }
    numberSum_ = 0.0;
    for (int n = 1; n <= kNumbers; ++n) {
        figures_[n] = EvaluateNumber(n);
        numberTerm_[n] = figures_[n].cost;
        numberSum_ += figures_[n].cost;
    }
    global_ = GlobalTerm();
    total_ = numberSum_ + global_;
}

int FactPenalty::OverlapAt(int d) const {
    return std::popcount(masks_[d] & masks_[d + 1]) > kLargestConsecutiveOverlap ? 1 : 0;
}

void FactPenalty::CountDraw(int d, int sign) {
    const NumberMask mask = masks_[d];
    if (d >= kFirstRowIndex) {
        for (std::size_t f = 0; f < kConjunctionFacts.size(); ++f) {
            if ((mask & Bit(kConjunctionFacts[f].tested)) == 0) {
                continue;
            }
            for (int n = 1; n <= kNumbers; ++n) {
                if (mask & Bit(n)) {
                    companions_[f][n] += sign;
                }
            }
        }
    }
    int& count = drawCount_[mask];
    if (sign > 0) {
        duplicatePairs_ += count;
        ++count;
    } else {
        --count;
        duplicatePairs_ -= count;
    }
}

void FactPenalty::ApplyExchange(int d1, int a, int d2, int b) {
    std::array<int, 4> pairs = {d1 - 1, d1, d2 - 1, d2};
    std::sort(pairs.begin(), pairs.end());
    const auto last = std::unique(pairs.begin(), pairs.end());
    auto overlaps = [&] {
        int sum = 0;
        for (auto it = pairs.begin(); it != last; ++it) {
            if (*it >= 0 && *it + 1 < kDraws) {
                sum += OverlapAt(*it);
            }
        }
        return sum;
    };
    badOverlaps_ -= overlaps();
    CountDraw(d1, -1);
    CountDraw(d2, -1);
    const NumberMask both = Bit(a) | Bit(b);
    masks_[d1] ^= both;
    masks_[d2] ^= both;
    CountDraw(d1, +1);
    CountDraw(d2, +1);
    badOverlaps_ += overlaps();
}

double FactPenalty::Exchange(int d1, int a, int d2, int b) {
    saved_ = {d1, a, d2, b, figures_[a], figures_[b], numberSum_, global_, total_};
    ApplyExchange(d1, a, d2, b);
    figures_[a] = EvaluateNumber(a);
    figures_[b] = EvaluateNumber(b);
    numberSum_ += figures_[a].cost - saved_.figA.cost + figures_[b].cost - saved_.figB.cost;
    numberTerm_[a] = figures_[a].cost;
    numberTerm_[b] = figures_[b].cost;
    global_ = GlobalTerm();
    total_ = numberSum_ + global_;
    return total_;
}

void FactPenalty::Undo() {
    ApplyExchange(saved_.d1, saved_.b, saved_.d2, saved_.a);
    figures_[saved_.a] = saved_.figA;
    figures_[saved_.b] = saved_.figB;
    numberTerm_[saved_.a] = saved_.figA.cost;
    numberTerm_[saved_.b] = saved_.figB.cost;
    numberSum_ = saved_.numberSum;
    global_ = saved_.global;
    total_ = saved_.total;
}

FactPenalty::NumberFigures FactPenalty::EvaluateNumber(int n) const {
    NumberFigures fig;
    const NumberMask bit = Bit(n);

    // Band and period counts of the last 208 draws.
    BandCounts band{};
    for (int row = 1; row <= kTwoYearRows; ++row) {
        if (masks_[IndexOfRow(row)] & bit) {
            ++band[kRowBand[row]];
        }
    }
    int tail = 0;
    for (int p = kBands; p >= 2; --p) {
        tail += band[p];
        fig.periodCount[p] = tail;
        fig.cost += Excess(tail, kPeriodExtremes[p].lowest, kPeriodExtremes[p].highest);
    }
    int sum = 0;
    for (int p = 1; p <= kBands; ++p) {
        sum += kBandWeight[p] * band[p];
    }
    if (const auto target = bandTargets_.find(n); target != bandTargets_.end()) {
        for (int p = 1; p <= kBands; ++p) {
            fig.cost += std::abs(band[p] - target->second[p]);
        }
    } else if (n != 1) {
        fig.cost += kRatingWeight * Excess(sum, kLowestFreeSum, kHighestFreeSum);
    }
    if (n != kHottestNumber && (kHighestFreeSum + 1 - sum) % kBarStep == 0) {
        fig.cost += kFragileWeight;
    }

    // The Regression Analyzer's figures of the number stay clear of rounding ties (number 1's
    // rows are published, and its Past 6 Weeks line starts on a whole pixel, 270 A0 = -45).
    HitSeries series{};
    for (int row = 1; row <= kTwoYearRows; ++row) {
        series[row] = (masks_[IndexOfRow(row)] & bit) ? 1 : 0;
    }
    for (int p = 1; p <= kBands; ++p) {
        const RegressionRow row = ComputeRegression(series, p);
        fig.cost += kFragileWeight * (RoundingTies(row) + (n == 1 ? 0 : WholePixelEnds(row)));
    }

    // Hits of the Trend Graph's last stretch, and number 5's gaps of 0.
    if (const TrendFact* fact = TrendFactOf(n)) {
        int late = 0;
        for (int d = kTrendSpan; d < kDraws; ++d) {
            late += (masks_[d] & bit) ? 1 : 0;
        }
        fig.cost += std::abs(late - (kTotalAll[n] - fact->hitsInFirst600));
    }
    if (n == kEarlyNumber) {
        int early = 0;
        for (int d = 0; d < kEarlyDraws; ++d) {
            early += (masks_[d] & bit) ? 1 : 0;
        }
        fig.cost += kEarlyWeight * std::max(0, early - kEarlyMost);
    }
    if (n == 5) {
        int zeroGaps = (masks_[0] & bit) ? 1 : 0;
        for (int d = 1; d < kDraws; ++d) {
            zeroGaps += ((masks_[d] & bit) && (masks_[d - 1] & bit)) ? 1 : 0;
        }
        fig.cost += std::abs(zeroGaps - kNumber5ZeroGaps);
    }

    // Absences longer than a fair lottery shows.
    int run = 0;
    int longRuns = 0;
    for (int d = 0; d < kDraws; ++d) {
        if (masks_[d] & bit) {
            longRuns += std::max(0, run - kLongestAbsence);
            run = 0;
        } else {
            ++run;
        }
    }
    longRuns += std::max(0, run - kLongestAbsence);
    fig.cost += kAbsenceWeight * longRuns;

    fig.cost += kHitsPerHundredth * TrendViolation(n);
    return fig;
}

// The trend level of a walk from c after draw j - 1 is 22000 + W[j] - W[c] hundredths with
// W[j] = 100 j - 783 (hits in draws 0..j-1); every walk covers j = c+1 .. min(c+600, 625).
double FactPenalty::TrendViolation(int n) const {
    constexpr int kHead = kDraws - kTrendSpan;  // starts whose walk stops before the end
    constexpr int kDrop = kTrendStart - kTrendLowest;
    constexpr int kRise = kTrendHighest - kTrendStart;
    constexpr int kBig = std::numeric_limits<int>::max() / 2;
    const NumberMask bit = Bit(n);
    std::array<int, kDraws + 1> w{};
    int hits = 0;
    for (int j = 1; j <= kDraws; ++j) {
        hits += (masks_[j - 1] & bit) ? 1 : 0;
        w[j] = (kTrendMiss * j) - (kTrendMiss - kTrendHit) * hits;
    }
    std::array<int, kDraws + 2> sufMin{}, sufMax{};
    sufMin[kDraws + 1] = kBig;
    sufMax[kDraws + 1] = -kBig;
    for (int j = kDraws; j >= 1; --j) {
        sufMin[j] = std::min(w[j], sufMin[j + 1]);
        sufMax[j] = std::max(w[j], sufMax[j + 1]);
    }
    double violation = 0.0;
    auto add = [&](int c, int lo, int hi) {
        violation += std::max(0, (w[c] - kDrop) - lo) + std::max(0, hi - (w[c] + kRise));
    };
    for (int c = kHead; c < kDraws; ++c) {
        add(c, sufMin[c + 1], sufMax[c + 1]);
    }
    // Starts 0..kHead-1: the middle part kHead+1..kTrendSpan is shared.
    int midMin = kBig, midMax = -kBig;
    for (int j = kHead + 1; j <= kTrendSpan; ++j) {
        midMin = std::min(midMin, w[j]);
        midMax = std::max(midMax, w[j]);
    }
    std::array<int, kHead + 1> headMin{}, headMax{};
    headMin[kHead] = kBig;
    headMax[kHead] = -kBig;
    for (int c = kHead - 1; c >= 0; --c) {
        headMin[c] = std::min(w[c + 1], headMin[c + 1]);
        headMax[c] = std::max(w[c + 1], headMax[c + 1]);
    }
    int tailMin = kBig, tailMax = -kBig;
    for (int c = 0; c < kHead; ++c) {
        if (c > 0) {
            tailMin = std::min(tailMin, w[kTrendSpan + c]);
            tailMax = std::max(tailMax, w[kTrendSpan + c]);
        }
        add(c, std::min({headMin[c], midMin, tailMin}), std::max({headMax[c], midMax, tailMax}));
    }
    return violation;
}

double FactPenalty::ConjunctionTerm(int f) const {
    const ConjunctionFact& fact = kConjunctionFacts[f];
    const auto& count = companions_[f];
    auto listed = [](const std::vector<int>& list, int n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    double cost = 0.0;
    int highest = 0;
    int lowest = std::numeric_limits<int>::max();
    for (int n = 1; n <= kNumbers; ++n) {
        if (n == fact.tested) {
            continue;
        }
        highest = std::max(highest, count[n]);
        lowest = std::min(lowest, count[n]);
        if (listed(fact.highestNumbers, n)) {
            cost += std::abs(count[n] - fact.highest);
        } else {
            const int cap = fact.highestNumbers.empty() ? fact.highest : fact.highest - 1;
            cost += std::max(0, count[n] - cap);
        }
        if (listed(fact.lowestNumbers, n)) {
            cost += std::abs(count[n] - fact.lowest);
        } else {
            const int floor = fact.lowestNumbers.empty() ? fact.lowest : fact.lowest + 1;
            cost += std::max(0, floor - count[n]);
        }
    }
    if (fact.highestNumbers.empty()) {
        cost += std::max(0, fact.highest - highest);
    }
    if (fact.lowestNumbers.empty()) {
        cost += std::max(0, lowest - fact.lowest);
    }
    return cost;
}

double FactPenalty::GlobalTerm() const {
    double cost = 0.0;
    // Some number reaches each published period extreme.
    for (int p = 2; p <= kBands; ++p) {
        int toHighest = std::numeric_limits<int>::max();
        int toLowest = std::numeric_limits<int>::max();
        for (int n = 1; n <= kNumbers; ++n) {
            toHighest = std::min(toHighest,
                                 std::abs(kPeriodExtremes[p].highest - figures_[n].periodCount[p]));
            toLowest = std::min(toLowest,
                                std::abs(figures_[n].periodCount[p] - kPeriodExtremes[p].lowest));
        }
        cost += toHighest + toLowest;
    }
    for (std::size_t f = 0; f < kConjunctionFacts.size(); ++f) {
        cost += ConjunctionTerm(static_cast<int>(f));
    }
    cost += kDuplicateWeight * duplicatePairs_ + kOverlapWeight * badOverlaps_;
    return cost;
}

void FactPenalty::Report(std::FILE* out) const {
    for (int n = 1; n <= kNumbers; ++n) {
        if (numberTerm_[n] > 0.0) {
            std::fprintf(out, "  number %2d: %.3f (trend %.3f)\n", n, numberTerm_[n],
                         kHitsPerHundredth * TrendViolation(n));
        }
    }
    for (std::size_t f = 0; f < kConjunctionFacts.size(); ++f) {
        const double term = ConjunctionTerm(static_cast<int>(f));
        if (term > 0.0) {
            std::fprintf(out, "  companions of %d: %.3f\n", kConjunctionFacts[f].tested, term);
        }
    }
    if (duplicatePairs_ > 0 || badOverlaps_ > 0) {
        std::fprintf(out, "  repeated draws %d, heavy overlaps %d\n", duplicatePairs_,
                     badOverlaps_);
    }
    std::fprintf(out, "  global %.3f, numbers %.3f\n", global_, numberSum_);
}

}  // namespace reconstruct
