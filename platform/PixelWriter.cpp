#include "platform/PixelWriter.h"

namespace platform {

PixelWriter::PixelWriter(Surface& surface, const Rect& clip)
    : surface_(surface), clip_(clip.Intersect({0, 0, surface.Width(), surface.Height()})) {}

void PixelWriter::Pixel(int x, int y, COLORREF color) {
    if (!clip_.Contains(x, y)) {
        return;
    }
    surface_.SetPixel(x, y, color);
    painted_ = painted_.Unite({x, y, x + 1, y + 1});
}

void PixelWriter::Fill(const Rect& rect, COLORREF color) {
    const Rect area = rect.Intersect(clip_);
    if (area.IsEmpty()) {
        return;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            surface_.SetPixel(x, y, color);
        }
    }
    painted_ = painted_.Unite(area);
}

void PixelWriter::Note(const Rect& rect) {
    painted_ = painted_.Unite(rect.Intersect(clip_));
}

}  // namespace platform
