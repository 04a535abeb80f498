/*
 * Turns the ticket's reports into ready-made strings for the screen. The odds are filled in first,
 * as they need no ticket; an incomplete ticket then gets a prompt and returns early. For a full
 * ticket, the ticket report supplies shapes and past draws, and a fixed-pick backtest supplies the
 * played-through sentence. Values are looked up by table, column and fact keys, so these keys tie
 * the code to the functions that build the reports. The description is put together last, from
 * fields already filled.
 */
#include "reports/TicketScreen.h"

#include <algorithm>

#include "figures/Backtest.h"
#include "figures/TicketOdds.h"
#include "reports/ReportWriters.h"
#include "reports/TicketReports.h"
#include "reports/Wording.h"

namespace reports {

namespace {

using figures::kLowestTier;
using figures::kTicketSize;
using figures::kTiers;
using figures::TicketFigures;
using figures::TicketShapeRow;
using figures::TicketTierRow;

// The shapes as the screen names them, in the order of figures::kShapes.
constexpr std::array<std::string_view, figures::kShapeCount> kShapeNames{
    "Sum",      "Odd numbers", "Low (1-23)", "Consecutive pairs", "From 1 to 9", "10 to 19",
    "20 to 29", "30 to 39",    "40 to 47",   "Last digits",       "Largest gap",
};

// Gives a pointer into the report, valid only while the report lives and its tables are not
// changed, or null when no table has the key.
const Table* TableNamed(const Report& report, std::string_view key) {
    for (const Table& table : report.tables) {
        if (table.key == key) {
            return &table;
        }
    }
    return nullptr;
}

// Finds the column by key, so a column inserted by TicketReport does not disturb the lookup. The
// result is null for an unknown key or a row past the end; callers that dereference it at once
// depend on the reports writing these keys.
const Cell* CellOf(const Table& table, std::size_t row, std::string_view key) {
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        if (table.columns[c].key == key && row < table.rows.size()) {
            return &table.rows[row][c];
        }
    }
    return nullptr;
}

// Points into the report's own facts, or is null when the fact is absent, as BacktestSentence
// checks for "walked".
const Cell* FactOf(const Report& report, std::string_view key) {
    for (const Fact& fact : report.facts) {
        if (fact.key == key) {
            return &fact.value;
        }
    }
    return nullptr;
}

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers) {
        text += (text.empty() ? "" : " ") + std::to_string(n);
    }
    return text;
}

// The odds of each tier, the same for every ticket.
void SetOdds(TicketFigures& f) {
    const std::array<double, figures::kMatchLevels> chances = figures::MatchLevelChances();
    // Tier t stands for kLowestTier + t matches, so the last tier must stay below kMatchLevels for
    // the lookup to be in range.
    for (int t = 0; t < kTiers; ++t) {
        f.tiers[t].matched = kLowestTier + t;
        f.tiers[t].odds = OneInText(chances[kLowestTier + t]);
    }
}

// The shapes and tiers from the ticket's report.
void ReadTicketReport(TicketFigures& f, const Report& report) {
    if (const Table* shapes = TableNamed(report, "shapes")) {
        for (std::size_t s = 0; s < f.shapes.size(); ++s) {
            // Row s is taken as shape s. This holds because ShapesTable writes its rows in the
            // order of kShapes, the order the names above follow as well.
            f.shapes[s].value = std::to_string(CellOf(*shapes, s, "value")->integer);
            f.shapes[s].share = CellOf(*shapes, s, "share")->text;
        }
    }
    const Table* levels = TableNamed(report, "match_levels");
    const Table* matches = TableNamed(report, "matching_draws");
    for (TicketTierRow& tier : f.tiers) {
        // The levels table has a row for every level from 0, so the number of matches serves as
        // the row index.
        const std::size_t k = static_cast<std::size_t>(tier.matched);
        tier.draws = std::to_string(CellOf(*levels, k, "draws")->integer);
        int reconstructed = 0;
        // Counts from the listed draws, which hold only those with at least kLeastMatchListed
        // matches; a tier below that would find none here.
        for (std::size_t row = 0; row < matches->rows.size(); ++row) {
            // The comparison adds 1 or 0. It tests the start of the text because CheckTicket
            // writes "reconstructed, not a real draw" in that cell.
            reconstructed += CellOf(*matches, row, "matches")->integer == tier.matched &&
                             CellOf(*matches, row, "source")->text.starts_with("reconstructed");
        }
        tier.reconstructed = std::to_string(reconstructed);
    }
}

