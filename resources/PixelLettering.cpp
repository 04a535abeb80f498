#include "resources/PixelLettering.h"

namespace resources {

namespace {

constexpr char kInk = '#';

int GlyphCells(const PixelGlyph& glyph) {
    return glyph.rows.empty() ? 0 : static_cast<int>(glyph.rows.front().size());
}

}  // namespace

const PixelGlyph* PixelLettering::Find(char letter) const {
    for (const PixelGlyph& glyph : glyphs_) {
        if (glyph.letter == letter)
            return &glyph;
    }
    return nullptr;
}

int PixelLettering::TextWidth(std::string_view text) const {
    int cells = 0;
    int drawn = 0;
    for (char letter : text) {
        if (const PixelGlyph* glyph = Find(letter)) {
            cells += GlyphCells(*glyph);
            ++drawn;
        }
    }
    if (drawn > 1)
        cells += (drawn - 1) * gapCells_;
    return cells * scale_;
}

void PixelLettering::Draw(platform::Surface& surface, int x, int y, std::string_view text,
                          platform::COLORREF ink) const {
    int left = x;
    for (char letter : text) {
        const PixelGlyph* glyph = Find(letter);
        if (glyph == nullptr)
            continue;
        for (std::size_t row = 0; row < glyph->rows.size(); ++row) {
            const std::string_view cells = glyph->rows[row];
            for (std::size_t column = 0; column < cells.size(); ++column) {
                if (cells[column] != kInk)
                    continue;
                const int cellX = left + static_cast<int>(column) * scale_;
                const int cellY = y + static_cast<int>(row) * scale_;
                for (int dy = 0; dy < scale_; ++dy) {
                    for (int dx = 0; dx < scale_; ++dx) {
                        if (surface.InBounds(cellX + dx, cellY + dy)) {
                            surface.SetPixel(cellX + dx, cellY + dy, ink);
                        }
                    }
                }
            }
        }
        left += (GlyphCells(*glyph) + gapCells_) * scale_;
    }
}

}  // namespace resources
