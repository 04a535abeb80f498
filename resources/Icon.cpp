#include "resources/Icon.h"

#include <array>
#include <string_view>

#include "resources/Palette.h"
#include "resources/PixelLettering.h"

// The icon holds three lines on white: OHIO in thin capitals, the game's "6/47" in bold red
// figures, and LOTTO in thin capitals. Every glyph is drawn pixel for pixel.
namespace resources {

namespace {

using platform::Surface;
namespace pal = resources::palette;

// Thin capitals, 7 pixels high.
constexpr std::array<std::string_view, 7> kCapitalO{".###.", "#...#", "#...#", "#...#",
                                                    "#...#", "#...#", ".###."};
constexpr std::array<std::string_view, 7> kCapitalH{"#...#", "#...#", "#...#", "#####",
                                                    "#...#", "#...#", "#...#"};
constexpr std::array<std::string_view, 7> kCapitalI{"###", ".#.", ".#.", ".#.",
                                                    ".#.", ".#.", "###"};
constexpr std::array<std::string_view, 7> kCapitalL{"#....", "#....", "#....", "#....",
                                                    "#....", "#....", "#####"};
constexpr std::array<std::string_view, 7> kCapitalT{"#####", "..#..", "..#..", "..#..",
                                                    "..#..", "..#..", "..#.."};
constexpr std::array<PixelGlyph, 5> kCapitals{{
    {'O', kCapitalO},
    {'H', kCapitalH},
    {'I', kCapitalI},
    {'L', kCapitalL},
    {'T', kCapitalT},
}};

// Bold figures, 10 pixels high.
constexpr std::array<std::string_view, 10> kFigure6{"..####", ".##...", "##....", "##....",
                                                    "#####.", "##..##", "##..##", "##..##",
                                                    "##..##", ".####."};
constexpr std::array<std::string_view, 10> kFigure4{"...##.", "..###.", ".####.", "##.##.",
                                                    "##.##.", "######", "...##.", "...##.",
                                                    "...##.", "...##."};
constexpr std::array<std::string_view, 10> kFigure7{"######", "....##", "....##", "...##.",
                                                    "...##.", "..##..", "..##..", ".##...",
                                                    ".##...", ".##..."};
constexpr std::array<std::string_view, 10> kSlash{"...##", "...##", "..##.", "..##.", "..##.",
                                                  ".##..", ".##..", ".##..", "##...", "##..."};
constexpr std::array<PixelGlyph, 4> kFigures{{
    {'6', kFigure6},
    {'4', kFigure4},
    {'7', kFigure7},
    {'/', kSlash},
}};

constexpr int kGapPixels = 1;

struct Line {
    std::string_view text;
    int top = 0;
    bool figures = false;
    platform::COLORREF ink = platform::color::Black;
};
constexpr std::array<Line, 3> kLines{{
    {"OHIO", 2, false, pal::kNavy},
    {"6/47", 11, true, platform::color::Red},
    {"LOTTO", 23, false, pal::kNavy},
}};

}  // namespace

Surface MakeIcon() {
    Surface icon(kIconSize, kIconSize, platform::color::White);
    const PixelLettering capitals(kCapitals, 1, kGapPixels);
    const PixelLettering figures(kFigures, 1, kGapPixels);
    for (const Line& line : kLines) {
        const PixelLettering& lettering = line.figures ? figures : capitals;
        const int left = (kIconSize - lettering.TextWidth(line.text)) / 2;
        lettering.Draw(icon, left, line.top, line.text, line.ink);
    }
    return icon;
}

}  // namespace resources
