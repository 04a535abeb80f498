#pragma once
// The published figures of the built-in draw history, as constant tables: the printed draws,
// the per-number totals and every figure that the screens compute from the whole record.
// It holds data only; deriving search rules from it is CellRules' and BandTargets' job and
// checking a record against it is FactCheck's.
#include <array>
#include <cstdint>
#include <vector>

namespace reconstruct {

constexpr int kDraws = 625;
constexpr int kNumbers = 47;
constexpr int kPerDraw = 6;
constexpr int kTwoYearRows = 208;
constexpr int kFirstRowIndex = kDraws - kTwoYearRows;  // DrawIndex of two-year row 1 (draw 418)
constexpr int kBands = 5;

using Numbers = std::array<int, kPerDraw>;          // six numbers in stored order
using Record = std::vector<Numbers>;                // indexed by DrawIndex
using NumberTable = std::array<int, kNumbers + 1>;  // indexed by number; index 0 unused

// DrawIndex of two-year row r (1..208).
constexpr int IndexOfRow(int row) {
    return kFirstRowIndex + row - 1;
}

struct PublishedDraw {
    int draw = 0;  // draw number, 1-based
    Numbers numbers{};
};
extern const std::array<PublishedDraw, 16> kPublishedDraws;

extern const NumberTable kTotalAll;       // over all 625 draws
extern const NumberTable kTotalTwoYears;  // over two-year rows 1..208

// Standard periods 1..5 (index 0 unused): rows first..208, highest and lowest count.
struct PeriodExtremes {
    int firstRow = 0;
    int highest = 0;
    int lowest = 0;
};
extern const std::array<PeriodExtremes, 6> kPeriodExtremes;
constexpr std::array<int, 7> kBandFirstRow = {0, 1, 105, 157, 183, 197, 209};
constexpr std::array<int, 6> kBandDivisor = {0, 104, 52, 26, 13, 6};
// S(n) = sum of kBandWeight[p] * c_p(n), so that the rating is 90/47 - S(n)/312.
constexpr std::array<int, 6> kBandWeight = {0, 3, 12, 36, 96, 260};
constexpr int kRatingDenominator = 312;

// The rows of number 1 among the last 208 draws.
extern const std::vector<int> kNumberOneRows;
// Number 1's gap closed by row 2 is 6 draws: it is in draw 412, not in 413..418.
constexpr int kNumberOnePreviousDraw = 412;

// Number 47: 25 rows, the first three and the last given.
constexpr int kNumber47Rows = 25;
constexpr std::array<int, 3> kNumber47FirstRows = {26, 35, 40};
constexpr int kNumber47LastRow = 205;

// Number 26 was last drawn in draw 594.
constexpr int kNumber26LastDraw = 594;

// Number 5 shows 13 gaps of 0 over all draws (draw 1 included).
constexpr int kNumber5ZeroGaps = 13;

// The 'OVERDUE' chart: band sums S(n) published or derived for some numbers.
struct RatingFact {
    int number = 0;
    int bandSum = 0;  // S(n)
};
extern const std::array<RatingFact, 5> kRatingFacts;
constexpr int kColdestNumber = 26;  // unique highest rating, S = 258
constexpr int kHottestNumber = 33;  // unique lowest rating, S = 1541
// Number 33 is drawn 4 times in band 5 and 3 times in band 4.
constexpr int kHottestBand4 = 3;
constexpr int kHottestBand5 = 4;

// The Conjunction Analyzer over the last 208 draws.
struct ConjunctionFact {
    int tested = 0;
    int drawn = 0;
    int highest = 0;
    std::vector<int> highestNumbers;  // empty when not published
    int lowest = 0;
    std::vector<int> lowestNumbers;  // exactly these; empty when not published
};
extern const std::vector<ConjunctionFact> kConjunctionFacts;

// The Trend Graph: hits in the first 600 draws and the level bounds for every walk.
struct TrendFact {
    int number = 0;
    int hitsInFirst600 = 0;
    int endY = 0;  // truncated level after 600 draws from draw 1
};
extern const std::array<TrendFact, 3> kTrendFacts;
constexpr int kTrendSpan = 600;
constexpr int kTrendStart = 22000;  // level in hundredths
constexpr int kTrendMiss = 100;
constexpr int kTrendHit = -683;
constexpr int kTrendLowest = 5000;    // truncated level at least 50
constexpr int kTrendHighest = 40099;  // truncated level at most 400

}  // namespace reconstruct
