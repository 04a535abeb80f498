#pragma once
// Hand-drawn bitmap letters for the picture and the icon: each glyph is a few rows of '#'
// (ink) and '.' (paper), drawn with every cell enlarged to a square of `scale` pixels. It only
// draws the letters it is given; it knows no font metrics beyond the glyphs' own size.
#include <span>
#include <string_view>

#include "platform/Color.h"
#include "platform/Surface.h"

namespace resources {

struct PixelGlyph {
    char letter = ' ';
    std::span<const std::string_view> rows;  // all rows of one glyph have the same length
};

class PixelLettering {
  public:
    PixelLettering(std::span<const PixelGlyph> glyphs, int scale, int gapCells)
        : glyphs_(glyphs), scale_(scale), gapCells_(gapCells) {}

    // Width in pixels of `text` drawn with this lettering (letters without a glyph count as 0).
    int TextWidth(std::string_view text) const;

    // Draws `text` with its top-left corner at (x, y); pixels outside the surface are skipped.
    void Draw(platform::Surface& surface, int x, int y, std::string_view text,
              platform::COLORREF ink) const;

  private:
    const PixelGlyph* Find(char letter) const;

    std::span<const PixelGlyph> glyphs_;
    int scale_ = 1;
    int gapCells_ = 1;
};

}  // namespace resources
