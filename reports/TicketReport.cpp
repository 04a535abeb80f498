/*
 * Extends the ticket check with exact combination counts, the ticket's shapes and, when a prize
 * table is given, what the ticket is worth. TicketReport starts from CheckTicket's finished report
 * and edits it in place: it adds a column to the levels table, slips the shapes table in before it
 * and moves the CSV index along. AddWorth then appends its tables and facts and hands back
 * sentences for the conclusion. Chances come from the match levels, while winnings come from the
 * draws counted in the range, so expected and actual results stay apart.
 */
#include <algorithm>
#include <cmath>

#include "figures/CombinationShapes.h"
#include "figures/TicketOdds.h"
#include "history/DrawsText.h"
#include "reports/DrawSelection.h"
#include "reports/ReportWriters.h"
#include "reports/TicketCheck.h"
#include "reports/TicketReports.h"
#include "reports/Wording.h"

namespace reports {

namespace {

using figures::kAllCombinations;
using figures::kMatchLevels;

// The years of play the chance of a prize is given for, in draws (two a week).
constexpr std::array<std::int64_t, 4> kPlays = {1, 104, 1'040, 5'200};
constexpr int kHighestBirthday = 31;

// Both counts are cast before the division, since dividing the integers would give 0 for every
// count below the total.
double ShareOf(std::int64_t combinations) {
    return static_cast<double>(combinations) / static_cast<double>(kAllCombinations);
}

// The chance that something of chance `chance` a draw happens at least once in `plays` draws.
double AtLeastOnce(double chance, std::int64_t plays) {
    // This is 1 - (1 - chance)^plays, written through logarithms. For a jackpot chance near
    // 9.3e-8, forming 1 - chance directly would lose many of its digits; log1p and expm1 keep
    // them. Over 104 draws that chance grows to about 9.7e-6.
    return -std::expm1(static_cast<double>(plays) * std::log1p(-chance));
}

// Such a chance as a cell: never certain, however close to it the double comes.
Cell AtLeastOnceCell(double chance, std::int64_t plays) {
    const double atLeastOnce = AtLeastOnce(chance, plays);
    Cell cell = Cell::Real(atLeastOnce, 6);
    // With a prize chance of 0.02, 5,200 draws leave a chance of missing near 1e-46, so the double
    // rounds to exactly 1. The text is made from the largest double below 1 instead, while the
    // cell's number stays as computed.
    cell.text = PercentText(std::min(atLeastOnce, std::nextafter(1.0, 0.0)), 4);
    return cell;
}

std::string PlaysText(std::int64_t plays) {
    // The cases repeat the values of kPlays. A number of draws from the caller that is not among
    // them, such as 500, takes the default wording without a span of years.
    switch (plays) {
        case 1:
            return "1 draw";
        case 104:
            return "104 draws (a year)";
        case 1'040:
            return "1,040 draws (10 years)";
        case 5'200:
            return "5,200 draws (50 years)";
        default:
            return WithThousands(plays) + " draws";
    }
}

Cell Money(double amount) {
    Cell cell = Cell::Real(amount, 2);
    cell.text = MoneyText(amount);
    return cell;
}

Table ShapesTable(const figures::Combination& ticket) {
    Table table{"shapes",
                "The ticket's shapes, and the combinations that share each:",
                {{"shape", "Shape"},
                 {"value", "Value"},
                 {"combinations", "Combinations"},
                 {"share", "Share"}},
                {}};
    // Sorts a copy, because the caller's ticket may come in any order and the shapes are computed
    // from ascending numbers.
    figures::Combination ascending = ticket;
    std::sort(ascending.begin(), ascending.end());
    const figures::ShapeValues values = figures::ShapesOf(ascending);
    // Rows follow the order of kShapes, and TicketScreen reads them by position, so no shape may
    // be skipped or moved here.
    for (const figures::ShapeInfo& info : figures::kShapes) {
        const int value = values[static_cast<std::size_t>(figures::IndexOf(info.shape))];
        const std::int64_t combinations = figures::CombinationsWith(info.shape, value);
        Cell share = Cell::Real(ShareOf(combinations), 6);
        share.text = PercentText(ShareOf(combinations), 4);
        table.rows.push_back({Cell::Text(std::string(info.key)), Cell::Int(value),
                              Cell::Int(combinations, WithThousands(combinations)), share});
    }
    return table;
}

// What the ticket is worth for the prize table: the tiers' odds and values, the expected
// return, the chance of a prize over years of play, and what playing every draw of the range
// would have cost and returned. Adds tables and facts; gives the sentences.
std::string AddWorth(Report& report, const PrizeTable& prizes, const std::array<int, 7>& counts,
                     const figures::Combination& ticket, int draws,
                     std::optional<std::int64_t> plays) {
    const std::array<double, kMatchLevels> chances = figures::MatchLevelChances();
    Table tiers{"prizes",
                "The prize table, each tier's part of the expected return (its odds above "
                "times its prize), and what the draws above won:",
                {{"matches", "Matches"},
                 {"prize", "Prize"},
                 {"value", "Odds x prize"},
                 {"draws", "Draws"},
                 {"won", "Won"}},
                {}};
    double expectedReturn = 0.0, prizeChance = 0.0, jackpotChance = 0.0, returned = 0.0;
    for (int k = 0; k < kMatchLevels; ++k) {
        // A level without a prize gets no row and adds nothing to the sums. Rows of this table
        // therefore do not line up with match levels, unlike those of the levels table.
        if (!prizes.prize[k]) {
            continue;
        }
        const double prize = *prizes.prize[k];
        expectedReturn += chances[k] * prize;
        // Chances can simply be added, because a draw matches exactly one number of the ticket's
        // numbers and so falls in a single tier. A prize of 10 for 3 matches adds about 0.0199
        // here and 0.199 to the expected return.
        prizeChance += chances[k];
        jackpotChance += prizes.isJackpot[k] ? chances[k] : 0.0;
        // Uses the draws actually counted in the range, not the chances, so this sum is what the
        // ticket would have won there.
        returned += counts[k] * prize;
        Cell prizeCell = Money(prize);
        if (prizes.isJackpot[k]) {
            prizeCell.text = "jackpot " + MoneyText(prize);
        }
        tiers.rows.push_back({Cell::Int(k), prizeCell, Cell::Real(chances[k] * prize, 4),
                              Cell::Int(counts[k]), Money(counts[k] * prize)});
    }
    Table chance{"chance_of_a_prize",
                 "The chance of at least one prize, and of the jackpot, playing the ticket every "
                 "draw:",
                 {{"draws", "Playing"}, {"prize", "Any prize"}, {"jackpot", "Jackpot"}},
                 {}};
    std::vector<std::int64_t> horizons(kPlays.begin(), kPlays.end());
    // The caller's own number of draws is added only if it is not already listed, so 104 gives no
    // second row. A new one goes last, so 500 follows 5,200.
    if (plays && std::find(horizons.begin(), horizons.end(), *plays) == horizons.end()) {
        horizons.push_back(*plays);
    }
    for (const std::int64_t n : horizons) {
        // Without a jackpot in the table the last cell is left empty, so that no chance of 0 is
        // shown.
        chance.rows.push_back(
            {Cell::Int(n, PlaysText(n)), AtLeastOnceCell(prizeChance, n),
             prizes.HasJackpot() ? AtLeastOnceCell(jackpotChance, n) : Cell::None()});
    }
    report.tables.push_back(tiers);
    report.tables.push_back(chance);

    const double cost = draws * prizes.price;
    Cell expected = Cell::Real(expectedReturn, 4);
    report.facts.push_back({"prizes", "Prize table", Cell::Text(prizes.Text())});
    report.facts.push_back({"price", "Price of a ticket", Money(prizes.price)});
    report.facts.push_back({"expected_return", "Expected return a ticket", expected});
    report.facts.push_back({"expected_net", "Expected gain a ticket (return less price)",
                            Cell::Real(expectedReturn - prizes.price, 4)});
    report.facts.push_back({"cost", "Cost of playing every draw above", Money(cost)});
    report.facts.push_back({"returned", "Prizes it would have won", Money(returned)});

    // Starts with a space because the text is appended to a conclusion that already ends in a full
    // stop. When return and price are equal it reads as a gain of 0.0000.
    std::string text =
        " For the prize table " + prizes.Text() + ", a ticket's expected return is " +
        FormatFixed(expectedReturn, 4) +
        " (the sum of each tier's odds times its prize) for a price of " + MoneyText(prizes.price) +
        ", " +
        (expectedReturn < prizes.price
             ? "an expected loss of " + FormatFixed(prizes.price - expectedReturn, 4)
             : "an expected gain of " + FormatFixed(expectedReturn - prizes.price, 4)) +
        " a ticket; its chance of some prize is " + OneInText(prizeChance) +
        " a draw. Played every draw of these " + history::DrawsText(draws) +
        ", it would have cost " + MoneyText(cost) + " and won " + MoneyText(returned) +
        (prizes.jackpot ? " (the jackpot counted at " + MoneyText(*prizes.jackpot) + ")" : "") +
        ".";
    if (prizes.HasJackpot()) {
        // One number above 31 is enough to make this false. It changes only the wording, not a
        // figure.
        const bool birthdays =  // the ticket's numbers all days of a month
            std::all_of(ticket.begin(), ticket.end(), [](int n) { return n <= kHighestBirthday; });
        text +=
            " The jackpot is shared among every ticket that wins it, and the expected return "
            "counts it whole, as if no other ticket shared it.";
        text += birthdays
                    ? " All six of this ticket's numbers are 1 to 31, as birthdays are: numbers "
                      "people choose often share a jackpot more often when they win, though "
                      "their chance to win is the same as any other ticket's."
                    : " Numbers people choose often (birthdays: all of 1 to 31) share a jackpot "
                      "more often when they win, though their chance to win is the same as any "
                      "other ticket's.";
    }
    return text;
}

}  // namespace

Report TicketReport(std::span<const history::Draw> archive, const ReportRecord& record,
                    const DrawRange& range, int period, const figures::Combination& ticket,
                    const std::optional<PrizeTable>& prizes, std::optional<std::int64_t> plays) {
    const int draws = range.Count();
    const std::span<const history::Draw> covered =
        archive.subspan(static_cast<std::size_t>(range.first), static_cast<std::size_t>(draws));
    // Passes the whole archive with the range, not the covered part, so that draw numbers, dates
    // and sources still refer to positions in the record.
    Report report = CheckTicket(archive, ticket, record, range);
    report.scope = DrawRangeText(range, period);

    // Each level's exact odds, from the combinations that match that many numbers of the
    // ticket.
    Table& levels = report.tables[report.csvTable];
    // Counted over the same draws as the check, so these agree with the levels table and can be
    // multiplied by the prizes.
    const std::array<int, 7> counts = MatchCounts(covered, ticket);
    // The new column goes before the last one, and each row below gets its cell at the same place.
    // Header and rows must shift together, or cells would stand under the wrong heading.
    levels.columns.insert(levels.columns.end() - 1, {"combinations", "Combinations"});
    for (int k = 0; k < kMatchLevels; ++k) {
        std::vector<Cell>& row = levels.rows[static_cast<std::size_t>(k)];
        // For k = 3 this is 20 ways to choose three of the ticket's numbers times 10,660 ways to
        // choose three of the other 41, or 213,200.
        const std::int64_t combinations = figures::CombinationsMatching(k);
        row.insert(row.end() - 1, Cell::Int(combinations, WithThousands(combinations)));
    }
    // Inserting moves the tables behind it, so the reference `levels` must not be used from here
    // on. The levels table goes from index 1 to 2, which the increment below follows.
    report.tables.insert(report.tables.begin() + 1, ShapesTable(ticket));
    ++report.csvTable;

    if (prizes) {
        // AddWorth changes the report's tables and facts but not its conclusion, which is extended
        // only with the returned text. Its tables go at the end, so the CSV index still holds.
        report.conclusion += AddWorth(report, *prizes, counts, ticket, draws, plays);
    }
    report.conclusion +=
        " Its shapes (sum, odd and low numbers and the rest) are shared by the "
        "combinations counted above; no shape makes a ticket likelier to win.";
    return report;
}

}  // namespace reports
