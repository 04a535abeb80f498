#pragma once
// --report KIND, --check-ticket, --filter-share and --backtest: read the record in use (--history
// FILE, else the data folder's saved draws, else the built-in record), build the report, print it
// on standard output. No window, no display, no instance lock; nothing in the data folder changes.
#include <string>

#include "app/CommandLine.h"

// The exit code: 0 printed, 1 the record could not be read or the output not written,
// 2 the request does not fit the record.
int RunReportCommand(const CommandLine& options, const std::string& dataDir);
