#pragma once
// The "Check a Ticket" screen, opened by "Check a Ticket..." on the main window's "Chance"
// menu: six numbers picked on a grid of the 47 (by mouse, or by keyboard as on the data-entry
// grid), and beside them the ticket's shapes with their exact shares, each prize tier's odds
// with the ticket's past draws there (the reconstructed ones counted apart), and the ticket
// played every draw from the 209th, beside chance. Its "Chance" menu's "Is This Beyond
// Chance?" is every screen's (the shell's chance dialog, with the full text of the ticket's
// reports). The picks are the shared state's Ticket; the figures come from the source the
// program installs (the ticket's reports), made again only when the picks or the record
// change. It computes no figure itself.
#include <functional>
#include <vector>

#include "figures/TicketFigures.h"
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

    int KeyNumber = 1;  // the keyboard's cursor: the cell a pick by keyboard picks

  private:
    const figures::TicketFigures& Figures();
    void Repaint();

    shell::KeptFigures<figures::TicketFigures, std::vector<int>> figures_;
};

// Where the screen's figures come from: the figures of a ticket (ascending, at most six
// numbers) on the shared state's record. The program installs the ticket's reports here.
using TicketFiguresSource = std::function<figures::TicketFigures(const std::vector<int>& ticket)>;
void SetTicketFiguresSource(TicketFiguresSource source);

// The figures of the shared state's picks, from the source; without one, only the picks.
figures::TicketFigures CurrentTicketFigures();

// Registers the screen and its description in the screen table.
void RegisterTicketScreen();

}  // namespace analyses
