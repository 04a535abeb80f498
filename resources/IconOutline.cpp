#include "resources/IconOutline.h"

#include <array>

#include "resources/Palette.h"

// The glyph tables first (capitals 7 units high, figures 10), then the lines. A stroke runs
// half a pen inside its glyph's box, as the pixel letters' lines do.
namespace resources {

namespace {

namespace pal = resources::palette;

// Capitals: thin lines, as the 32 px icon's.
constexpr std::array<OutlineGlyph, 5> kCapitals{{
    {'O', 5,
     "M0.5 2.5 C0.5 1.4 1.4 0.5 2.5 0.5 C3.6 0.5 4.5 1.4 4.5 2.5 L4.5 4.5 "
     "C4.5 5.6 3.6 6.5 2.5 6.5 C1.4 6.5 0.5 5.6 0.5 4.5 Z"},
    {'H', 5, "M0.5 0 L0.5 7 M4.5 0 L4.5 7 M0.5 3.5 L4.5 3.5"},
    {'I', 3, "M0 0.5 L3 0.5 M1.5 0.5 L1.5 6.5 M0 6.5 L3 6.5"},
    {'L', 5, "M0.5 0 L0.5 6.5 L5 6.5"},
    {'T', 5, "M0 0.5 L5 0.5 M2.5 0.5 L2.5 7"},
}};

// Figures: bold, a pen of two units.
constexpr std::array<OutlineGlyph, 4> kFigures{{
    {'6', 6,
     "M5.6 1 C3 1 1 2.2 1 5.2 L1 7 M1 7 C1 5.6 1.8 4.9 3 4.9 C4.2 4.9 5 5.6 5 7 "
     "C5 8.4 4.2 9 3 9 C1.8 9 1 8.4 1 7 Z"},
    {'4', 6, "M4 10 L4 1 L1 5.8 L6 5.8"},
    {'7', 6, "M0 1 L5 1 C4 3.6 2.6 6.4 2.6 10"},
    {'/', 5, "M4 0 L1 10"},
}};

constexpr std::array<OutlineLine, 3> kLines{{
    {"OHIO", 2, 7, 1.25, pal::kNavy, kCapitals},
    {"6/47", 11, 10, 2, platform::color::Red, kFigures},
    {"LOTTO", 23, 7, 1.25, pal::kNavy, kCapitals},
}};

}  // namespace

std::span<const OutlineLine> IconOutlineLines() {
    return kLines;
}

const OutlineGlyph* FindOutlineGlyph(std::span<const OutlineGlyph> glyphs, char letter) {
    for (const OutlineGlyph& glyph : glyphs) {
        if (glyph.letter == letter)
            return &glyph;
    }
    return nullptr;
}

double OutlineTextWidth(const OutlineLine& line, std::string_view text) {
    double width = 0;
    int drawn = 0;
    for (char letter : text) {
        if (const OutlineGlyph* glyph = FindOutlineGlyph(line.glyphs, letter)) {
            width += glyph->width;
            ++drawn;
        }
    }
    return drawn > 1 ? width + (drawn - 1) * kOutlineLetterGap : width;
}

}  // namespace resources
