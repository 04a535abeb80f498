#pragma once
// --check-ticket (with its prize table), --filter-share and --backtest: the report each asks
// for, on a record already read. A table given by a file's name is read here; nothing is
// written.
#include <string>

#include "app/CommandLine.h"
#include "base/Result.h"
#include "history/DrawRecord.h"
#include "reports/Report.h"
#include "reports/ReportRecord.h"

// The report, or why the request does not fit (an unreadable file, a filter or a prize table
// that is none, a date on which no draw was held, too few draws).
base::Result<reports::Report> BuildTicketCommandReport(const CommandLine& options,
                                                       const history::DrawRecord& record,
                                                       const reports::ReportRecord& named);

// The text `value` gives for `option`: the file of that name when there is one (read whole,
// at most kLargestTableFile bytes), else `value` itself. Or why the file cannot be read.
constexpr long kLargestTableFile = 1 << 20;
base::Result<std::string> TableText(const std::string& value, const std::string& option,
                                    bool& fromFile);
