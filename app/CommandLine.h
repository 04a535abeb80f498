#pragma once
// The command line: --help, --version, --script FILE, --data-dir DIR, --history FILE,
// --export-history FILE. Parsing only; main() acts on it.
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> script;  // "-" for standard input
    std::optional<std::string> dataDir;
    std::optional<std::string> history;
    std::optional<std::string> exportHistory;
};

struct ParsedCommandLine {
    std::optional<CommandLine> options;
    std::string error;  // when options is empty
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
