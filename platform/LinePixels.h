#pragma once
// The pixels of a thin line from one point to another, in order from the start, without the
// end point (Bresenham's walk). Only the stepping lives here; pens are applied by the caller.
#include <cstdlib>

namespace platform {

// Calls visit(x, y, i) for the i-th pixel of the line, i counting from 0 at (x0, y0). A line
// whose two points coincide has no pixels.
template <typename Visit>
void ForEachLinePixel(int x0, int y0, int x1, int y1, Visit&& visit) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    for (int i = 0; x != x1 || y != y1; ++i) {
        visit(x, y, i);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace platform
