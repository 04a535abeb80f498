#pragma once
// Paints single pixels, runs of a row and filled rectangles into a surface, clipped to a
// rectangle and to the surface, and keeps the bounding rectangle of everything it painted. It
// is the one place where the drawing operations touch pixels; it knows nothing of pens,
// brushes or contexts.
#include <algorithm>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/PixelFill.h"
#include "platform/Surface.h"

namespace platform {

class PixelWriter {
  public:
    PixelWriter(Surface& surface, const Rect& clip);

    void Pixel(int x, int y, COLORREF color) {
        if (!clip_.Contains(x, y)) {
            return;
        }
        surface_.SetPixel(x, y, color);
        Grow(x, y, x + 1, y + 1);
    }
    // Paints pixels left..right of row y, both included.
    void Run(int y, int left, int right, COLORREF color) {
        if (y < clip_.top || y >= clip_.bottom) {
            return;
        }
        const int from = std::max(left, clip_.left);
        const int to = std::min(right + 1, clip_.right);
        if (from >= to) {
            return;
        }
        SurfacePixel* row = surface_.Row(y);
        FillPixels(row + from, row + to, ToSurfacePixel(color));
        Grow(from, y, to, y + 1);
    }
    // Fills `rect` (right and bottom edges excluded).
    void Fill(const Rect& rect, COLORREF color);
    // Marks `rect` as drawn without painting (for work done elsewhere, such as text cells).
    void Note(const Rect& rect);

    const Rect& Clip() const { return clip_; }
    Rect Painted() const { return painted_.right > painted_.left ? painted_ : Rect{}; }

  private:
    // Widens the painted bounds by the non-empty rectangle left..right x top..bottom.
    void Grow(int left, int top, int right, int bottom) {
        painted_.left = std::min(painted_.left, left);
        painted_.top = std::min(painted_.top, top);
        painted_.right = std::max(painted_.right, right);
        painted_.bottom = std::max(painted_.bottom, bottom);
    }

    Surface& surface_;
    Rect clip_;
    // Empty while left > right: nothing painted yet.
    Rect painted_{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
};

}  // namespace platform
