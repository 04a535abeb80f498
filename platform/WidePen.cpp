#include "platform/WidePen.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// How far each row of a dot stands in from both sides of its square, top row first, for the
// widths the screens use and a few more; a wider dot is a disc.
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

int RoundHalfUp(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

int AwayFromZero(double v) {
    return static_cast<int>(v > 0 ? std::ceil(v) : std::floor(v));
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

// The half-width offset across the line, taken pointing left (or straight down or up for a
// level line). The corners on the left side are the nearest whole pixels to it; on the right
// side they are rounded outwards, away from the line's points.
std::array<Point, 4> BandCorners(Point from, Point to, int width) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    double ox = -dy * width / (2 * length);
    double oy = dx * width / (2 * length);
    if (ox > 0) {
        ox = -ox;
        oy = -oy;
    }
    const Point left{RoundHalfUp(ox), RoundHalfUp(oy)};
    const Point right = ox == 0 ? Point{RoundHalfUp(-ox), RoundHalfUp(-oy)}
                                : Point{AwayFromZero(-ox), AwayFromZero(-oy)};
    return {Point{from.x + left.x, from.y + left.y}, Point{to.x + left.x, to.y + left.y},
            Point{to.x + right.x, to.y + right.y}, Point{from.x + right.x, from.y + right.y}};
}

}  // namespace platform
