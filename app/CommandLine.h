#pragma once
// The command line: the program's options (--script, --data-dir, --history,
// --export-history, --import with --dry-run, --undo-save [N], --list-versions, --fair-record
// with --draws), the reports (--report KIND with its own options, --check-ticket with its
// prize table, --filter-share, --backtest) and
// --help / --version. Parsing and checking only: main() and RunReportCommand act on it.
// A value is checked as far as the command line alone allows; what needs the record (a
// date that must be a draw's) is checked where the record is at hand.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "reports/ReportKind.h"

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> script;  // "-" for standard input
    std::optional<std::string> dataDir;
    std::optional<std::string> history;
    std::optional<std::string> exportHistory;  // "-" for standard output
    std::optional<std::string> importFile;     // a results file to merge into the record
    bool dryRun = false;                       // with importFile: print, write nothing
    bool undoSave = false;
    std::optional<int> undoVersion;  // --undo-save N
    bool listVersions = false;
    std::optional<reports::ReportRequest> report;
    std::optional<std::array<int, 6>> ticket;  // six distinct numbers 1..47, as given
    std::optional<std::string> filterShare;    // a filter, or the name of a file holding one
    std::optional<std::string> backtest;       // a pick rule, as ParseBacktestRule reads it
    std::optional<std::uint64_t> seed;         // with --backtest random
    // With --check-ticket: a prize table or the name of a file holding one, its jackpot, a
    // ticket's price, and a number of draws of play.
    std::optional<std::string> prizes;
    std::optional<double> jackpot;
    std::optional<double> price;
    std::optional<std::int64_t> plays;
    // The draws --check-ticket and --filter-share cover (--period 1..6, 0 when not given, and
    // --to DATE), and --backtest's last draw (--to DATE).
    int period = 0;
    std::string to;
    reports::OutputFormat format = reports::OutputFormat::Text;
    // --fair-record SEED [--draws N]: a simulated fair record in place of the record in use
    // (for the reports, --export-history and --script); N draws, else as many as
    // the record in use holds.
    std::optional<std::uint64_t> fairRecordSeed;
    std::optional<int> fairRecordDraws;
};

// The options `args` give, or what is wrong with them.
base::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args);
// Every option, every report kind with its own options, and the exit codes.
std::string UsageText();
