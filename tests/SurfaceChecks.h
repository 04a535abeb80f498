#pragma once
// Small pixel counts that the drawing tests of several layers share.
#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace surface_checks {

// How many pixels of `area` are `color`.
inline int CountOf(const platform::Surface& s, platform::COLORREF color,
                   const platform::Rect& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += s.Pixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

inline int Area(const platform::Rect& r) {
    return (r.right - r.left) * (r.bottom - r.top);
}

}  // namespace surface_checks
