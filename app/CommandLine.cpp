#include "app/CommandLine.h"

#include "history/Draw.h"
#include "history/DrawRecord.h"
#include "reports/PrizeTable.h"
#include "reports/TicketReports.h"
#include "store/RecordSizeRule.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <vector>

namespace {

using reports::kReportKinds;
using reports::OutputFormat;
using reports::ReportKindInfo;

constexpr int kTicketNumbers = history::kNumbersPerDraw;
constexpr int kHighestPeriod = 6;

// A seed: a whole number 0..2^64 - 1 written with digits only, or nothing.
std::optional<std::uint64_t> Seed(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || ec != std::errc() || rest != end) {
        return std::nullopt;
    }
    return value;
}

// A whole number written with digits only (no sign, no blanks), or nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || ec != std::errc() || rest != end) {
        return std::nullopt;
    }
    return value;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// An option's value may not be another option: "--data-dir --history x" is a mistake,
// not a folder named "--history". A lone "-" (standard input or output) is a value.
const CLI::Validator kNotAnOption(
    [](std::string& value) -> std::string {
        if (value.size() > 1 && value.front() == '-') {
            return "'" + value + "' is an option, not a value";
        }
        return "";
    },
    "", "not an option");

// A file or folder value may not be empty: "--data-dir ''" names no folder.
const CLI::Validator kNotEmpty(
    [](std::string& value) -> std::string {
        return value.empty() ? "an empty name names no file or folder" : "";
    },
    "", "not empty");

// An option that names a file or folder (`typeName` FILE or DIR): its value is neither
// another option nor empty.
CLI::Option* AddPathOption(CLI::App& app, const std::string& name, std::string& value,
                           const std::string& description, const std::string& typeName) {
    return app.add_option(name, value, description)
        ->type_name(typeName)
        ->check(kNotAnOption)
        ->check(kNotEmpty);
}

CLI::Validator WholeNumberIn(int lowest, int highest, std::string_view what) {
    return CLI::Validator(
        [lowest, highest, what = std::string(what)](std::string& value) -> std::string {
            const std::optional<int> number = WholeNumber(value);
            if (!number || *number < lowest || *number > highest) {
                return "'" + value + "' is not " + what + " " + std::to_string(lowest) + ".." +
                       std::to_string(highest);
            }
            return "";
        },
        "", "whole number");
}

// Whether year-month-day names a day of the Gregorian calendar.
bool IsCalendarDate(int year, int month, int day) {
    constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) {
        return false;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kMonthDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
}

// A seed of the fair-record generator: a whole number 0..2^64 - 1.
const CLI::Validator kSeed(
    [](std::string& value) -> std::string {
        return Seed(value) ? ""
                           : "'" + value + "' is not a seed (a whole number 0.." +
                                 std::to_string(UINT64_MAX) + ")";
    },
    "", "seed");

// A whole number; a period's range is its report kind's, checked with the kind.
const CLI::Validator kWholeNumber(
    [](std::string& value) -> std::string {
        return WholeNumber(value) ? "" : "'" + value + "' is not a period number";
    },
    "", "whole number");

// "YYYY-MM-DD" naming a real day, or a draw number; whether the record holds that draw is
// checked later, where the record's range is known.
const CLI::Validator kDateOrDrawNumber(
    [](std::string& value) -> std::string {
        const bool isoShape = value.size() == 10 && value[4] == '-' && value[7] == '-' &&
                              WholeNumber(value.substr(0, 4)) && WholeNumber(value.substr(5, 2)) &&
                              WholeNumber(value.substr(8, 2));
        if (isoShape) {
            return IsCalendarDate(*WholeNumber(value.substr(0, 4)),
                                  *WholeNumber(value.substr(5, 2)),
                                  *WholeNumber(value.substr(8, 2)))
                       ? ""
                       : "'" + value + "' is not a date";
        }
        if (!WholeNumber(value)) {
            return "'" + value + "' is neither a date (YYYY-MM-DD) nor a draw number";
        }
        return "";
    },
    "", "date or draw number");

