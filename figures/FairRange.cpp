#include "figures/FairRange.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "history/DrawHistory.h"

namespace figures {

namespace {

constexpr double kShareOfNumber =
    static_cast<double>(history::kNumbersPerDraw) / history::kHighestNumber;
constexpr double kCompanionShare =
    static_cast<double>(history::kNumbersPerDraw - 1) / (history::kHighestNumber - 1);
constexpr int kTopRow = 5;
constexpr int kBands = 5;
constexpr int kBarQuantum = 4;  // the 'OVERDUE' bars' heights are multiples of this

// The chance of each count 0..trials, from the logarithms of the binomial terms.
std::vector<double> BinomialChances(int trials, double chance) {
    std::vector<double> chances(static_cast<std::size_t>(trials) + 1);
    const double logN = std::lgamma(trials + 1.0);
    for (int k = 0; k <= trials; ++k) {
        const double log = logN - std::lgamma(k + 1.0) - std::lgamma(trials - k + 1.0) +
                           k * std::log(chance) + (trials - k) * std::log1p(-chance);
        chances[static_cast<std::size_t>(k)] = std::exp(log);
    }
    return chances;
}

// The least value whose cumulative chance reaches q, of values ascending with their chances.
template <typename Value>
Value Quantile(const std::vector<std::pair<Value, double>>& distribution, double q) {
    double cumulative = 0.0;
    for (const auto& [value, chance] : distribution) {
        cumulative += chance;
        // A tolerance for the rounding of the sum: a cumulative chance of exactly q counts.
        if (cumulative >= q * (1.0 - 1e-12))
            return value;
    }
    return distribution.empty() ? Value{} : distribution.back().first;
}

int RowOfHeight(std::int64_t height) {
    return static_cast<int>(std::clamp<std::int64_t>(kBarBase - height, kTopRow, kBarBase));
}

// The rows of a count range on a chart whose bar of count c is (c - lowest) x num / den
// pixels high.
RangeRows CountRows(const CountRange& range, int lowest, std::int64_t num, std::int64_t den) {
    const auto row = [&](int count) {
        const std::int64_t excess = count - lowest;
        return excess <= 0 ? kBarBase : RowOfHeight(excess * num / den);
    };
    return {row(range.upper), row(range.lower)};
}

}  // namespace

int BinomialQuantile(int trials, double chance, double q) {
    if (trials <= 0)
        return 0;
    const std::vector<double> chances = BinomialChances(trials, chance);
    std::vector<std::pair<int, double>> distribution;
    for (int k = 0; k <= trials; ++k)
        distribution.emplace_back(k, chances[static_cast<std::size_t>(k)]);
    return Quantile(distribution, q);
}

CountRange FairCountRange(int trials, double chance) {
    return {BinomialQuantile(trials, chance, kFairRangeLow),
            BinomialQuantile(trials, chance, kFairRangeHigh)};
}

RatingRange FairRatingRange() {
    // rawUnits = sum over bands p of p x (6/47 - c_p / half_p) x kRatingUnit: a constant less
    // the sum of c_p x weight_p, every weight a multiple of their common divisor.
    std::array<std::int64_t, kBands + 1> weight{};
    std::int64_t constant = 0, divisor = 0;
    for (int p = 1; p <= kBands; ++p) {
        weight[p] = p * kRatingUnit / history::PeriodHalf[p];
        constant += p * history::kNumbersPerDraw * kRatingUnit / history::kHighestNumber;
        divisor = std::gcd(divisor, weight[p]);
    }
    // The chance of each sum (in units of the divisor), band by band.
    std::vector<double> sums{1.0};
    for (int p = 1; p <= kBands; ++p) {
        const int rows = history::PeriodStartRow[p + 1] - history::PeriodStartRow[p];
        const std::int64_t step = weight[p] / divisor;
        const std::vector<double> counts = BinomialChances(rows, kShareOfNumber);
        std::vector<double> next(sums.size() + static_cast<std::size_t>(rows * step), 0.0);
        for (std::size_t s = 0; s < sums.size(); ++s) {
            if (sums[s] == 0.0)
                continue;
            for (int c = 0; c <= rows; ++c)
                next[s + static_cast<std::size_t>(c * step)] += sums[s] * counts[c];
        }
        sums = std::move(next);
    }
    // Ratings ascend as the sums descend.
    std::vector<std::pair<std::int64_t, double>> ratings;
    for (std::size_t s = sums.size(); s-- > 0;) {
        if (sums[s] > 0.0)
            ratings.emplace_back(constant - static_cast<std::int64_t>(s) * divisor, sums[s]);
    }
    return {Quantile(ratings, kFairRangeLow), Quantile(ratings, kFairRangeHigh)};
}

CountRange FrequencyFairRange(const FrequencyFigures& f) {
    const int draws = f.period >= 1 && f.period <= 5 ? history::PeriodLength[f.period] : 0;
    return FairCountRange(draws, kShareOfNumber);
}

RangeRows FrequencyFairRows(const FrequencyFigures& f) {
    return CountRows(FrequencyFairRange(f), f.lowest, f.scale, 1);
}

CountRange ConjunctionFairRange(const ConjunctionFigures& f) {
    return FairCountRange(f.drawn, kCompanionShare);
}

RangeRows ConjunctionFairRows(const ConjunctionFigures& f) {
    return CountRows(ConjunctionFairRange(f), f.lowest, f.scale, 1);
}

CountRange ChartFairRange(const FrequencyChartFigures& f) {
    return FairCountRange(f.endIndex + 1, kShareOfNumber);
}

RangeRows ChartFairRows(const FrequencyChartFigures& f) {
    return CountRows(ChartFairRange(f), f.lowest, f.factorNum, f.factorDen);
}

RangeRows OverdueFairRows(const OverdueFigures& f) {
    static const RatingRange range = FairRatingRange();
    const std::int64_t shiftUnits =
        std::min<std::int64_t>(0, *std::min_element(f.rawUnits.begin() + 1, f.rawUnits.end()));
    const auto row = [&](std::int64_t rawUnits) {
        const std::int64_t units = rawUnits - shiftUnits;
        if (units <= 0)
            return kBarBase;
        return RowOfHeight(units * f.scale / (kBarQuantum * kRatingUnit) * kBarQuantum);
    };
    return {row(range.upperUnits), row(range.lowerUnits)};
}

}  // namespace figures
