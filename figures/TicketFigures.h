#pragma once
// What the ticket screen shows, as the texts it draws: the ticket's shapes with their exact
// shares, each prize tier's odds with the past draws that matched it (those of the
// reconstruction counted apart), and the ticket played every draw from the 209th beside
// chance. Plain data: the ticket's reports fill it (reports/TicketScreen.h), so that every
// figure on the screen is one its reports print, and the screen only draws it.
#include <array>
#include <string>
#include <vector>

#include "figures/CombinationShapes.h"

namespace figures {

constexpr int kTicketSize = history::kNumbersPerDraw;
constexpr int kLowestTier = 3;  // the tiers that pay: 3 to 6 numbers matched
constexpr int kTiers = kTicketSize - kLowestTier + 1;

struct TicketShapeRow {
    std::string name;   // "Sum", "Odd numbers", ...
    std::string value;  // "134"; empty until six numbers are picked
    std::string share;  // "1.1832%" of all combinations; empty until then
};

struct TicketTierRow {
    int matched = 0;            // 3..6
    std::string odds;           // "1 in 50.4": the same for every ticket
    std::string draws;          // the past draws that matched so many; empty until six
    std::string reconstructed;  // how many of those draws are reconstructed; empty until six
};

struct TicketFigures {
    std::vector<int> ticket;  // ascending
    bool complete = false;    // six numbers picked
    std::array<TicketShapeRow, kShapeCount> shapes;
    std::array<TicketTierRow, kTiers> tiers;
    std::string ticketLine;   // "Ticket: 3 11 19 26 33 42", "Ticket: 2 of 6 picked"
    std::string backtest;     // the ticket played every draw, in words
    std::string fullText;     // the Chance dialog's: both reports' texts
    std::string description;  // the screen in words, for a screen reader
};

}  // namespace figures
