#pragma once
// --report KIND and --check-ticket: load the record in use, build the report, print it on
// standard output. No window, no display, no instance lock.
#include "app/CommandLine.h"

// The exit code: 0 printed, 1 the record could not be read or the output not written,
// 2 the request does not fit the record.
int RunReportCommand(const CommandLine& options);
