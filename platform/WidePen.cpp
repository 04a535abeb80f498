#include "platform/WidePen.h"

#include <algorithm>
#include <cmath>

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
std::array<Point, 4> BandCorners(Point from, Point to, int width) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    Point left;
    Point right;
    if (dy == 0) {
        left = {0, -(width / 2)};
        right = {0, width - width / 2};
    } else if (dx == 0) {
        left = {-(width / 2), 0};
        right = {width - width / 2, 0};
    } else {
        // Products before the division keep halves and whole numbers exact.
        const double twiceLength = 2 * std::sqrt(double(dx) * dx + double(dy) * dy);
        const double ax = std::abs(dy) * double(width) / twiceLength;
        const double ay = std::abs(dx) * double(width) / twiceLength;
        const int down = (dx > 0) == (dy > 0) ? 1 : -1;  // the left side's y direction
        left = {-Nearest(ax), down * Nearest(ay)};
        right = {Beyond(ax), -down * Beyond(ay)};
    }
    return {Point{from.x + left.x, from.y + left.y}, Point{to.x + left.x, to.y + left.y},
            Point{to.x + right.x, to.y + right.y}, Point{from.x + right.x, from.y + right.y}};
}

}  // namespace platform
