#pragma once
// The application icon as outlines, for the sizes the desktop asks for above 32 x 32 (48 to
// 256): the 32 px icon's three lines (OHIO, 6/47 in red, LOTTO), each letter a few strokes
// along the middle of its pixel letter's lines, in the 32 px icon's units (one unit is one of
// its pixels). So every larger size is drawn at its own size from one design, never enlarged
// pixel by pixel. A path is written as SVG writes one, with absolute M, L, C and Z only. It
// draws nothing: the icons tool strokes the paths.
#include <span>
#include <string_view>

#include "platform/Color.h"

namespace resources {

struct OutlineGlyph {
    char letter = ' ';
    double width = 0;  // units across; every glyph of a line has the line's height
    std::string_view path;
};

struct OutlineLine {
    std::string_view text;
    double top = 0;     // units from the icon's top
    double height = 0;  // of its glyphs
    double stroke = 0;  // the pen's width, in units
    platform::COLORREF ink = platform::color::Black;
    std::span<const OutlineGlyph> glyphs;
};

// Units across the icon (the 32 px icon's size), and between two letters of a line.
inline constexpr double kOutlineUnits = 32;
inline constexpr double kOutlineLetterGap = 1;
// The white edge around the ink, beyond the pen, so the letters read on a dark panel too.
inline constexpr double kOutlineEdge = 0.75;

// The lines, top first.
std::span<const OutlineLine> IconOutlineLines();

// The glyph of `letter` among `glyphs`; null when there is none.
const OutlineGlyph* FindOutlineGlyph(std::span<const OutlineGlyph> glyphs, char letter);

// The width of `text` in `line`'s glyphs, gaps included, in units.
double OutlineTextWidth(const OutlineLine& line, std::string_view text);

}  // namespace resources
