#include "CellRules.h"

#include <algorithm>

namespace reconstruct {
namespace {

constexpr NumberMask kAllNumbers = ((NumberMask{1} << (kNumbers + 1)) - 1) & ~NumberMask{1};

void Require(CellRules& rules, int index, int number) {
    rules.required[index] |= Bit(number);
}
void Forbid(CellRules& rules, int index, int number) {
    rules.forbidden[index] |= Bit(number);
}

}  // namespace

CellRules BuildCellRules() {
    CellRules rules;
    for (const PublishedDraw& p : kPublishedDraws) {
        const int index = p.draw - 1;
        rules.frozen[index] = true;
        rules.published[index] = p.numbers;
        for (int n : p.numbers) {
            Require(rules, index, n);
        }
        rules.forbidden[index] = kAllNumbers & ~rules.required[index];
    }

    // Number 1: exactly its published rows of the last 208, and the gap of 6 before row 2.
    for (int row = 1; row <= kTwoYearRows; ++row) {
        const bool hit =
            std::find(kNumberOneRows.begin(), kNumberOneRows.end(), row) != kNumberOneRows.end();
        hit ? Require(rules, IndexOfRow(row), 1) : Forbid(rules, IndexOfRow(row), 1);
    }
    Require(rules, kNumberOnePreviousDraw - 1, 1);
    for (int draw = kNumberOnePreviousDraw + 1; draw <= kFirstRowIndex + 1; ++draw) {
        Forbid(rules, draw - 1, 1);
    }

    // The companions of number 1 that never appear with it.
    for (const ConjunctionFact& fact : kConjunctionFacts) {
        if (fact.tested != 1) {
            continue;
        }
        for (int row : kNumberOneRows) {
            for (int n : fact.lowestNumbers) {
                Forbid(rules, IndexOfRow(row), n);
            }
        }
    }

    // Number 47: none before its first row, the published first rows, none after its last.
    for (int row = 1; row < kNumber47FirstRows.back(); ++row) {
        const bool hit = std::find(kNumber47FirstRows.begin(), kNumber47FirstRows.end(), row) !=
                         kNumber47FirstRows.end();
        hit ? Require(rules, IndexOfRow(row), 47) : Forbid(rules, IndexOfRow(row), 47);
    }
    Require(rules, IndexOfRow(kNumber47FirstRows.back()), 47);
    Require(rules, IndexOfRow(kNumber47LastRow), 47);
    for (int row = kNumber47LastRow + 1; row <= kTwoYearRows; ++row) {
        Forbid(rules, IndexOfRow(row), 47);
    }

    // Number 26: its last draw.
    Require(rules, kNumber26LastDraw - 1, 26);
    for (int draw = kNumber26LastDraw + 1; draw <= kDraws; ++draw) {
        Forbid(rules, draw - 1, 26);
    }
    return rules;
}

}  // namespace reconstruct
