#include "platform/WidePen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// How far each row of a dot stands in from both sides of its square, top row first, as the
// reference pictures show them for widths 2 to 12; a wider dot is taken as a disc.
constexpr int kInsets[][12] = {
    {0, 0},                                // 2
    {1, 0, 1},                             // 3
    {1, 0, 0, 1},                          // 4
    {1, 0, 0, 0, 1},                       // 5
    {2, 1, 0, 0, 1, 2},                    // 6
    {2, 1, 0, 0, 0, 1, 2},                 // 7
    {2, 1, 0, 0, 0, 0, 1, 2},              // 8
    {3, 1, 1, 0, 0, 0, 1, 1, 3},           // 9
    {3, 2, 1, 0, 0, 0, 0, 1, 2, 3},        // 10
    {3, 2, 1, 0, 0, 0, 0, 0, 1, 2, 3},     // 11
    {4, 2, 1, 1, 0, 0, 0, 0, 1, 1, 2, 4},  // 12
};
constexpr int kTabledWidths = 12;

int Inset(int width, int row) {
    if (width <= kTabledWidths) {
        return kInsets[width - 2][row];
    }
    const double radius = width / 2.0;
    const double fromCentre = row - (width - 1) / 2.0;
    return static_cast<int>(
        std::lround(radius - std::sqrt(radius * radius - fromCentre * fromCentre)));
}

// The nearest whole number to a magnitude (never negative), halves rounded up. For a number
// that is not negative, dropping the fraction is rounding down, without a call to floor.
int Nearest(double magnitude) {
    return static_cast<int>(magnitude + 0.5);
}

// The first whole number beyond a magnitude (never negative).
int Beyond(double magnitude) {
    return static_cast<int>(magnitude) + 1;
}

}  // namespace

PenDot::PenDot(int width) {
    rows_ = std::clamp(width, 2, kMaxRows);
    top_ = -(rows_ / 2);
    const int low = top_;
    const int high = top_ + rows_ - 1;
    for (int i = 0; i < rows_; ++i) {
        const int inset = Inset(rows_, i);
        left_[static_cast<std::size_t>(i)] = low + inset;
        right_[static_cast<std::size_t>(i)] = high - inset;
    }
}

const PenDot& PenDot::OfWidth(int width) {
    static const auto* dots = [] {
        auto* made = new std::array<PenDot, kMaxRows + 1>;
        for (int w = 2; w <= kMaxRows; ++w) {
            (*made)[static_cast<std::size_t>(w)] = PenDot(w);
        }
        return made;
    }();
    return (*dots)[static_cast<std::size_t>(std::clamp(width, 2, kMaxRows))];
}

// Across the line, half the pen's width reaches (ax, ay) from each end point in size. The
// corners on the left side (towards smaller x) are the nearest whole pixels to that; those on
// the right side are the first whole pixels beyond it. A level or upright line's band is the
// rectangle of its width, centred as a dot is.
BandSides SidesOfBand(int dx, int dy, int width) {
    if (dy == 0) {
        return {{0, -(width / 2)}, {0, width - width / 2}};
    }
    if (dx == 0) {
        return {{-(width / 2), 0}, {width - width / 2, 0}};
    }
    // Products before the division keep halves and whole numbers exact.
    const double twiceLength = 2 * std::sqrt(double(dx) * dx + double(dy) * dy);
    const double ax = std::abs(dy) * double(width) / twiceLength;
    const double ay = std::abs(dx) * double(width) / twiceLength;
    const int down = (dx > 0) == (dy > 0) ? 1 : -1;  // the left side's y direction
    return {{-Nearest(ax), down * Nearest(ay)}, {Beyond(ax), -down * Beyond(ay)}};
}

namespace {

// What was worked out for the slopes and pen widths asked for last, one place for each of a
// few, found by mixing the three: a line drawn in small steps repeats a handful of slopes,
// and each new one costs a square root and two divisions, or more. Each thread keeps its own.
template <typename Value>
class RecentBySlope {
  public:
    // The value kept for dx x dy and `width`, made afresh by make(value) when another slope's
    // is kept in its place.
    template <typename Make>
    Value& Get(int dx, int dy, int width, Make&& make) {
        const unsigned mixed = static_cast<unsigned>(dx) * 0x9E3779B1u ^
                               static_cast<unsigned>(dy) * 0x85EBCA77u ^
                               static_cast<unsigned>(width);
        Entry& entry = entries_[mixed >> (32 - kBits)];
        if (entry.width != width || entry.dx != dx || entry.dy != dy) {
            entry.dx = dx;
            entry.dy = dy;
            entry.width = width;
            make(entry.value);
        }
        return entry.value;
    }

  private:
    static constexpr int kBits = 3;
    struct Entry {
        int dx = 0;
        int dy = 0;
        int width = 0;  // 0 while unused: no pen asks for it
        Value value;
    };
    std::array<Entry, std::size_t{1} << kBits> entries_{};
};

[[gnu::tls_model("initial-exec")]] thread_local RecentBySlope<BandSides> recentSides;

}  // namespace

std::array<Point, 4> BandCorners(Point from, Point to, int width) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const BandSides sides = dx == 0 || dy == 0
                                ? SidesOfBand(dx, dy, width)
                                : recentSides.Get(dx, dy, width, [&](BandSides& kept) {
                                      kept = SidesOfBand(dx, dy, width);
                                  });
    const Point left = sides.left;
    const Point right = sides.right;
    return {Point{from.x + left.x, from.y + left.y}, Point{to.x + left.x, to.y + left.y},
            Point{to.x + right.x, to.y + right.y}, Point{from.x + right.x, from.y + right.y}};
}

bool SlopingLineShape::Make(int dx, int dy, int width) {
    std::vector<PixelRun> runs;
    ForEachSlopingLineRun({0, 0}, {dx, dy}, width,
                          [&](const PixelRun& run) { runs.push_back(run); });
    std::sort(runs.begin(), runs.end(), [](const PixelRun& a, const PixelRun& b) {
        return a.y != b.y ? a.y < b.y : a.left < b.left;
    });
    count_ = 0;
    for (const PixelRun& run : runs) {
        PixelRun* last = count_ > 0 ? &runs_[static_cast<std::size_t>(count_ - 1)] : nullptr;
        if (last != nullptr && last->y == run.y && run.left <= last->right + 1) {
            last->right = std::max(last->right, run.right);
        } else if (count_ == kMaxRuns) {
            count_ = 0;
            return false;
        } else {
            runs_[static_cast<std::size_t>(count_++)] = run;
        }
    }
    bounds_ = {runs.front().left, runs.front().y, runs.front().right + 1, runs.back().y + 1};
    for (const PixelRun& run : runs) {
        bounds_.left = std::min(bounds_.left, run.left);
        bounds_.right = std::max(bounds_.right, run.right + 1);
    }
    return true;
}

namespace {

// The shapes of the sloping lines drawn last; see SlopingLineShape.
struct KeptLineShape {
    bool fits = false;
    SlopingLineShape shape;
};
[[gnu::tls_model("initial-exec")]] thread_local RecentBySlope<KeptLineShape> recentLineShapes;

}  // namespace

const SlopingLineShape* SlopingLineShape::Of(int dx, int dy, int width) {
    // A line with more rows than a shape holds runs cannot fit.
    if (std::abs(dy) + width + 2 > kMaxRuns) {
        return nullptr;
    }
    const KeptLineShape& kept = recentLineShapes.Get(
        dx, dy, width, [&](KeptLineShape& made) { made.fits = made.shape.Make(dx, dy, width); });
    return kept.fits ? &kept.shape : nullptr;
}

}  // namespace platform
