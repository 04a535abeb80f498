#pragma once
// tallyra --import FILE [--dry-run] and tallyra --undo-save [N]: the record commands that run
// without a window. Both change the record in use (the --history file, else the data
// folder's draws.csv) under the data folder's instance lock, so no running copy holds an
// older record in memory; a dry run writes nothing and takes no lock. Each returns the exit
// code and prints what it did on standard output, what went wrong on standard error.
#include <string>

#include "app/CommandLine.h"

int RunImportCommand(const CommandLine& options, const std::string& dataDir);
int RunUndoSaveCommand(const CommandLine& options, const std::string& dataDir);
// tallyra --list-versions: the kept versions of the record in use, newest first.
int RunListVersionsCommand(const CommandLine& options, const std::string& dataDir);
