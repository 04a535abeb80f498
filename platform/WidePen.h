#pragma once
// The shapes a pen wider than one pixel paints: the round dot it leaves at each end of a line
// (and that is all a line of no length leaves), and the band along the line between them,
// both as rows of pixel runs. It knows nothing of colours, clipping or surfaces.
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/Geometry.h"

namespace platform {

// One row of a shape: pixels left..right (both included) of row y.
struct PixelRun {
    int y;
    int left;
    int right;
};

// The round dot of a pen `width` pixels wide (at least 2) centred on a pixel: a square of
// `width` pixels at offsets -(width / 2) .. (width - 1) / 2 with its corners rounded off.
// Made once per width and kept; pens wider than kMaxRows paint the widest dot.
class PenDot {
  public:
    static constexpr int kMaxRows = 64;

    static const PenDot& OfWidth(int width);
    PenDot() = default;
    explicit PenDot(int width);

    // Calls visit(run) for each row of the dot centred on (x, y).
    template <typename Visit>
    void ForEachRun(int x, int y, Visit&& visit) const {
        for (int i = 0; i < rows_; ++i) {
            visit(PixelRun{y + top_ + i, x + left_[i], x + right_[i]});
        }
    }
    int Top() const { return top_; }
    int Bottom() const { return top_ + rows_ - 1; }

  private:
    int rows_ = 0;
    int top_ = 0;
    std::array<int, kMaxRows> left_{};
    std::array<int, kMaxRows> right_{};
};

// The band a pen `width` pixels wide (at least 2) paints along the line from `from` to `to`
// (two different points), without its round ends: the quadrilateral whose sides run along the
// line at half the pen's width on either side, its corners on whole pixels, filled as a
// polygon (a pixel is inside when its centre is, the right and bottom edges left out).
// Calls visit(run) for each row.
template <typename Visit>
void ForEachBandRun(Point from, Point to, int width, Visit&& visit);

// The four corners of that band, in order around it.
std::array<Point, 4> BandCorners(Point from, Point to, int width);

namespace detail {
// floor(numerator / denominator) for a positive denominator.
constexpr long long FloorDiv(long long numerator, long long denominator) {
    const long long q = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? q - 1 : q;
}
}  // namespace detail

template <typename Visit>
void ForEachBandRun(Point from, Point to, int width, Visit&& visit) {
    const std::array<Point, 4> corners = BandCorners(from, to, width);
    int top = corners[0].y;
    int bottom = corners[0].y;
    for (const Point& p : corners) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    for (int y = top; y < bottom; ++y) {
        // The first pixel at or right of each edge crossing; the band is convex, so a row
        // crosses two edges.
        int firsts[4];
        int count = 0;
        for (int i = 0; i < 4; ++i) {
            const Point a = corners[static_cast<std::size_t>(i)];
            const Point b = corners[static_cast<std::size_t>((i + 1) % 4)];
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
                // ceil(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y))
                long long num = static_cast<long long>(y - a.y) * (b.x - a.x);
                long long den = b.y - a.y;
                if (den < 0) {
                    num = -num;
                    den = -den;
                }
                firsts[count++] = a.x - static_cast<int>(detail::FloorDiv(-num, den));
            }
        }
        if (count >= 2) {
            const int left = std::min(firsts[0], firsts[1]);
            const int right = std::max(firsts[0], firsts[1]) - 1;
            if (left <= right) {
                visit(PixelRun{y, left, right});
            }
        }
    }
}

}  // namespace platform
