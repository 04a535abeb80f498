#pragma once
// Paints single pixels, runs of a row and filled rectangles into a surface, clipped to a rectangle
// and to the surface, and keeps the bounding rectangle of everything it painted. It is the one
// place where the drawing operations touch pixels; it knows nothing of pens, brushes or contexts.
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace platform {

class PixelWriter {
  public:
    PixelWriter(Surface& surface, const Rect& clip);

    void Pixel(int x, int y, COLORREF color);
    // Paints pixels left..right of row y, both included.
    void Run(int y, int left, int right, COLORREF color);
    // Fills `rect` (right and bottom edges excluded).
    void Fill(const Rect& rect, COLORREF color);
    // Marks `rect` as drawn without painting (for work done elsewhere, such as text cells).
    void Note(const Rect& rect);

    const Rect& Clip() const { return clip_; }
    const Rect& Painted() const { return painted_; }

  private:
    Surface& surface_;
    Rect clip_;
    Rect painted_;
};

}  // namespace platform
