#include "platform/PixelWriter.h"

namespace platform {
PixelWriter::PixelWriter(Surface& surface, const Rect& clip)
    : surface_(surface), clip_(clip.Intersect({0, 0, surface.Width(), surface.Height()})) {}

void PixelWriter::Note(const Rect& rect) {
    const Rect area = rect.Intersect(clip_);
    if (!area.IsEmpty()) {
        Grow(area.left, area.top, area.right, area.bottom);
    }
}

}  // namespace platform
