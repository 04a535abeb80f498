// A wide pen's polyline paints what its lines paint one by one, each on a context of its own,
// though a line that starts where the last ended leaves out the dot already there: also when
// something else was drawn over that end in between, and with the same drawn area.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Gdi.h"
#include "platform/Surface.h"

namespace {

using platform::Point;
using platform::Rect;
using platform::RGB;
using platform::Surface;

constexpr platform::COLORREF kPaper = RGB(0xC0, 0xC0, 0xC0);
constexpr platform::COLORREF kInk = RGB(0xFF, 0, 0);
const std::vector<Point> kPoints = {{10, 10}, {11, 20}, {12, 14}, {40, 15},
                                    {40, 15}, {41, 30}, {20, 30}, {21, 5}};

// Draws the lines of kPoints with a pen `width` wide; between lines `between` may draw with
// another context. `separately` gives each line a context of its own.
template <typename Between>
Rect DrawPolyline(Surface& surface, int width, bool separately, Between&& between) {
    const Rect clip{0, 0, 48, 36};
    platform::HPEN pen = platform::CreatePen(platform::PS_SOLID, width, kInk);
    Rect drawn;
    platform::HDC dc = nullptr;
    for (std::size_t i = 1; i < kPoints.size(); ++i) {
        if (dc == nullptr || separately) {
            if (dc != nullptr) {
                drawn = drawn.Unite(dc->Drawn());
                delete dc;
            }
            dc = new platform::DeviceContext(&surface, clip);
            platform::SelectObject(dc, pen);
            platform::MoveTo(dc, kPoints[i - 1].x, kPoints[i - 1].y);
        }
        platform::LineTo(dc, kPoints[i].x, kPoints[i].y);
        between(i);
    }
    drawn = drawn.Unite(dc->Drawn());
    platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
    delete dc;
    platform::DeleteObject(pen);
    return drawn;
}

TEST(WidePolyline, PaintsWhatItsLinesPaintOneByOne) {
    const auto nothing = [](std::size_t) {};
    for (int width : {2, 3, 4, 7}) {
        SCOPED_TRACE(testing::Message() << "pen width " << width);
        Surface joined(48, 36, kPaper);
        Surface apart(48, 36, kPaper);
        EXPECT_EQ(DrawPolyline(joined, width, false, nothing),
                  DrawPolyline(apart, width, true, nothing));
        EXPECT_EQ(joined.Pixels(), apart.Pixels());
    }
}

TEST(WidePolyline, AnEndDrawnOverIsPaintedAgain) {
    for (int width : {2, 4}) {
        SCOPED_TRACE(testing::Message() << "pen width " << width);
        Surface joined(48, 36, kPaper);
        Surface apart(48, 36, kPaper);
        for (auto [surface, separately] : {std::pair{&joined, false}, std::pair{&apart, true}}) {
            DrawPolyline(*surface, width, separately, [&](std::size_t i) {
                // Paper over the end just drawn, with a context of its own.
                platform::DeviceContext other(surface, {0, 0, 48, 36});
                platform::HBRUSH paper = platform::CreateSolidBrush(kPaper);
                const Point at = kPoints[i];
                platform::FillRect(&other, {at.x - 4, at.y - 4, at.x + 4, at.y + 4}, paper);
                platform::DeleteObject(paper);
            });
        }
        EXPECT_EQ(joined.Pixels(), apart.Pixels());
    }
}

}  // namespace