base::Result<std::array<int, kTicketNumbers>> ParseTicket(const std::string& text) {
    std::vector<std::string> fields{""};
    for (const char c : text) {
        if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (fields.size() != kTicketNumbers) {
        return base::Fail(
            "a ticket is six numbers 1..47 separated by commas, such as 3,11,19,26,33,42");
    }
    std::array<int, kTicketNumbers> ticket{};
    for (int i = 0; i < kTicketNumbers; ++i) {
        const std::string_view field = Trimmed(fields[i]);
        const std::optional<int> number = WholeNumber(field);
        if (!number || !history::IsGameNumber(*number)) {
            return base::Fail("'" + std::string(field) + "' is not a number 1..47");
        }
        if (std::find(ticket.begin(), ticket.begin() + i, *number) != ticket.begin() + i) {
            return base::Fail(std::to_string(*number) + " is given twice");
        }
        ticket[i] = *number;
    }
    return ticket;
}

const CLI::Validator kTicket(
    [](std::string& value) -> std::string { return ParseTicket(value).error(); }, "", "ticket");

// CLI11's own wording for a missing or repeated value, in the program's words.
std::string Describe(const CLI::ParseError& error) {
    const std::string text = error.what();
    const std::string option = text.substr(0, text.find(':'));
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        if (text.find("missing") != std::string::npos) {
            return option + " needs a value";
        }
        if (text.find("At Most") != std::string::npos) {
            return option + " given twice";
        }
    }
    return text;
}

// The values CLI11 fills in, before they are checked together.
struct Values {
    std::string script, dataDir, history, exportHistory, importFile, report, to, from, ticket,
        format, undoVersion, fairRecord;
    int number = 0;
    int period = 0;
    int draws = 0;
    std::string filterShare, backtest, seed, prizes, jackpot, price, plays;
};

struct Parser {
    CLI::App app{"Analyzer of the Ohio 'Super Lotto' draw history.", "tallyra"};
    Values values;
    CLI::Option* help = nullptr;
    CLI::Option* version = nullptr;
    CLI::Option* script = nullptr;
    CLI::Option* dataDir = nullptr;
    CLI::Option* history = nullptr;
    CLI::Option* exportHistory = nullptr;
    CLI::Option* importFile = nullptr;
    CLI::Option* dryRun = nullptr;
    CLI::Option* undoSave = nullptr;
    CLI::Option* listVersions = nullptr;
    CLI::Option* report = nullptr;
    CLI::Option* number = nullptr;
    CLI::Option* period = nullptr;
    CLI::Option* to = nullptr;
    CLI::Option* from = nullptr;
    CLI::Option* ticket = nullptr;
    CLI::Option* format = nullptr;
    CLI::Option* fairRecord = nullptr;
    CLI::Option* draws = nullptr;
    CLI::Option* filterShare = nullptr;
    CLI::Option* backtest = nullptr;
    CLI::Option* seed = nullptr;
    CLI::Option* prizes = nullptr;
    CLI::Option* jackpot = nullptr;
    CLI::Option* price = nullptr;
    CLI::Option* plays = nullptr;

    Parser();
    void AddTicketOptions(const std::string& reports);
};

std::string KindNames() {
    std::string names;
    for (const ReportKindInfo& info : kReportKinds) {
        names += (names.empty() ? "" : ", ") + std::string(info.name);
    }
    return names;
}

