#include "resources/Icon.h"

#include <array>
#include <span>
#include <string_view>

#include "resources/Palette.h"
#include "resources/PixelLettering.h"

// Each size of the icon is lines of pixel letters on white, every line centred: the glyph
// tables first, then the lines of each size, then the one routine that draws them.
namespace resources {

namespace {

using platform::Surface;
namespace pal = resources::palette;

// 32 px: thin capitals, 7 pixels high.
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

// 32 px: bold figures, 10 pixels high.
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

// 16 px: figures 3 x 7 and capitals 3 x 5 (I one pixel wide).
constexpr std::array<std::string_view, 7> kSmall6{".##", "#..", "#..", "###", "#.#", "#.#", "###"};
constexpr std::array<std::string_view, 7> kSmall4{"#.#", "#.#", "#.#", "###", "..#", "..#", "..#"};
constexpr std::array<std::string_view, 7> kSmall7{"###", "..#", "..#", ".#.", ".#.", ".#.", ".#."};
constexpr std::array<std::string_view, 7> kSmallSlash{"..#", "..#", ".#.", ".#.",
                                                      ".#.", "#..", "#.."};
constexpr std::array<PixelGlyph, 4> kSmallFigures{{
    {'6', kSmall6},
    {'4', kSmall4},
    {'7', kSmall7},
    {'/', kSmallSlash},
}};
constexpr std::array<std::string_view, 5> kSmallO{"###", "#.#", "#.#", "#.#", "###"};
constexpr std::array<std::string_view, 5> kSmallH{"#.#", "#.#", "###", "#.#", "#.#"};
constexpr std::array<std::string_view, 5> kSmallI{"#", "#", "#", "#", "#"};
constexpr std::array<PixelGlyph, 3> kSmallCapitals{{
    {'O', kSmallO},
    {'H', kSmallH},
    {'I', kSmallI},
}};

constexpr int kGapPixels = 1;  // between two letters, at both sizes

struct Line {
    std::string_view text;
    int top = 0;
    bool figures = false;  // in the size's figures, else in its capitals
    platform::COLORREF ink = platform::color::Black;
};
constexpr std::array<Line, 3> kLines{{
    {"OHIO", 2, false, pal::kNavy},
    {"6/47", 11, true, platform::color::Red},
    {"LOTTO", 23, false, pal::kNavy},
}};
constexpr std::array<Line, 2> kSmallLines{{
    {"6/47", 1, true, platform::color::Red},
    {"OHIO", 10, false, pal::kNavy},
}};

// A `size` x `size` icon on white with each of `lines` centred across it.
Surface DrawLines(int size, std::span<const Line> lines, std::span<const PixelGlyph> capitalGlyphs,
                  std::span<const PixelGlyph> figureGlyphs) {
    Surface icon(size, size, platform::color::White);
    const PixelLettering capitals(capitalGlyphs, 1, kGapPixels);
    const PixelLettering figures(figureGlyphs, 1, kGapPixels);
    for (const Line& line : lines) {
        const PixelLettering& lettering = line.figures ? figures : capitals;
        const int left = (size - lettering.TextWidth(line.text)) / 2;
        lettering.Draw(icon, left, line.top, line.text, line.ink);
    }
    return icon;
}

}  // namespace

Surface MakeIcon() {
    return DrawLines(kIconSize, kLines, kCapitals, kFigures);
}

Surface MakeSmallIcon() {
    return DrawLines(kSmallIconSize, kSmallLines, kSmallCapitals, kSmallFigures);
}

}  // namespace resources
