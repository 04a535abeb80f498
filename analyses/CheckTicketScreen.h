#pragma once
// The "Check a Ticket" screen, opened by "Check a Ticket..." on the main window's "Chance"
// menu: six numbers picked on a grid of the 47 (by mouse, or by keyboard as on the data-entry
// grid), and beside them the ticket's shapes with their exact shares, each prize tier's odds
// with the ticket's past draws there (the reconstructed ones counted apart), and the ticket
// played every draw from the 209th, beside chance. Its "Chance" menu opens the full text of
// the ticket's reports. The picks are the shared state's Ticket; the figures come from
// TicketFigures, made again only when the picks or the record change.
#include <vector>

#include "analyses/TicketFigures.h"
#include "shell/AnalyzerWindow.h"
#include "shell/KeptFigures.h"

namespace analyses {

class CheckTicketScreen : public shell::AnalyzerWindow {
  public:
    CheckTicketScreen(platform::Window* parent, std::string caption);
    const platform::HandlerTable* Handlers() const override;

    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    platform::Rect KeyboardMark() const override;  // the cursor's cell

    // A number picked, or taken back when the ticket holds it; a seventh pick does nothing.
    void Pick(int number);
    void ClearTicket();
    // The "Is This Beyond Chance?" dialog: the full text of the ticket's reports.
    void ShowChanceText();

    int KeyNumber = 1;  // the keyboard's cursor: the cell a pick by keyboard picks

  private:
    const TicketFigures& Figures();
    void Repaint();

    shell::KeptFigures<TicketFigures, std::vector<int>> figures_;
};

// The ticket screen's figures for the shared state's record and picks.
TicketFigures CurrentTicketFigures();

// Registers the screen and its description in the screen table.
void RegisterTicketScreen();

}  // namespace analyses