std::string KindsFooter() {
    std::ostringstream out;
    out << "Report kinds (--report KIND) and their own options:\n";
    for (const ReportKindInfo& info : kReportKinds) {
        std::string usage = std::string(info.name);
        if (info.takesNumber)
            usage += " --number N";
        if (info.highestPeriod > 0)
            usage += " [--period 1.." + std::to_string(info.highestPeriod) + "]";
        if (!info.dateOption.empty())
            usage += info.dateOptional ? " [" + std::string(info.dateOption) + " DATE]"
                                       : " " + std::string(info.dateOption) + " DATE";
        out << "  " << usage << "\n      " << info.summary << "\n";
    }
    out << "  --check-ticket N1,N2,N3,N4,N5,N6\n"
           "      past draws with 3 or more of the ticket's numbers, and the count of draws\n"
           "      at each match level beside what a fair draw gives, with each level's\n"
           "      exact odds and the ticket's shapes; [--period 1..6] [--to DATE] choose\n"
           "      the draws (default every draw). With --prizes TABLE|FILE --price P\n"
           "      [--jackpot AMOUNT] [--plays N], what the ticket is worth: the expected\n"
           "      return, the chance of a prize over years of play, and what playing it\n"
           "      every draw cost and won (TABLE such as \"3:1,4:50,5:1500,6:JACKPOT\")\n"
           "  --filter-share FILTER|FILE [--period 1..6] [--to DATE]\n"
           "      the combinations a filter keeps and their share, which is the share of\n"
           "      the jackpot's chance kept, and the draws it would have kept (FILTER such\n"
           "      as \"sum 120-170, odd 2-4, consecutive 0\"; shapes: sum, odd, low,\n"
           "      consecutive, decade1-9, decade10-19, decade20-29, decade30-39,\n"
           "      decade40-47, digits, gap)\n"
           "  --backtest RULE [--to DATE] [--seed S]\n"
           "      a pick rule walked forward from the 209th draw, each draw's ticket made\n"
           "      from the draws before it, beside chance (RULE: hot, cold, overdue,\n"
           "      random or ticket:N1,...,N6; random draws by --fair-record's generator\n"
           "      from --seed S, 19910112 unless given)\n"
           "\n"
           "Periods: 1 past 2 years (208 draws), 2 past year (104), 3 past 6 months (52),\n"
           "4 past 3 months (26), 5 past 6 weeks (12), 6 all draws (skips, shapes,\n"
           "--check-ticket and --filter-share only); default 1.\n"
           "DATE: a draw's date as YYYY-MM-DD, or a draw number (1 is 1991-01-12).\n"
           "For shapes, --check-ticket and --filter-share, --period 1..5 takes that\n"
           "period's draws up to --to DATE (else the newest), 6 (their default) every draw\n"
           "up to it.\n"
           "Reports, --check-ticket, --filter-share and --backtest read the record in use\n"
           "(--history FILE, else the record file opened in the window's Record menu, else\n"
           "the data folder's saved draws, else the built-in record), print to standard\n"
           "output and take --format text, csv or json.\n"
           "\n"
           "--fair-record SEED makes a fair record from SEED (the same on every machine) and\n"
           "uses it in place of the record in use, for a report, an export or a script run;\n"
           "nothing of it is saved. --draws N gives its length (208 and more).\n"
           "\n"
           "A draw record (--history FILE, the data folder's draws.csv) holds\n"
        << RecordSizeRuleText()
        << "; a larger one is not loaded, and a save that\n"
           "would make one is refused.\n"
           "\n"
           "Keys: F10 or Alt opens the menu bar and the arrow keys move through the menus;\n"
           "Tab moves between the buttons and, on the Conjunction Analyzer, Patterns, Enter\n"
           "New Data and Check a Ticket, to the picture, where the arrow keys move a dotted\n"
           "mark over the numbers and Return, Enter or Space picks the marked one\n"
           "(elsewhere they press the focused button). On the date screens Left/Right move\n"
           "1 draw, Up/Down 8 draws, Home/End to the first/last draw, Page Up/Page Down 100\n"
           "draws, Ctrl+G to a typed date or draw number. Escape closes a dialog. Ctrl+B is\n"
           "\"Is This Beyond Chance?\" on the analysis screens and Check a Ticket. Ctrl+C\n"
           "copies the picture (or the open dialog as it is seen) and Ctrl+S saves it as a\n"
           "PNG file; Ctrl+P prints the open screen; Alt+F4 or the close button ends the\n"
           "program.\n"
           "\n"
           "Exit status: 0 done; 1 a failure (an unreadable record, a failed write, a\n"
           "script command not carried out, a script run in which a save or an import\n"
           "failed, once the script has ended); 2 a usage error (a bad option or value, an\n"
           "unreadable script, a malformed script line); 3 a script run that found another\n"
           "copy on the data folder or on the record file; 128 + the signal's number after\n"
           "SIGTERM or SIGINT, once the program has ended cleanly.\n";
    return out.str();
}

// CLI11's help with our usage line first, as the program is run.
class HelpFormatter : public CLI::Formatter {
  public:
    std::string make_description(const CLI::App* app) const override {
        return "Usage: tallyra [OPTION]...\n" + CLI::Formatter::make_description(app);
    }
    std::string make_usage(const CLI::App*, std::string) const override { return ""; }
};

