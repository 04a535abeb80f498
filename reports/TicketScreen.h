#pragma once
// The ticket screen's figures, read from the ticket's reports: the ticket check over every
// draw (tallyra --check-ticket) and the backtest of the ticket as a fixed pick (tallyra
// --backtest ticket:...). The screen draws them and its "Is This Beyond Chance?" dialog
// holds both reports' texts, so the screen, its dialog and the command line cannot differ.
#include <span>
#include <vector>

#include "figures/TicketFigures.h"
#include "history/Draw.h"
#include "reports/ReportRecord.h"

namespace reports {

// The figures of `ticket` (at most six distinct numbers 1..47, in any order) on `archive`
// (the record's draws, draw 1 first), named and sourced as `record`.
figures::TicketFigures TicketScreenFigures(std::span<const history::Draw> archive,
                                           const ReportRecord& record, std::vector<int> ticket);

}  // namespace reports
