#pragma once
// FactPenalty measures how far a record is from meeting the published figures (and from
// looking like a fair lottery): a sum of violations that is 0 exactly when every counted fact
// holds. It keeps per-number terms and the shared counts up to date across single exchanges
// of two numbers between two draws, so the search can try millions of them. It does not
// choose moves, and it is not the final word: FactCheck checks the finished record exactly.
#include <array>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "BandTargets.h"
#include "CellRules.h"

namespace reconstruct {

using DrawMasks = std::array<NumberMask, kDraws>;

// The plausibility limits the search keeps besides the published facts.
constexpr int kLongestAbsence = 60;            // draws in a row without a number
constexpr int kLargestConsecutiveOverlap = 3;  // numbers shared by two consecutive draws

class FactPenalty {
  public:
    explicit FactPenalty(const std::map<int, BandCounts>& bandTargets);

    // Takes a whole record and computes every term afresh.
    void Reset(const DrawMasks& masks);
    // Moves number a from draw d1 to draw d2 and number b from d2 to d1; returns the new
    // total. The caller guarantees a is in d1 and not in d2, and b the other way round.
    double Exchange(int d1, int a, int d2, int b);
    // Takes back the last Exchange.
    void Undo();

    double Total() const { return total_; }
    double NumberTerm(int n) const { return numberTerm_[n]; }
    const DrawMasks& Masks() const { return masks_; }
    // Prints the terms that are not 0.
    void Report(std::FILE* out) const;

  private:
    struct NumberFigures {
        double cost = 0.0;
        std::array<int, kBands + 1> periodCount{};  // periods 2..5 used
    };
    NumberFigures EvaluateNumber(int n) const;
    double TrendViolation(int n) const;
    double GlobalTerm() const;
    double ConjunctionTerm(int fact) const;
    void CountDraw(int d, int sign);  // adds or removes draw d from the shared counts
    int OverlapAt(int d) const;       // 1 when draws d and d + 1 share too many numbers
    void ApplyExchange(int d1, int a, int d2, int b);

    std::map<int, BandCounts> bandTargets_;
    DrawMasks masks_{};
    std::array<double, kNumbers + 1> numberTerm_{};
    std::array<NumberFigures, kNumbers + 1> figures_{};
    std::vector<std::array<int, kNumbers + 1>> companions_;  // one per conjunction fact
    std::unordered_map<NumberMask, int> drawCount_;          // how often each draw occurs
    int duplicatePairs_ = 0;
    int badOverlaps_ = 0;
    double numberSum_ = 0.0;
    double global_ = 0.0;
    double total_ = 0.0;

    struct Saved {
        int d1 = 0, a = 0, d2 = 0, b = 0;
        NumberFigures figA, figB;
        double numberSum = 0.0, global = 0.0, total = 0.0;
    } saved_;
};

}  // namespace reconstruct
