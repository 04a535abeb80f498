#pragma once
// The pixels of a thin line from one point to another, in order from the start, without the
// end point. Only the stepping lives here; pens are applied by the caller.
#include <cstdlib>

namespace platform {

// Calls visit(x, y, i) for the i-th pixel of the line, i counting from 0 at (x0, y0). Along
// the longer axis every coordinate from the start up to (not including) the end is visited
// once; across it the pixel nearest the ideal line is taken, and where two are equally near,
// the one with the smaller coordinate, so a line covers the same pixels whichever way it is
// drawn (apart from the end point). A line whose two points coincide has no pixels.
template <typename Visit>
void ForEachLinePixel(int x0, int y0, int x1, int y1, Visit&& visit) {
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const bool xMajor = dx >= dy;
    const int steps = xMajor ? dx : dy;  // pixels along the longer axis
    const int across = xMajor ? dy : dx;
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    // A tie steps across only when stepping across lowers the coordinate.
    const bool acrossDown = xMajor ? stepY < 0 : stepX < 0;
    // error = 2 * (ideal offset across - steps taken across) * steps
    int error = 0;
    int x = x0;
    int y = y0;
    for (int i = 0; i < steps; ++i) {
        visit(x, y, i);
        error += 2 * across;
        const bool stepAcross = acrossDown ? error >= steps : error > steps;
        if (stepAcross) {
            error -= 2 * steps;
        }
        if (xMajor) {
            x += stepX;
            y += stepAcross ? stepY : 0;
        } else {
            y += stepY;
            x += stepAcross ? stepX : 0;
        }
    }
}

}  // namespace platform
