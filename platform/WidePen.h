#pragma once
// The shapes a pen wider than one pixel paints: the round dot it leaves at each end of a line
// (and that is all a line of no length leaves), and the band along the line between them,
// both as rows of pixel runs. It knows nothing of colours, clipping or surfaces.
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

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

// Where a band's corners stand from the line's two ends: those of its left side (towards
// smaller x, or smaller y on an upright line) and of its right side, for a line of dx x dy
// (not both 0). BandCorners works them out once for each slope it meets again.
struct BandSides {
    Point left;
    Point right;
};
BandSides SidesOfBand(int dx, int dy, int width);

// The pixels a pen `width` wide (at least 2) paints along the line from `from` to `to` (two
// different points, neither level nor upright) besides the dot at `from`: the dot at `to` and
// the band. Calls visit(run) for each run, a pixel perhaps in more than one.
template <typename Visit>
void ForEachSlopingLineRun(Point from, Point to, int width, Visit&& visit);

// The runs ForEachSlopingLineRun paints for a line of dx x dy, as offsets from the line's
// start, sorted by row and each row's overlapping and touching runs merged into one: the same
// pixels, in fewer and longer runs. Made once for each slope and width a pen meets again (a
// line drawn in small steps repeats a handful), for lines of at most kMaxRuns such runs.
class SlopingLineShape {
  public:
    static constexpr int kMaxRuns = 40;

    // The shape of that line, or null for a longer one. It is kept until a few other shapes
    // have been asked for on the same thread.
    static const SlopingLineShape* Of(int dx, int dy, int width);

    // Calls visit(run) for each run of the line that starts at `from`.
    template <typename Visit>
    void ForEachRun(Point from, Visit&& visit) const {
        for (int i = 0; i < count_; ++i) {
            const PixelRun& run = runs_[static_cast<std::size_t>(i)];
            visit(PixelRun{from.y + run.y, from.x + run.left, from.x + run.right});
        }
    }

    // The smallest rectangle holding the line that starts at `from` (right and bottom edges
    // excluded).
    Rect Bounds(Point from) const {
        return {from.x + bounds_.left, from.y + bounds_.top, from.x + bounds_.right,
                from.y + bounds_.bottom};
    }

    // Builds the shape; false, and nothing kept, when the line has more than kMaxRuns runs.
    bool Make(int dx, int dy, int width);

  private:
    int count_ = 0;
    std::array<PixelRun, kMaxRuns> runs_{};
    Rect bounds_{};
};

namespace detail {

// Walks one edge of a polygon down its rows: for each row y (top <= y < bottom) the first
// pixel at or right of where the edge crosses the row's centre line, in exact integers.
class EdgeWalk {
  public:
    EdgeWalk(Point a, Point b) {
        if (b.y < a.y) {
            std::swap(a, b);
        }
        top_ = a.y;
        bottom_ = b.y;
        rows_ = b.y - a.y;
        if (rows_ == 0) {
            return;
        }
        // x = a.x + k * run / rows at row a.y + k; keep it as whole_ + part_ / rows_ with
        // 0 <= part_ < rows_, and step by run / rows each row.
        const int run = b.x - a.x;
        // Steep edges, the common case, and those at 45 degrees need no division.
        if (run >= 0 && run < rows_) {
            stepWhole_ = 0;
        } else if (run < 0 && -run <= rows_) {
            stepWhole_ = -1;
        } else if (run >= rows_ && run < 2 * rows_) {
            stepWhole_ = 1;
        } else if (run < 0 && -run <= 2 * rows_) {
            stepWhole_ = -2;
        } else {
            stepWhole_ = FloorDivide(run, rows_);
        }
        stepPart_ = run - stepWhole_ * rows_;
        whole_ = a.x;
        part_ = 0;
    }
    bool Covers(int y) const { return y >= top_ && y < bottom_; }
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    // The first pixel of the current row; then moves to the next row.
    int NextFirstPixel() {
        const int first = whole_ + (part_ > 0 ? 1 : 0);
        whole_ += stepWhole_;
        part_ += stepPart_;
        if (part_ >= rows_) {
            part_ -= rows_;
            ++whole_;
        }
        return first;
    }

  private:
    static int FloorDivide(int numerator, int denominator) {
        const int q = numerator / denominator;
        return (numerator % denominator != 0 && numerator < 0) ? q - 1 : q;
    }

    int top_ = 0;
    int bottom_ = 0;
    int rows_ = 0;
    int stepWhole_ = 0;
    int stepPart_ = 0;
    int whole_ = 0;
    int part_ = 0;
};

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
    std::array<detail::EdgeWalk, 4> edges = {
        detail::EdgeWalk(corners[0], corners[1]), detail::EdgeWalk(corners[1], corners[2]),
        detail::EdgeWalk(corners[2], corners[3]), detail::EdgeWalk(corners[3], corners[0])};
    // The band is convex: a row crosses two of its edges (counting an edge from its top row
    // up to, not including, its bottom row).
    const auto visitRow = [&](int y, int first, int second) {
        const int left = std::min(first, second);
        const int right = std::max(first, second) - 1;
        if (left <= right) {
            visit(PixelRun{y, left, right});
        }
    };
    for (int y = top; y < bottom; ++y) {
        int firsts[4];
        int count = 0;
        for (detail::EdgeWalk& edge : edges) {
            if (edge.Covers(y)) {
                firsts[count++] = edge.NextFirstPixel();
            }
        }
        if (count == 2) {
            visitRow(y, firsts[0], firsts[1]);
        }
    }
}

template <typename Visit>
void ForEachSlopingLineRun(Point from, Point to, int width, Visit&& visit) {
    PenDot::OfWidth(width).ForEachRun(to.x, to.y, visit);
    ForEachBandRun(from, to, width, visit);
}

}  // namespace platform
