#pragma once
// The ticket check: every past draw that holds 3 or more of a ticket's six numbers, and for
// each match level 0..6 the draws that matched that many beside what a fair draw gives
// (the hypergeometric chance times the number of draws). Reads only the draw archive.
#include <array>
#include <span>
#include <string>

#include "history/Draw.h"
#include "reports/Report.h"

namespace reports {

constexpr int kLeastMatchListed = 3;

using Ticket = std::array<int, 6>;

// The counts of draws of `archive` matching 0..6 numbers of `ticket`.
std::array<int, 7> MatchCounts(std::span<const history::Draw> archive, const Ticket& ticket);

// `archive` holds the draws from DrawIndex `firstIndex` on (the whole record by default).
Report CheckTicket(std::span<const history::Draw> archive, const Ticket& ticket,
                   const std::string& record, int firstIndex = 0);

}  // namespace reports
