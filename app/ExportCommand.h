#pragma once
// tallyra --export-history FILE: writes the record in use (or, with --fair-record, the
// simulated fair record in its place) in the record format, read as a report reads it: no
// lock taken, nothing made, a damaged saved record left where it is. It returns the exit code
// and says on standard error what went wrong.
#include <string>

#include "app/CommandLine.h"

namespace app {

int RunExportCommand(const CommandLine& options, const std::string& dataDir);

}  // namespace app