Parser::Parser() {
    app.set_help_flag();
    app.allow_extras(true);
    app.option_defaults()->always_capture_default(false);
    app.formatter(std::make_shared<HelpFormatter>());
    app.get_formatter()->column_width(28);
    app.footer(KindsFooter());

    help = app.add_flag("-h,--help")->description("show this help and exit");
    version = app.add_flag("--version")->description("show the version and exit");
    script = AddPathOption(app, "--script", values.script,
                           "run the commands in FILE ('-': standard input)", "FILE");
    dataDir = AddPathOption(app, "--data-dir", values.dataDir,
                            "the folder of the user's data and instance lock", "DIR");
    history = AddPathOption(app, "--history", values.history,
                            "use the draw record in FILE, not the built-in one", "FILE");
    exportHistory = AddPathOption(app, "--export-history", values.exportHistory,
                                  "write the record in use to FILE ('-': stdout)", "FILE");
    importFile = AddPathOption(app, "--import", values.importFile,
                               "merge the results file FILE into the record in use", "FILE");
    dryRun =
        app.add_flag("--dry-run")->description("with --import: show what it does, write nothing");
    undoSave =
        app.add_option("--undo-save", values.undoVersion, "put back the last version, or version N")
            ->type_name("[N]")
            ->expected(0, 1)
            ->check(WholeNumberIn(1, 999'999'999, "a version number"));
    listVersions =
        app.add_flag("--list-versions")->description("list the record's kept versions and exit");
    fairRecord = app.add_option("--fair-record", values.fairRecord,
                                "use a simulated fair record from SEED instead")
                     ->type_name("SEED")
                     ->check(kSeed);
    draws = app.add_option("--draws", values.draws, "with --fair-record: how many draws it holds")
                ->type_name("N")
                ->check(WholeNumberIn(history::kMinimumRecordDraws,
                                      static_cast<int>(kMaximumRecordDraws), "a number of draws"));

    const std::string reports = "Reports";
    report = app.add_option("--report", values.report, "print a report (kinds below) and exit")
                 ->type_name("KIND")
                 ->check(CLI::Validator(
                     [](std::string& value) -> std::string {
                         return reports::ReportKindNamed(value)
                                    ? ""
                                    : "'" + value + "' is not a report kind (" + KindNames() + ")";
                     },
                     "", "report kind"))
                 ->group(reports);
    number = app.add_option("--number", values.number, "the tested number, 1..47")
                 ->type_name("N")
                 ->check(WholeNumberIn(history::kLowestNumber, history::kHighestNumber, "a number"))
                 ->group(reports);
    period = app.add_option("--period", values.period, "the time period, 1..6 (see below)")
                 ->type_name("P")
                 ->check(kWholeNumber)
                 ->group(reports);
    to = app.add_option("--to", values.to, "the chart's last draw")
             ->type_name("DATE")
             ->check(kDateOrDrawNumber)
             ->group(reports);
    from = app.add_option("--from", values.from, "the trend's first draw")
               ->type_name("DATE")
               ->check(kDateOrDrawNumber)
               ->group(reports);
    ticket = app.add_option("--check-ticket", values.ticket,
                            "compare a ticket with every past draw and exit")
                 ->type_name("N1,..,N6")
                 ->check(kTicket)
                 ->group(reports);
    format = app.add_option("--format", values.format, "text (the default), csv or json")
                 ->type_name("FORMAT")
                 ->check(CLI::Validator(
                     [](std::string& value) -> std::string {
                         return value == "text" || value == "csv" || value == "json"
                                    ? ""
                                    : "'" + value + "' is not a format (text, csv or json)";
                     },
                     "", "format"))
                 ->group(reports);
    AddTicketOptions(reports);
}

// An amount of money, as ParseAmount reads one.
const CLI::Validator kAmount(
    [](std::string& value) -> std::string {
        return reports::ParseAmount(value) ? ""
                                           : "'" + value + "' is not an amount (such as 1 or 2.50)";
    },
    "", "amount");

void Parser::AddTicketOptions(const std::string& reports) {
    filterShare = app.add_option("--filter-share", values.filterShare,
                                 "the combinations a filter keeps, and exit")
                      ->type_name("FILTER")
                      ->check(kNotAnOption)
                      ->check(kNotEmpty)
                      ->group(reports);
    backtest =
        app.add_option("--backtest", values.backtest, "test a pick rule on the record, and exit")
            ->type_name("RULE")
            ->check(CLI::Validator(
                [](std::string& value) -> std::string {
                    return reports::ParseBacktestRule(value, 0).error();
                },
                "", "rule"))
            ->group(reports);
    seed = app.add_option("--seed", values.seed, "with --backtest random: its seed")
               ->type_name("S")
               ->check(kSeed)
               ->group(reports);
    prizes =
        app.add_option("--prizes", values.prizes, "with --check-ticket: a prize table or a file")
            ->type_name("TABLE")
            ->check(kNotAnOption)
            ->check(kNotEmpty)
            ->group(reports);
    jackpot = app.add_option("--jackpot", values.jackpot, "with --prizes: the jackpot's amount")
                  ->type_name("AMOUNT")
                  ->check(kAmount)
                  ->group(reports);
    price = app.add_option("--price", values.price, "with --prizes: a ticket's price")
                ->type_name("P")
                ->check(kAmount)
                ->group(reports);
    plays = app.add_option("--plays", values.plays, "with --prizes: draws of play to weigh")
                ->type_name("N")
                ->check(WholeNumberIn(1, 100'000'000, "a number of draws"))
                ->group(reports);
}