// The ticket played every draw from the 209th, in words, from its backtest's report.
std::string BacktestSentence(const Report& report) {
    const Cell* walked = FactOf(report, "walked");
    if (walked == nullptr || walked->integer == 0 || report.tests.empty()) {
        return "The record has no draw after its first 208, so the ticket cannot be played "
               "against them.";
    }
    const Table* levels = TableNamed(report, "match_levels");
    std::int64_t threeOrMore = 0;
    double expectedThreeOrMore = 0;
    // Sums the rows from kLowestTier up, taking row k as k matches. The sentence below says "3 or
    // more" in fixed words, so the two must agree.
    for (std::size_t k = kLowestTier; k < levels->rows.size(); ++k) {
        threeOrMore += CellOf(*levels, k, "draws")->integer;
        expectedThreeOrMore += CellOf(*levels, k, "expected")->real;
    }
    const TestResult& test = report.tests.front();
    // A test without a p-value is read as 1, which shows no departure from chance.
    const double p = test.p.value_or(1.0);
    const std::int64_t first = figures::kRuleWindow + 1;
    const int reconstructed = report.nature.reconstructedDraws;
    // The last draw is first + walked - 1, as both ends count: 100 draws from the 209th end at
    // draw 308.
    const std::string walk =
        "draw " + std::to_string(first) + " to " + std::to_string(first + walked->integer - 1) +
        " (" + std::to_string(walked->integer) + " draws" +
        (reconstructed > 0 ? ", " + std::to_string(reconstructed) + " of them reconstructed" : "") +
        ")";
    // The tier in its words up to the reason given after a colon, so the sentence fits its
    // panel; the Chance dialog gives the reason.
    const std::string tier = TierWords(TierOf(p));
    // When the tier's words hold no colon, find gives npos and substr keeps them whole.
    return "Played every draw from " + walk + ", the ticket matched " +
           std::to_string(FactOf(report, "matched")->integer) + " numbers, " +
           FormatFixed(FactOf(report, "expected_matched")->real, 2) +
           " expected, and 3 or more in " + std::to_string(threeOrMore) + " draws, " +
           FormatFixed(expectedThreeOrMore, 2) + " expected. " +
           (test.method == "exact" ? "Exact" : "Normal") + " two-sided " + FormatP(p) + ": " +
           tier.substr(0, tier.find(':')) + ".";
}

std::string Description(const TicketFigures& f) {
    std::string text = f.ticketLine + ".";
    // Shapes and past draws are filled in only for a complete ticket, so an incomplete one is
    // described by its line, the odds and the prompt.
    if (f.complete) {
        for (std::size_t s = 0; s < f.shapes.size(); ++s) {
            text += " " + std::string(kShapeNames[s]) + " " + f.shapes[s].value + ", " +
                    f.shapes[s].share + " of all combinations.";
        }
    }
    for (const TicketTierRow& tier : f.tiers) {
        text += " " + std::to_string(tier.matched) + " matched: odds " + tier.odds;
        if (f.complete) {
            text +=
                ", " + tier.draws + " past draws, " + tier.reconstructed + " of them reconstructed";
        }
        text += ".";
    }
    return text + " " + f.backtest;
}

}  // namespace

TicketFigures TicketScreenFigures(std::span<const history::Draw> archive,
                                  const ReportRecord& record, std::vector<int> ticket) {
    // The ticket is the function's own copy, so sorting leaves the caller's order alone and gives
    // the ascending ticket the fixed rule asks for.
    std::sort(ticket.begin(), ticket.end());
    TicketFigures f;
    f.ticket = ticket;
    f.complete = static_cast<int>(ticket.size()) == kTicketSize;
    for (std::size_t s = 0; s < f.shapes.size(); ++s) {
        f.shapes[s].name = std::string(kShapeNames[s]);
    }
    SetOdds(f);
    // Must return before the copy into the six-place combination, since fewer numbers would leave
    // zeros in it and the reports would run on a false ticket.
    if (!f.complete) {
        f.ticketLine = "Ticket: " + std::to_string(ticket.size()) + " of 6 picked";
        f.backtest =
            "Pick six numbers on the grid: the ticket's shapes, its past draws and its play "
            "from the 209th draw show here. Every ticket has the same chance, 1 in 10,737,573.";
        f.fullText = f.backtest;
        f.description = Description(f);
        return f;
    }
    f.ticketLine = "Ticket: " + Joined(ticket);
    figures::Combination combination{};
    std::copy(ticket.begin(), ticket.end(), combination.begin());
    const int last = static_cast<int>(archive.size()) - 1;
    // With no prize table, TicketReport adds no worth tables or sentences. The range ends at the
    // last index, the same draw at which the backtest stops.
    const Report ticketReport = TicketReport(archive, record, {0, last}, kEveryDraw, combination,
                                             std::nullopt, std::nullopt);
    ReadTicketReport(f, ticketReport);
    BacktestRule rule;
    rule.rule = figures::PickRule::Fixed;
    rule.ticket = combination;
    const Report backtest = BacktestReport(archive, record, last, rule);
    f.backtest = BacktestSentence(backtest);
    f.fullText = WriteText(ticketReport) + "\n" + WriteText(backtest);
    // Comes after the ticket line, tiers, shapes and backtest are set, because Description only
    // joins those fields.
    f.description = Description(f);
    return f;
}

}  // namespace reports
