#pragma once
// The ticket check: every past draw that holds 3 or more of a ticket's six numbers (with
// where the draw comes from: a reconstructed draw is no real draw), and for each match level
// 0..6 the draws that matched that many beside what a fair draw gives (the hypergeometric
// chance times the number of draws), and whether the ticket was ever drawn. Reads only the
// draw archive and the draws' sources.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "history/Draw.h"
#include "reports/DrawRange.h"
#include "reports/Report.h"
#include "reports/ReportRecord.h"

namespace reports {

constexpr int kLeastMatchListed = 3;

using Ticket = std::array<int, 6>;

// The counts of draws of `archive` matching 0..6 numbers of `ticket`.
std::array<int, 7> MatchCounts(std::span<const history::Draw> archive, const Ticket& ticket);

// The check over the draws of `range` of `archive` (the whole record, draw 1 first; every
// draw when no range is given).
Report CheckTicket(std::span<const history::Draw> archive, const Ticket& ticket,
                   const ReportRecord& record, const std::optional<DrawRange>& range = {});

}  // namespace reports
