#pragma once
// Paints single pixels, runs of a row and filled rectangles into a surface, clipped to a
// rectangle and to the surface, and keeps the bounding rectangle of everything it painted. It
// is the one place where the drawing operations touch pixels; it knows nothing of pens,
// brushes or contexts.
#include <algorithm>
#include <cstddef>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/PixelFill.h"
#include "platform/Surface.h"

namespace platform {

class PixelWriter {
  public:
    PixelWriter(Surface& surface, const Rect& clip)
        : surface_(surface), clip_(clip.Intersect({0, 0, surface.Width(), surface.Height()})) {}

    void Pixel(int x, int y, COLORREF color) { Plot(x, y, ToSurfacePixel(color)); }
    void Plot(int x, int y, SurfacePixel pixel) {
        if (!clip_.Contains(x, y)) {
            return;
        }
        surface_.Row(y)[x] = pixel;
        Grow(x, y, x + 1, y + 1);
    }
    // Paints pixels left..right of row y, both included.
    void Run(int y, int left, int right, COLORREF color) {
        PlotRun(y, left, right, ToSurfacePixel(color));
    }
    // The same with the colour already in the surface's form, for a pen's many runs. Always
    // inlined: a run is a few pixels, and a call would cost as much as painting them.
    [[gnu::always_inline]] void PlotRun(int y, int left, int right, SurfacePixel pixel) {
        if (y < clip_.top || y >= clip_.bottom) {
            return;
        }
        const int from = std::max(left, clip_.left);
        const int to = std::min(right + 1, clip_.right);
        if (from >= to) {
            return;
        }
        SurfacePixel* row = surface_.Row(y);
        FillPixels(row + from, row + to, pixel);
        Grow(from, y, to, y + 1);
    }
    // Paints the runs of a shape that lies wholly inside `bounds` (right and bottom edges
    // excluded), in one pixel value: forEachRun(plot) calls plot(y, left, right) for each of
    // its runs, pixels left..right of row y. Inside the clip the runs are written unclipped
    // and the painted bounds grown once, for a pen's small shapes drawn by the hundred.
    template <typename ForEachRun>
    void PlotShape(const Rect& bounds, SurfacePixel pixel, ForEachRun&& forEachRun) {
        if (bounds.IsEmpty()) {
            return;
        }
        if (bounds.Intersect(clip_) != bounds) {
            forEachRun([&](int y, int left, int right) { PlotRun(y, left, right, pixel); });
            return;
        }
        const std::ptrdiff_t stride = surface_.Width();
        SurfacePixel* const top = surface_.Row(bounds.top);
        forEachRun([&](int y, int left, int right) {
            SurfacePixel* row = top + (y - bounds.top) * stride;
            FillPixels(row + left, row + right + 1, pixel);
        });
        Grow(bounds.left, bounds.top, bounds.right, bounds.bottom);
    }
    // Paints pixels top..bottom of column x, both included.
    void PlotColumn(int x, int top, int bottom, SurfacePixel pixel) {
        if (x < clip_.left || x >= clip_.right) {
            return;
        }
        const int from = std::max(top, clip_.top);
        const int to = std::min(bottom + 1, clip_.bottom);
        if (from >= to) {
            return;
        }
        const std::ptrdiff_t stride = surface_.Width();
        SurfacePixel* at = surface_.Row(from) + x;
        for (int y = from; y < to; ++y, at += stride) {
            *at = pixel;
        }
        Grow(x, from, x + 1, to);
    }
    // Paints those pixels left..right of row y (both included), or top..bottom of column x,
    // that pick(at, pixel) chooses (returning true with `pixel` set), `at` being x or y: for
    // patterns along a row or column, with one clip and one growth of the bounds for all.
    template <typename Pick>
    void PlotEachInRow(int y, int left, int right, Pick&& pick) {
        if (y < clip_.top || y >= clip_.bottom) {
            return;
        }
        const int from = std::max(left, clip_.left);
        const int to = std::min(right + 1, clip_.right);
        SurfacePixel* row = surface_.Row(y);
        int first = to;
        int last = from - 1;
        for (int x = from; x < to; ++x) {
            SurfacePixel pixel;
            if (pick(x, pixel)) {
                row[x] = pixel;
                first = std::min(first, x);
                last = x;
            }
        }
        if (first <= last) {
            Grow(first, y, last + 1, y + 1);
        }
    }
    template <typename Pick>
    void PlotEachInColumn(int x, int top, int bottom, Pick&& pick) {
        if (x < clip_.left || x >= clip_.right) {
            return;
        }
        const int from = std::max(top, clip_.top);
        const int to = std::min(bottom + 1, clip_.bottom);
        const std::ptrdiff_t stride = surface_.Width();
        int first = to;
        int last = from - 1;
        SurfacePixel* at = from < to ? surface_.Row(from) + x : nullptr;
        for (int y = from; y < to; ++y, at += stride) {
            SurfacePixel pixel;
            if (pick(y, pixel)) {
                *at = pixel;
                first = std::min(first, y);
                last = y;
            }
        }
        if (first <= last) {
            Grow(x, first, x + 1, last + 1);
        }
    }
    // Fills `rect` (right and bottom edges excluded).
    void Fill(const Rect& rect, COLORREF color) { PlotFill(rect, ToSurfacePixel(color)); }
    void PlotFill(const Rect& rect, SurfacePixel pixel) {
        const Rect area = rect.Intersect(clip_);
        if (area.IsEmpty()) {
            return;
        }
        const std::ptrdiff_t stride = surface_.Width();
        const std::ptrdiff_t width = area.right - area.left;
        SurfacePixel* row = surface_.Row(area.top) + area.left;
        if (width == 1) {  // a column, as thin boxes and upright pens paint
            for (int y = area.top; y < area.bottom; ++y, row += stride) {
                *row = pixel;
            }
        } else {
            for (int y = area.top; y < area.bottom; ++y, row += stride) {
                FillPixels(row, row + width, pixel);
            }
        }
        Grow(area.left, area.top, area.right, area.bottom);
    }
    // Marks `rect` as drawn without painting (for work done elsewhere, such as text cells).
    void Note(const Rect& rect);

    const Rect& Clip() const { return clip_; }
    Rect Painted() const { return painted_.right > painted_.left ? painted_ : Rect{}; }

  private:
    // Widens the painted bounds by the non-empty rectangle left..right x top..bottom. Each
    // edge moves only when it must (a run of a shape seldom moves more than one), and is read
    // and written on its own, never as part of a wider store.
    void Grow(int left, int top, int right, int bottom) {
        if (left < painted_.left) {
            painted_.left = left;
        }
        if (top < painted_.top) {
            painted_.top = top;
        }
        if (right > painted_.right) {
            painted_.right = right;
        }
        if (bottom > painted_.bottom) {
            painted_.bottom = bottom;
        }
    }

    Surface& surface_;
    Rect clip_;
    // Empty while left > right: nothing painted yet.
    Rect painted_{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
};

}  // namespace platform
