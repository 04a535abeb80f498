#include "platform/PixelWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform {
namespace {

std::ptrdiff_t Area(const Rect& r) {
    return std::ptrdiff_t(r.right - r.left) * (r.bottom - r.top);
}

}  // namespace

PixelWriter::PixelWriter(Surface& surface, const Rect& clip)
    : surface_(surface), clip_(clip.Intersect({0, 0, surface.Width(), surface.Height()})) {}

void PixelWriter::Fill(const Rect& rect, COLORREF color) {
    const Rect area = rect.Intersect(clip_);
    if (area.IsEmpty()) {
        return;
    }
    if (area.left == 0 && area.right == surface_.Width()) {
        FillRow(surface_.Row(area.top), surface_.Row(area.top) + Area(area), color);
    } else {
        for (int y = area.top; y < area.bottom; ++y) {
            COLORREF* row = surface_.Row(y);
            FillRow(row + area.left, row + area.right, color);
        }
    }
    Grow(area.left, area.top, area.right, area.bottom);
}

void PixelWriter::Note(const Rect& rect) {
    const Rect area = rect.Intersect(clip_);
    if (!area.IsEmpty()) {
        Grow(area.left, area.top, area.right, area.bottom);
    }
}

}  // namespace platform
