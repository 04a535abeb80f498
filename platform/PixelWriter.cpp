#include "platform/PixelWriter.h"

#include <algorithm>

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

void PixelWriter::Run(int y, int left, int right, COLORREF color) {
    if (y < clip_.top || y >= clip_.bottom) {
        return;
    }
    const int from = std::max(left, clip_.left);
    const int to = std::min(right + 1, clip_.right);
    if (from >= to) {
        return;
    }
    COLORREF* row = surface_.Row(y);
    std::fill(row + from, row + to, color);
    painted_ = painted_.Unite({from, y, to, y + 1});
}

void PixelWriter::Fill(const Rect& rect, COLORREF color) {
    const Rect area = rect.Intersect(clip_);
    if (area.IsEmpty()) {
        return;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        COLORREF* row = surface_.Row(y);
        std::fill(row + area.left, row + area.right, color);
    }
    painted_ = painted_.Unite(area);
}

void PixelWriter::Note(const Rect& rect) {
    painted_ = painted_.Unite(rect.Intersect(clip_));
}

}  // namespace platform
