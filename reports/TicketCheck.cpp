#include "reports/TicketCheck.h"

#include <algorithm>

#include "history/Draw.h"
#include "history/DrawCalendar.h"
#include "reports/DrawSelection.h"
#include "reports/Statistics.h"

namespace reports {

namespace {

constexpr int kMatchLevels = 7;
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
                   const std::string& record, int firstIndex) {
    Ticket sorted = ticket;
    std::sort(sorted.begin(), sorted.end());
    const int draws = static_cast<int>(archive.size());

    Report report;
    report.kind = "ticket";
    report.title = "Ticket " + Joined({sorted.begin(), sorted.end()});
    report.record = record;
    report.scope =
        DrawSpanText(firstIndex, firstIndex + draws - 1) + " (" + DrawCountText(draws) + ")";
    report.facts.push_back(
        {"ticket", "Ticket", Cell::Text(Joined({sorted.begin(), sorted.end()}))});

    Table matches{"matching_draws",
                  "Draws with " + std::to_string(kLeastMatchListed) + " or more of the numbers:",
                  {{"draw", "Draw"},
                   {"date", "Date"},
                   {"matches", "Matches"},
                   {"numbers", "Numbers matched"}},
                  {}};
    for (int index = 0; index < draws; ++index) {
        const std::vector<int> matched = Matched(archive[index], sorted);
        if (static_cast<int>(matched.size()) >= kLeastMatchListed) {
            matches.rows.push_back(
                {Cell::Int(firstIndex + index + 1),
                 Cell::Text(history::IsoDate(history::DateOfDraw(firstIndex + index))),
                 Cell::Int(static_cast<int>(matched.size())), Cell::Text(Joined(matched))});
        }
    }

    const std::array<int, kMatchLevels> counts = MatchCounts(archive, sorted);
    const std::array<double, kMatchLevels> chances = TicketMatchChances();
    Table levels{"match_levels",
                 "Draws by the number of matches, beside a fair draw's expectation:",
                 {{"matches", "Matches"},
                  {"draws", "Draws"},
                  {"expected", "Expected"},
                  {"chance", "Chance per draw"}},
                 {}};
    for (int k = 0; k < kMatchLevels; ++k) {
        levels.rows.push_back({Cell::Int(k), Cell::Int(counts[k]),
                               Cell::Real(chances[k] * draws, 3), Cell::Real(chances[k], 9)});
    }
    report.tables = {matches, levels};
    report.csvTable = 1;
    report.conclusion =
        std::string(
            "Past draws do not change the odds: this ticket, like any other, matches all six "
            "numbers of the next draw with a chance of 1 in ") +
        kPossibleTickets + ".";
    return report;
}

}  // namespace reports
