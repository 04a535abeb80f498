#pragma once
// The "Enter New Data" screen: the grid of the 47 numbers on which the draw of TwoYearTable
// row EntryRow is entered or changed, the six slots in ascending order and the VALID/INVALID
// message. Its own table takes the "Save New Data and Exit" button (id 1000, which opens the
// Frequency Analyzer in the shared table) and the left mouse button; the keyboard picks
// numbers with a cursor over the cells (Tab gives the grid the keyboard, the arrows move,
// Return or Space pick), its picks being clicks in the cursor's cell. Where a saved draw is
// kept beyond the run is the installed RecordStore's business, not this screen's.
#include "shell/AnalyzerWindow.h"

namespace entry {

class EnterNewData : public shell::AnalyzerWindow {
  public:
    EnterNewData(platform::Window* parent, std::string caption);
    const platform::HandlerTable* Handlers() const override;

    // The fixed parts, then the slots, the selections and the message as they stand.
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    // The refresh after a click in the grid's band: hit-tests ClickX, ClickY, selects or
    // deselects, and redraws the slots, the selection rectangles and the message through a
    // device context of its own.
    void ProcessEntryClick() override;
    // A complete entry becomes the draw of EntryRow, first in the record store, then in the
    // stores; then the screen closes as "Exit without Saving" does. An incomplete entry, or a
    // write the store reports as failed, changes nothing and leaves the screen open.
    void Save();
    platform::Rect KeyboardMark() const override;  // the cursor's cell

    int KeyNumber = 1;  // the keyboard's cursor: the cell a pick by keyboard clicks in

  private:
    // The slots, the selection rectangles and the VALID/INVALID message of EntryNumbers,
    // through a device context of the window's own.
    void DrawEntry();
};

// Registers the screen in the screen table.
void RegisterScreens();

}  // namespace entry