bool Given(const CLI::Option* option) {
    return option->count() > 0;
}

// The report's own options: what its kind takes, nothing it does not.
base::Status CheckReportOptions(const Parser& parser, const ReportKindInfo& info) {
    const std::string report = "--report " + std::string(info.name);
    if (info.takesNumber != Given(parser.number)) {
        return base::Fail(info.takesNumber ? report + " needs --number N"
                                           : report + " takes no --number");
    }
    if (Given(parser.period)) {
        if (info.highestPeriod == 0) {
            return base::Fail(report + " takes no --period");
        }
        if (parser.values.period < 1 || parser.values.period > info.highestPeriod) {
            return base::Fail(report + " takes --period 1.." + std::to_string(info.highestPeriod));
        }
    }
    for (const CLI::Option* dateOption : {parser.to, parser.from}) {
        const std::string name = dateOption->get_name();
        if (Given(dateOption) && info.dateOption != name) {
            return base::Fail(report + " takes no " + name);
        }
        if (!Given(dateOption) && info.dateOption == name && !info.dateOptional) {
            return base::Fail(report + " needs " + name + " DATE");
        }
    }
    return base::Ok();
}

// The options of --check-ticket, --filter-share and --backtest: what each takes, nothing
// it does not. `asked` is the report option given, if any.
base::Status CheckTicketOptions(const Parser& parser, const CLI::Option* asked) {
    const bool ticket = asked == parser.ticket;
    if (Given(parser.period) && (ticket || asked == parser.filterShare) &&
        (parser.values.period < 1 || parser.values.period > reports::kEveryDraw)) {
        return base::Fail(asked->get_name() + " takes --period 1..6");
    }
    if (Given(parser.period) && asked == parser.backtest) {
        return base::Fail("--backtest takes no --period (--to DATE sets its last draw)");
    }
    if (Given(parser.seed) && (asked != parser.backtest || parser.values.backtest != "random")) {
        return base::Fail("--seed is used only with --backtest random");
    }
    if (Given(parser.prizes) && !ticket) {
        return base::Fail("--prizes is used only with --check-ticket");
    }
    for (const CLI::Option* option : {parser.jackpot, parser.price, parser.plays}) {
        if (Given(option) && !Given(parser.prizes)) {
            return base::Fail(option->get_name() + " is used only with --check-ticket --prizes");
        }
    }
    if (Given(parser.prizes) && !Given(parser.price)) {
        return base::Fail("--prizes needs --price P, the price of one ticket");
    }
    return base::Ok();
}

}  // namespace

