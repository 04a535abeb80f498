/*
 * Turns the ticket, filter and backtest options into a report on draws already read.
 * BuildTicketCommandReport first settles which draws count, then gets the text of a table or
 * filter through TableText, parses it and hands the result to the report's builder. TableText also
 * tells whether the text came from a file, which decides whether a parse error gets a hint about a
 * missing file.
 */
#include "app/TicketCommand.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "base/SystemErrorText.h"
#include "reports/TicketReports.h"

namespace {

// A value that failed as a table and is one word may have been meant as a file's name.
std::string FileHint(const std::string& value, bool fromFile) {
    // A mistyped name such as "prizs.txt" has no separator and gets the hint; "3:10" has a colon,
    // reads as a table and gets none.
    return !fromFile && value.find_first_of(" \t,;:") == std::string::npos
               ? " (and there is no file of that name)"
               : "";
}

}  // namespace

base::Result<std::string> TableText(const std::string& value, const std::string& option,
                                    bool& fromFile) {
    fromFile = false;
    struct stat status {};
    // Every failure of stat counts as no file, also that of a table too long to be a path.
    if (::stat(value.c_str(), &status) != 0) {
        return value;  // no such file: the value is the table
    }
    const std::string refused = option + ": cannot read " + value + ": ";
    // Tested before the open, since opening a named pipe would wait for a writer.
    if (!S_ISREG(status.st_mode)) {
        return base::Fail(refused + "it is not a regular file");
    }
    if (status.st_size > kLargestTableFile) {
        return base::Fail(refused + "it is larger than 1 MiB");
    }
    std::ifstream file(value, std::ios::binary);
    if (!file) {
        return base::Fail(refused + base::SystemErrorText(errno));
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size is tested again because the file may have grown since stat.
    if (file.bad() || text.size() > static_cast<std::size_t>(kLargestTableFile)) {
        return base::Fail(refused + "the read failed");
    }
    // Set only after a complete read, so it stays false on each failure and when the value itself
    // is the table.
    fromFile = true;
    return text;
}

// The backtest is tried first, then the filter, and what remains is taken as a ticket check: the
// caller must have set one of the three, since options.ticket is dereferenced without a test.
base::Result<reports::Report> BuildTicketCommandReport(const CommandLine& options,
                                                       const history::DrawRecord& record,
                                                       const reports::ReportRecord& named) {
    const std::span<const history::Draw> draws = record.draws;
    const int total = static_cast<int>(record.draws.size());
    if (options.backtest) {
        const base::Result<reports::BacktestRule> rule = reports::ParseBacktestRule(
            *options.backtest, options.seed.value_or(reports::kBacktestSeed));
        if (!rule) {
            return base::Fail("--backtest: " + rule.error());
        }
        // A backtest ignores options.period; only options.to shortens the range.
        const base::Result<reports::DrawRange> range =
            reports::SelectDrawRange(total, reports::kEveryDraw, options.to);
        if (!range) {
            return base::Fail(range.error());
        }
        // At least one draw must follow the window: a count equal to kRuleWindow is refused, one
        // more is enough. `last` is an index from 0, so the message adds 1: index 99 is told as
        // draw 100.
        if (range->Count() <= figures::kRuleWindow) {
            return base::Fail("--backtest walks from the 209th draw, and the record holds only " +
                              std::to_string(range->Count()) + " draws up to draw " +
                              std::to_string(range->last + 1));
        }
        return reports::BacktestReport(draws, named, range->last, *rule);
    }

    // A period of 0 stands for none given and takes every draw.
    const int period = options.period == 0 ? reports::kEveryDraw : options.period;
    const base::Result<reports::DrawRange> range =
        reports::SelectDrawRange(total, period, options.to);
    if (!range) {
        return base::Fail(range.error());
    }
    if (options.filterShare) {
        bool fromFile = false;
        const base::Result<std::string> text =
            TableText(*options.filterShare, "--filter-share", fromFile);
        if (!text) {
            return base::Fail(text.error());
        }
        const base::Result<figures::ShapeFilter> filter = figures::ParseShapeFilter(*text);
        if (!filter) {
            return base::Fail("--filter-share: " + filter.error() +
                              FileHint(*options.filterShare, fromFile));
        }
        return reports::FilterShareReport(draws, named, *range, period, *filter);
    }

    std::optional<reports::PrizeTable> prizes;
    if (options.prizes) {
        bool fromFile = false;
        const base::Result<std::string> text = TableText(*options.prizes, "--prizes", fromFile);
        if (!text) {
            return base::Fail(text.error());
        }
        // The jackpot and the price matter only together with a table; a price not given is passed
        // as 0.0.
        base::Result<reports::PrizeTable> table =
            reports::ParsePrizeTable(*text, options.jackpot, options.price.value_or(0.0));
        if (!table) {
            return base::Fail("--prizes: " + table.error() + FileHint(*options.prizes, fromFile));
        }
        prizes = std::move(*table);
    }
    return reports::TicketReport(draws, named, *range, period, *options.ticket, prizes,
                                 options.plays);
}
