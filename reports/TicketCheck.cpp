#include "reports/TicketCheck.h"

#include <algorithm>

#include "figures/TicketOdds.h"
#include "history/Draw.h"
#include "history/DrawCalendar.h"
#include "history/DrawsText.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/RecordNature.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

namespace reports {

namespace {

using figures::kMatchLevels;
constexpr const char* kPossibleTickets = "10,737,573";  // 47 choose 6

// The ticket's numbers found in `draw`, in the ticket's ascending order.
std::vector<int> Matched(const history::Draw& draw, const Ticket& sortedTicket) {
    std::vector<int> matched;
    for (const int number : sortedTicket) {
        if (history::Holds(draw, number)) {
            matched.push_back(number);
        }
    }
    return matched;
}

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        text += (text.empty() ? "" : " ") + std::to_string(number);
    }
    return text;
}

}  // namespace

std::array<int, 7> MatchCounts(std::span<const history::Draw> archive, const Ticket& ticket) {
    std::array<int, kMatchLevels> counts{};
    for (const history::Draw& draw : archive) {
        ++counts[Matched(draw, ticket).size()];
    }
    return counts;
}

Report CheckTicket(std::span<const history::Draw> archive, const Ticket& ticket,
                   const ReportRecord& record, const std::optional<DrawRange>& range) {
    Ticket sorted = ticket;
    std::sort(sorted.begin(), sorted.end());
    const DrawRange covered = range.value_or(DrawRange{0, static_cast<int>(archive.size()) - 1});
    const int draws = covered.Count();
    const std::span<const history::Draw> checked =
        archive.subspan(static_cast<std::size_t>(covered.first), static_cast<std::size_t>(draws));
    const bool wholeRecord = draws == static_cast<int>(archive.size());

    Report report;
    report.kind = "ticket";
    report.title = "Ticket " + Joined({sorted.begin(), sorted.end()});
    report.record = record.name;
    report.scope =
        DrawSpanText(covered.first, covered.last) + " (" + history::DrawsText(draws) + ")";
    report.facts.push_back(
        {"ticket", "Ticket", Cell::Text(Joined({sorted.begin(), sorted.end()}))});

    Table matches{"matching_draws",
                  "Draws with " + std::to_string(kLeastMatchListed) + " or more of the numbers:",
                  {{"draw", "Draw"},
                   {"date", "Date"},
                   {"matches", "Matches"},
                   {"numbers", "Numbers matched"},
                   {"source", "Source"}},
                  {}};
    int reconstructedMatches = 0;
    std::vector<int> drawnIn;  // the draws that held all six
    for (int index = covered.first; index <= covered.last; ++index) {
        const std::vector<int> matched = Matched(archive[static_cast<std::size_t>(index)], sorted);
        if (static_cast<int>(matched.size()) >= kLeastMatchListed) {
            const std::string source = SourceWord(record, index);
            const bool reconstructed = source == "reconstructed";
            reconstructedMatches += reconstructed ? 1 : 0;
            matches.rows.push_back(
                {Cell::Int(index + 1), Cell::Text(history::IsoDate(history::DateOfDraw(index))),
                 Cell::Int(static_cast<int>(matched.size())), Cell::Text(Joined(matched)),
                 Cell::Text(reconstructed ? "reconstructed, not a real draw" : source)});
            if (matched.size() == 6) {
                drawnIn.push_back(index + 1);
            }
        }
    }

    const std::array<int, kMatchLevels> counts = MatchCounts(checked, sorted);
    const std::array<double, kMatchLevels> chances = figures::MatchLevelChances();
    Table levels{"match_levels",
                 "Draws by the number of matches, beside a fair draw's expectation:",
                 {{"matches", "Matches"},
                  {"draws", "Draws"},
                  {"expected", "Expected"},
                  {"chance", "Odds per draw"}},
                 {}};
    for (int k = 0; k < kMatchLevels; ++k) {
        const double expected = chances[k] * draws;
        Cell chance = Cell::Real(chances[k], 9);
        chance.text = OneInText(chances[k]);
        levels.rows.push_back({Cell::Int(k), Cell::Int(counts[k]),
                               Cell::Real(expected, SignificantDecimals(expected, 3)), chance});
    }
    report.tables = {matches, levels};
    report.csvTable = 1;
    std::vector<std::string> drawNumbers;
    for (const int draw : drawnIn) {
        drawNumbers.push_back(std::to_string(draw));
    }
    const std::string drawn =
        drawnIn.empty()
            ? (wholeRecord
                   ? "It was never drawn in the " + WithThousands(draws) + " draws of the record."
                   : "It was never drawn in these " + WithThousands(draws) + " draws.")
            : "It was drawn in " + std::string(drawnIn.size() == 1 ? "draw " : "draws ") +
                  ListText(drawNumbers) + " of the record" +
                  (ReconstructedDraws(record, drawnIn.front() - 1, drawnIn.front() - 1) > 0
                       ? " (a reconstructed draw, not a real one)."
                       : ".");
    report.conclusion =
        std::string(
            "Past draws do not change the odds: this ticket, like any other, matches all six "
            "numbers of the next draw with a chance of 1 in ") +
        kPossibleTickets + ". " + drawn;
    if (reconstructedMatches > 0) {
        report.notes.push_back(std::to_string(reconstructedMatches) + " of the " +
                               std::to_string(matches.rows.size()) +
                               " draws listed with 3 or more of its numbers are reconstructed: "
                               "they are no real draws, and no one held these numbers in them.");
    }
    FinishReport(report, record, {"ticket", 0, 0, covered.first, covered.last},
                 static_cast<int>(archive.size()));
    return report;
}

}  // namespace reports
