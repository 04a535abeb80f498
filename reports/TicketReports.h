#pragma once
// The reports of the ticket and of the space of all combinations: the exact distribution of
// every combination shape beside the draws' (--report shapes), what a filter keeps
// (--filter-share), what a ticket is worth for a prize table (--check-ticket --prizes), and
// a rule of picking tested against chance (--backtest). Each reads `archive`, the record's
// draws (draw 1 first), names `record` and says how many of the draws it covers are
// reconstructed. The selections are those the command line has checked.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "figures/Backtest.h"
#include "figures/ShapeFilter.h"
#include "history/Draw.h"
#include "reports/DrawRange.h"
#include "reports/PrizeTable.h"
#include "reports/Report.h"
#include "reports/ReportRecord.h"

namespace reports {

// Each shape's exact count and share of all combinations for each value, the count expected
// in the range's draws and the count observed, and a chi-squared test of each shape's
// distribution, adjusted for the shapes compared.
Report ShapesReport(std::span<const history::Draw> archive, const ReportRecord& record,
                    const DrawRange& range, int period);

// The combinations `filter` keeps and its share (the share of the jackpot's chance it keeps),
// and the range's draws it would have kept beside what fair draws give.
Report FilterShareReport(std::span<const history::Draw> archive, const ReportRecord& record,
                         const DrawRange& range, int period, const figures::ShapeFilter& filter);

// The ticket check (CheckTicket) over the range, and with `prizes` what the ticket is worth:
// each tier's odds and the expected return, the chance of a prize over years of play, and
// what playing it every draw of the range would have cost and returned.
Report TicketReport(std::span<const history::Draw> archive, const ReportRecord& record,
                    const DrawRange& range, int period, const figures::Combination& ticket,
                    const std::optional<PrizeTable>& prizes, std::optional<std::int64_t> plays);

// A pick rule as the command line names it: "hot", "cold", "overdue", "random" or
// "ticket:N1,...,N6"; the random rule draws from `seed`, by the fair-draw generator of the
// simulated fair record (history/FairRecord.h).
struct BacktestRule {
    figures::PickRule rule = figures::PickRule::Hot;
    figures::Combination ticket{};  // for PickRule::Fixed, ascending
    std::uint64_t seed = 0;         // for PickRule::Random
};
constexpr std::uint64_t kBacktestSeed = 19910112;  // the random rule's seed unless one is given
base::Result<BacktestRule> ParseBacktestRule(const std::string& text, std::uint64_t seed);

// The walk of `rule` from the 209th draw up to `lastIndex`, each draw's ticket made from the
// draws before it, beside a fixed ticket's exact expectation, with the test of the total
// matched. Needs a record of more than 208 draws up to `lastIndex`.
Report BacktestReport(std::span<const history::Draw> archive, const ReportRecord& record,
                      int lastIndex, const BacktestRule& rule);

}  // namespace reports
