#include "resources/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string_view>

#include "resources/Palette.h"
#include "resources/PixelLettering.h"

// The picture is drawn back to front: the light grey ground, the striped burgee with its
// swallow-tail notch, the blue triangle at the hoist, the white ring with its red disc, the
// seventeen stars, and last the words on the two white stripes. A pixel belongs to a shape
// when its centre lies inside it.
namespace resources {

namespace {

using platform::COLORREF;
using platform::Surface;
namespace pal = resources::palette;

// The burgee, in picture pixels (right and bottom exclusive), close to the flag's 8:13.
constexpr int kFlagLeft = 14;
constexpr int kFlagTop = 10;
constexpr int kFlagRight = 307;
constexpr int kFlagBottom = 190;
constexpr int kStripeCount = 5;
constexpr double kFlagMiddle = (kFlagTop + kFlagBottom) / 2.0;
constexpr double kHalfHoist = (kFlagBottom - kFlagTop) / 2.0;
constexpr double kStripeHeight = (kFlagBottom - kFlagTop) / static_cast<double>(kStripeCount);
// The notch's point lies on the middle line, 10/13 of the way from hoist to fly; the blue
// triangle's apex lies on the middle line, halfway along.
constexpr double kNotchX = kFlagLeft + (kFlagRight - kFlagLeft) * 10.0 / 13.0;
constexpr double kTriangleApexX = kFlagLeft + (kFlagRight - kFlagLeft) / 2.0;

// The "O": a white ring around a red disc, on the triangle's middle line.
constexpr double kRingCentreX = kFlagLeft + 50.5;
constexpr double kRingOuterRadius = 26.0;
constexpr double kRingInnerRadius = 14.0;

// The stars: thirteen around the ring and four more towards the apex.
struct StarSpot {
    double x = 0, y = 0;  // centre, relative to the hoist and the middle line
};
constexpr double kStarOuterRadius = 6.5;
constexpr double kStarInnerRadius = 2.9;
constexpr std::array<StarSpot, 17> kStars{{
    // along the hoist
    {10.5, -34},
    {10.5, 0},
    {10.5, 34},
    // along the upper edge
    {16.5, -57},
    {33.5, -47},
    {50.5, -37},
    {67.5, -27},
    {84.5, -17},
    // along the lower edge
    {16.5, 57},
    {33.5, 47},
    {50.5, 37},
    {67.5, 27},
    {84.5, 17},
    // towards the apex
    {96.5, 0},
    {110.5, -8},
    {110.5, 8},
    {125.5, 0},
}};

// The words, in a bold hand-drawn lettering: 6 cells wide, 7 high above the base line and 2
// below it, each cell 3 x 3 pixels; upright strokes are two cells wide.
constexpr int kLetterScale = 3;
constexpr int kLetterGap = 1;
constexpr std::array<std::string_view, 9> kGlyphS{".#####", "##....", "##....", ".####.", "....##",
                                                  "....##", "#####.", "......", "......"};
constexpr std::array<std::string_view, 9> kGlyphU{"......", "......", "##..##", "##..##", "##..##",
                                                  "##.###", ".##.##", "......", "......"};
constexpr std::array<std::string_view, 9> kGlyphP{"......", "......", "#####.", "##..##", "##..##",
                                                  "##..##", "#####.", "##....", "##...."};
constexpr std::array<std::string_view, 9> kGlyphE{"......", "......", ".####.", "##..##", "######",
                                                  "##....", ".#####", "......", "......"};
constexpr std::array<std::string_view, 9> kGlyphR{"......", "......", "##.##.", "###.##", "##....",
                                                  "##....", "##....", "......", "......"};
constexpr std::array<std::string_view, 9> kGlyphL{"##....", "##....", "##....", "##....", "##....",
                                                  "##....", "######", "......", "......"};
constexpr std::array<std::string_view, 9> kGlyphO{"......", "......", ".####.", "##..##", "##..##",
                                                  "##..##", ".####.", "......", "......"};
constexpr std::array<std::string_view, 9> kGlyphT{".##...", ".##...", "#####.", ".##...", ".##...",
                                                  ".##.##", "..###.", "......", "......"};
constexpr std::array<PixelGlyph, 8> kGlyphs{{
    {'S', kGlyphS},
    {'u', kGlyphU},
    {'p', kGlyphP},
    {'e', kGlyphE},
    {'r', kGlyphR},
    {'L', kGlyphL},
    {'o', kGlyphO},
    {'t', kGlyphT},
}};

struct Word {
    std::string_view text;
    int stripe = 0;     // 0 is the top stripe
    int topOffset = 0;  // from the stripe's top to the glyphs' top row
};
constexpr std::array<Word, 2> kWords{{{"Super", 1, 4}, {"Lotto", 3, 7}}};
// The words are centred between the triangle and the notch, on this line through the stripe.
constexpr double kWordCentreFraction = 0.5;

// How far from the middle line a height y lies, as a fraction of the half hoist (0 to 1).
double OffMiddle(double y) {
    return std::abs(y - kFlagMiddle) / kHalfHoist;
}

// Where a row at height y ends on the right, at the notch (the flag's own edges aside).
double NotchEdge(double y) {
    return kNotchX + (kFlagRight - kNotchX) * OffMiddle(y);
}

// Where the triangle ends in a row at height y.
double TriangleEdge(double y) {
    return kFlagLeft + (kTriangleApexX - kFlagLeft) * (1.0 - OffMiddle(y));
}

COLORREF StripeColour(double y) {
    const int stripe = static_cast<int>((y - kFlagTop) / kStripeHeight);
    return stripe % 2 == 0 ? platform::color::Red : platform::color::White;
}

// The first pixel of a row whose centre lies at or past `edge` (a shape's edge across the
// row): the same test as pixel by pixel, found from an estimate.
int FirstCentreAtOrPast(double edge) {
    int px = static_cast<int>(std::ceil(edge - 0.5));
    while (px - 1 + 0.5 >= edge)
        --px;
    while (px + 0.5 < edge)
        ++px;
    return px;
}

// Row by row: the flag's pixels in a row run from its hoist to the notch (or its fly), the
// triangle's first, so each row is two runs.
void DrawBurgee(Surface& picture) {
    const int width = picture.Width();
    const int left = std::max(FirstCentreAtOrPast(kFlagLeft), 0);
    const int fly = std::min(FirstCentreAtOrPast(kFlagRight), width);
    for (int py = 0; py < picture.Height(); ++py) {
        const double y = py + 0.5;
        if (y < kFlagTop || y >= kFlagBottom)
            continue;
        const int right = std::min(fly, FirstCentreAtOrPast(NotchEdge(y)));
        if (right <= left)
            continue;
        const int triangleEnd = std::clamp(FirstCentreAtOrPast(TriangleEdge(y)), left, right);
        platform::SurfacePixel* row = picture.Row(py);
        std::fill(row + left, row + triangleEnd, platform::ToSurfacePixel(pal::kNavy));
        std::fill(row + triangleEnd, row + right, platform::ToSurfacePixel(StripeColour(y)));
    }
}

void DrawDisc(Surface& picture, double cx, double cy, double radius, COLORREF colour) {
    for (int py = static_cast<int>(cy - radius); py <= static_cast<int>(cy + radius); ++py) {
        for (int px = static_cast<int>(cx - radius); px <= static_cast<int>(cx + radius); ++px) {
            const double dx = px + 0.5 - cx;
            const double dy = py + 0.5 - cy;
            if (dx * dx + dy * dy <= radius * radius && picture.InBounds(px, py)) {
                picture.SetPixel(px, py, colour);
            }
        }
    }
}

// A five-pointed star, one point up: a ten-cornered polygon filled by the even-odd rule.
void DrawStar(Surface& picture, double cx, double cy, COLORREF colour) {
    constexpr int kCorners = 10;
    std::array<double, kCorners> xs{};
    std::array<double, kCorners> ys{};
    for (int k = 0; k < kCorners; ++k) {
        const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const double radius = k % 2 == 0 ? kStarOuterRadius : kStarInnerRadius;
        xs[k] = cx + radius * std::cos(angle);
        ys[k] = cy + radius * std::sin(angle);
    }
    // A pixel is inside when an odd number of the edges crossing its row cross it to the
    // right of the pixel's centre; where they cross depends on the row alone.
    const int reach = static_cast<int>(kStarOuterRadius) + 1;
    for (int py = static_cast<int>(cy) - reach; py <= static_cast<int>(cy) + reach; ++py) {
        const double y = py + 0.5;
        std::array<double, kCorners> crossings{};
        int crossingCount = 0;
        for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
            if ((ys[i] > y) != (ys[j] > y))
                crossings[crossingCount++] =
                    xs[j] + (xs[i] - xs[j]) * (y - ys[j]) / (ys[i] - ys[j]);
        }
        if (crossingCount == 0)
            continue;
        for (int px = static_cast<int>(cx) - reach; px <= static_cast<int>(cx) + reach; ++px) {
            const double x = px + 0.5;
            bool inside = false;
            for (int k = 0; k < crossingCount; ++k)
                inside ^= x < crossings[k];
            if (inside && picture.InBounds(px, py))
                picture.SetPixel(px, py, colour);
        }
    }
}

void DrawUnion(Surface& picture) {
    DrawDisc(picture, kRingCentreX, kFlagMiddle, kRingOuterRadius, platform::color::White);
    DrawDisc(picture, kRingCentreX, kFlagMiddle, kRingInnerRadius, platform::color::Red);
    for (const StarSpot& star : kStars) {
        DrawStar(picture, kFlagLeft + star.x, kFlagMiddle + star.y, platform::color::White);
    }
}

void DrawWords(Surface& picture) {
    const PixelLettering lettering(kGlyphs, kLetterScale, kLetterGap);
    for (const Word& word : kWords) {
        const double stripeTop = kFlagTop + word.stripe * kStripeHeight;
        const double y = stripeTop + kStripeHeight * kWordCentreFraction;
        const double left = TriangleEdge(y);
        const double right = NotchEdge(y);
        const int x = static_cast<int>((left + right - lettering.TextWidth(word.text)) / 2);
        lettering.Draw(picture, x, static_cast<int>(stripeTop) + word.topOffset, word.text,
                       pal::kPurple);
    }
}

}  // namespace

Surface MakePicture() {
    Surface picture(kPictureWidth, kPictureHeight, platform::color::LightGrey);
    DrawBurgee(picture);
    DrawUnion(picture);
    DrawWords(picture);
    return picture;
}

}  // namespace resources