base::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
    Parser parser;
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 reads from the back
    try {
        parser.app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        return base::Fail(Describe(error));
    }
    const std::vector<std::string> extras = parser.app.remaining();
    if (!extras.empty()) {
        const std::string& word = extras.front();
        if (word.size() > 1 && word.front() == '-') {
            return base::Fail("unknown option '" + word + "'");
        }
        return base::Fail("unexpected word '" + word + "' (every value follows its option)");
    }

    const Values& values = parser.values;
    CommandLine options;
    options.help = Given(parser.help);
    options.version = Given(parser.version);
    if (Given(parser.script))
        options.script = values.script;
    if (Given(parser.dataDir))
        options.dataDir = values.dataDir;
    if (Given(parser.history))
        options.history = values.history;
    if (Given(parser.exportHistory))
        options.exportHistory = values.exportHistory;
    if (Given(parser.importFile))
        options.importFile = values.importFile;
    options.dryRun = Given(parser.dryRun);
    options.undoSave = Given(parser.undoSave);
    if (options.undoSave && !values.undoVersion.empty())
        options.undoVersion = *WholeNumber(values.undoVersion);
    options.listVersions = Given(parser.listVersions);
    if (values.format == "csv")
        options.format = OutputFormat::Csv;
    if (values.format == "json")
        options.format = OutputFormat::Json;

    if (options.script && options.exportHistory) {
        return base::Fail("--export-history cannot be combined with --script");
    }
    if (options.dryRun && !options.importFile) {
        return base::Fail("--dry-run is used only with --import");
    }
    // The record commands run on their own: each changes or shows the record and exits.
    for (const auto& [given, name] : {std::pair{options.importFile.has_value(), "--import"},
                                      std::pair{options.undoSave, "--undo-save"},
                                      std::pair{options.listVersions, "--list-versions"}}) {
        if (!given)
            continue;
        for (const CLI::Option* other :
             {parser.script, parser.exportHistory, parser.report, parser.ticket, parser.filterShare,
              parser.backtest, parser.undoSave, parser.importFile, parser.listVersions,
              parser.fairRecord}) {
            if (Given(other) && other->get_name() != name) {
                return base::Fail(std::string(name) + " cannot be combined with " +
                                  other->get_name());
            }
        }
    }
    if (Given(parser.draws) && !Given(parser.fairRecord)) {
        return base::Fail("--draws is used only with --fair-record");
    }
    if (Given(parser.fairRecord)) {
        options.fairRecordSeed = Seed(values.fairRecord);
        if (Given(parser.draws))
            options.fairRecordDraws = values.draws;
    }
    // One report at a time, and none with a script or an export.
    const CLI::Option* asked = nullptr;
    for (const CLI::Option* option :
         {parser.report, parser.ticket, parser.filterShare, parser.backtest}) {
        if (Given(option) && asked != nullptr) {
            return base::Fail(asked->get_name() + " cannot be combined with " + option->get_name());
        }
        asked = Given(option) ? option : asked;
    }
    if (asked != nullptr && (options.script || options.exportHistory)) {
        return base::Fail(asked->get_name() + " cannot be combined with " +
                          (options.script ? "--script" : "--export-history"));
    }
    const bool reportGiven = Given(parser.report);
    const bool ticketGiven = Given(parser.ticket);
    if (!reportGiven) {
        for (const CLI::Option* option : {parser.number, parser.from}) {
            if (Given(option)) {
                return base::Fail(option->get_name() + " is used only with --report");
            }
        }
        if (asked == nullptr) {
            for (const CLI::Option* option : {parser.period, parser.to}) {
                if (Given(option)) {
                    return base::Fail(option->get_name() + " is used only with --report" +
                                      (option == parser.period
                                           ? ", --check-ticket or --filter-share"
                                           : ", --check-ticket, --filter-share or --backtest"));
                }
            }
        }
        if (Given(parser.format) && asked == nullptr) {
            return base::Fail(
                "--format is used only with --report, --check-ticket, --filter-share or "
                "--backtest");
        }
    }
    if (const base::Status fits = CheckTicketOptions(parser, asked); !fits) {
        return base::Fail(fits.error());
    }
    if (reportGiven) {
        const ReportKindInfo& info = reports::InfoOf(*reports::ReportKindNamed(values.report));
        if (const base::Status fits = CheckReportOptions(parser, info); !fits) {
            return base::Fail(fits.error());
        }
        reports::ReportRequest request;
        request.kind = info.kind;
        request.number = info.takesNumber ? values.number : 0;
        request.period = info.highestPeriod == 0
                             ? 0
                             : (Given(parser.period) ? values.period : info.defaultPeriod);
        request.date = Given(parser.to) ? values.to : values.from;
        options.report = request;
    }
    if (ticketGiven) {
        // The option's own check has read the ticket already: it holds six numbers here.
        if (const base::Result<std::array<int, kTicketNumbers>> ticket = ParseTicket(values.ticket))
            options.ticket = *ticket;
    }
    if (!reportGiven) {
        options.period = Given(parser.period) ? values.period : 0;
        options.to = Given(parser.to) ? values.to : "";
    }
    if (Given(parser.filterShare))
        options.filterShare = values.filterShare;
    if (Given(parser.backtest))
        options.backtest = values.backtest;
    // The values' own checks have read them already.
    if (Given(parser.seed))
        options.seed = Seed(values.seed);
    if (Given(parser.prizes))
        options.prizes = values.prizes;
    if (Given(parser.jackpot))
        options.jackpot = reports::ParseAmount(values.jackpot);
    if (Given(parser.price))
        options.price = reports::ParseAmount(values.price);
    if (Given(parser.plays))
        options.plays = *WholeNumber(values.plays);
    return options;
}

std::string UsageText() {
    // CLI11 ends each group of options with a blank line and starts the next with one: one
    // blank line between two parts is enough.
    std::string text = Parser().app.help();
    for (std::size_t at = text.find("\n\n\n"); at != std::string::npos;
         at = text.find("\n\n\n", at))
        text.erase(at, 1);
    return text;
}
