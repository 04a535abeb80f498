#include "platform/PixelWriter.h"

namespace platform {
void PixelWriter::Note(const Rect& rect) {
    const Rect area = rect.Intersect(clip_);
    if (!area.IsEmpty()) {
        Grow(area.left, area.top, area.right, area.bottom);
    }
}

}  // namespace platform
