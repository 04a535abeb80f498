#pragma once
// CellRules says, for every draw, which numbers it must hold and which it must not: the
// published draws are frozen, and the facts that name single rows (number 1's rows and its
// draw 412, number 47's first and last rows, number 26's last draw, number 1's absent
// companions) pin or bar single cells. It knows nothing of counts; those are FactPenalty's.
#include <array>
#include <cstdint>

#include "PublishedFacts.h"

namespace reconstruct {

using NumberMask = std::uint64_t;  // bit n set: number n is in the draw

constexpr NumberMask Bit(int number) {
    return NumberMask{1} << number;
}

struct CellRules {
    std::array<NumberMask, kDraws> required{};   // numbers the draw must hold
    std::array<NumberMask, kDraws> forbidden{};  // numbers the draw must not hold
    std::array<bool, kDraws> frozen{};           // published draws, never changed
    std::array<Numbers, kDraws> published{};     // the stored order of a frozen draw
};

CellRules BuildCellRules();

}  // namespace reconstruct
