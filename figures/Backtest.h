#pragma once
// A rule of picking tickets tested on a record: walking forward from the 209th draw, each
// draw's ticket is made only from the draws before it, and the numbers it matched are
// counted. The rules, every tie going to the lower number:
//   - hot: the six numbers drawn most often in the 208 draws before;
//   - cold: the six drawn least often in those 208 draws;
//   - overdue: the six whose last appearance lies furthest back (a number never drawn
//     before lies furthest back of all);
//   - random: a ticket from a seeded fair generator, drawn afresh for every draw;
//   - a fixed ticket, the same six numbers every draw.
// On fair draws no rule can do better or worse than any other: each draw is independent of
// the draws before it, so whatever ticket they make matches it as a fixed one does, k numbers
// with the chance C(6, k) C(41, 6 - k) / C(47, 6). The total matched over W draws is then the
// sum of W independent such levels, whose chances TotalMatchedChances gives exactly.
// Plain data; it reads no file and knows no report or window.
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "figures/CombinationShapes.h"
#include "figures/TicketOdds.h"
#include "history/Draw.h"
#include "history/DrawHistory.h"

namespace figures {

constexpr int kRuleWindow = history::kRecentSlots;  // the draws the hot and cold rules count

enum class PickRule { Hot, Cold, Overdue, Random, Fixed };

struct PickPlan {
    PickRule rule = PickRule::Hot;
    Combination fixed{};                      // PickRule::Fixed: the ticket, ascending
    std::function<Combination()> nextRandom;  // PickRule::Random: a fresh ticket, ascending
};

struct WalkedDraw {
    int index = 0;         // the draw's DrawIndex
    Combination ticket{};  // ascending
    int matched = 0;       // 0..6
};

struct BacktestWalk {
    std::vector<WalkedDraw> draws;           // every walked draw, oldest first
    std::array<int, kMatchLevels> levels{};  // the walked draws that matched 0..6
    int matched = 0;                         // the numbers matched in all
};

// The walk over `record` (draw 1 first): its draws from index 208 on. A record of 208 draws
// or fewer has none to walk.
BacktestWalk WalkForward(std::span<const history::Draw> record, const PickPlan& plan);

// The chance of every total 0..6W of numbers matched over `walked` fair draws: the match
// levels' chances convolved W times in double precision (a chance below the least double is
// 0). For up to kExactWalk draws.
constexpr int kExactWalk = 5000;
std::vector<double> TotalMatchedChances(int walked);

// How far a walk's total of matched numbers lies from what fair draws give: the expectation
// 6 x 6 / 47 a draw, and the two-sided p, the chance that fair draws give a total no likelier
// than this one (exact up to kExactWalk walked draws; beyond, the normal law with a
// continuity correction, which the many draws make close).
struct TotalMatchedTest {
    double expected = 0;
    double p = 1;
    bool exact = true;
};
TotalMatchedTest TestTotalMatched(int matched, int walked);

}  // namespace figures
