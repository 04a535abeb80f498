#pragma once
// The main window: the picture, the eleven buttons and the "menum" menu. Its constructor
// prepares the shared state every screen reads (TwoYearTable, TotalDraws, the first random
// set, TestedNumber, ScreenState); it opens no screen itself (the command table does). Its
// caption names the record in use after "Tallyra", with how many of its draws are
// reconstructed; a results file dropped on it is offered for import. Its Record menu is
// RecordMenu's.
#include "shell/AnalyzerWindow.h"

namespace shell {

class MainWindow : public AnalyzerWindow {
  public:
    MainWindow();
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;

    // Sets the caption from the record in use (SharedState's RecordName, the store's sources),
    // and the Record menu (its recent records).
    void ShowRecordInUse();

    // A results file dropped on the main window is offered for import (ImportOffer).
    // Only while no screen is open, as "Exit Program" acts only then.
    bool AcceptsFileDrops() const override;
    void FileDropped(const std::string& path) override;
};

// After a save or an import: the record's name as the store calls it once written, and the
// main window's caption from it.
void ShowSavedRecordInCaption();

// "Tallyra - built-in record, 609 of 625 draws reconstructed", "Tallyra - official.csv";
// just "Tallyra" when no record is named.
std::string MainWindowCaption();
// What the caption says of the record in use: "built-in record, 609 of 625 draws
// reconstructed", "official.csv"; empty when no record is named.
std::string RecordInUseText();

// What the main window shows, in words, for a screen reader: its buttons and the record's
// draws.
std::string MainWindowDescription();

}  // namespace shell
