#pragma once
// Small pixel counts that the drawing tests of several layers share.
#include <gtest/gtest.h>

#include <string>

#include "platform/Gdi.h"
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

// True when `surface` shows `text` drawn at (x, y) in `textColor` on light grey, exactly.
inline ::testing::AssertionResult ShowsText(const platform::Surface& surface, int x, int y,
                                            const std::string& text, platform::COLORREF textColor) {
    platform::Surface expected(640, 40, platform::RGB(1, 1, 1));
    platform::DeviceContext dc(&expected, {0, 0, 640, 40});
    platform::SetBkColor(&dc, platform::RGB(0xC0, 0xC0, 0xC0));
    platform::SetTextColor(&dc, textColor);
    platform::TextOut(&dc, 0, 0, text, static_cast<int>(text.size()));
    const platform::Rect drawn = dc.Drawn();
    for (int dy = drawn.top; dy < drawn.bottom; ++dy) {
        for (int dx = drawn.left; dx < drawn.right; ++dx) {
            // Cells past the surface's edge are cut off, as the surface cuts them.
            if (!surface.InBounds(x + dx, y + dy))
                continue;
            if (surface.Pixel(x + dx, y + dy) != expected.Pixel(dx, dy)) {
                return ::testing::AssertionFailure()
                       << "'" << text << "' differs at (" << x + dx << ", " << y + dy << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace surface_checks
