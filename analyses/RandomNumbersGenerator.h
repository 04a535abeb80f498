#pragma once
// The "Random Numbers Generator" screen: the random set, sorted ascending, as large block
// digits in six coloured boxes placed in a zigzag. It draws no text and reads no draw data;
// the set itself is drawn by the shell's DrawRandomSet, the glyphs and places come from the
// figures layer.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class RandomNumbersGenerator : public shell::AnalyzerWindow {
  public:
    RandomNumbersGenerator(platform::Window* parent, std::string caption);
    // Sorts the shared random set in place, then draws it.
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    // What the screen shows, in words, for a screen reader: its main figures, from the same
    // figures functions its paint draws, said as the reports' first lines say them.
    static std::string Description();
};

}  // namespace analyses
