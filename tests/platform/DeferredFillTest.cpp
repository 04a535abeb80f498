// A fill put off (as a window's background is before its paint) looks to every reader and
// writer like one made at once, and a drawing operation that takes it in paints exactly what
// an erase followed by the operation paints, whatever its clip.
#include <gtest/gtest.h>

#include <utility>

#include "platform/Gdi.h"
#include "platform/Surface.h"

namespace {

using platform::Rect;
using platform::RGB;
using platform::Surface;

constexpr platform::COLORREF kOld = RGB(0x11, 0x22, 0x33);
constexpr platform::COLORREF kBackground = RGB(0xC0, 0xC0, 0xC0);

TEST(DeferredFill, ReadsAndWritesSeeTheFillMadeFirst) {
    Surface surface(20, 10, kOld);
    surface.DeferFill({2, 3, 12, 8}, kBackground);
    EXPECT_EQ(surface.Pixel(2, 3), kBackground);
    EXPECT_EQ(surface.Pixel(1, 3), kOld);

    Surface written(20, 10, kOld);
    written.DeferFill({2, 3, 12, 8}, kBackground);
    written.SetPixel(5, 5, RGB(1, 2, 3));  // after the fill, not under it
    EXPECT_EQ(written.Pixel(5, 5), RGB(1, 2, 3));
    EXPECT_EQ(written.Pixel(6, 5), kBackground);

    Surface whole(20, 10, kOld);
    whole.DeferFill({-5, -5, 50, 50}, kBackground);  // cut to the surface
    whole.Fill(RGB(9, 9, 9));                        // a later whole fill replaces it
    for (platform::COLORREF c : whole.Pixels())
        ASSERT_EQ(c, RGB(9, 9, 9));
}

TEST(DeferredFill, TakenInLeavesOutOnlyTheCoveredPixels) {
    Surface surface(20, 10, kOld);
    surface.DeferFill({2, 3, 12, 8}, kBackground);
    surface.SettleFillOutside({4, 4, 30, 6});  // reaches beyond the fill on the right
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool filled = x >= 2 && x < 12 && y >= 3 && y < 8;
            const bool covered = x >= 4 && y >= 4 && y < 6;
            ASSERT_EQ(surface.Pixel(x, y), filled && !covered ? kBackground : kOld)
                << x << "," << y;
        }
    }
}

// The pixels of `draw` on a background erased first, against the same on a background put off.
template <typename Draw>
void ExpectSameAsErasedFirst(const Rect& erased, const Rect& clip, Draw&& draw) {
    Surface first(40, 30, kOld);
    first.Fill(erased, kBackground);
    Surface deferred(40, 30, kOld);
    deferred.DeferFill(erased, kBackground);
    for (Surface* surface : {&first, &deferred}) {
        platform::DeviceContext dc(surface, clip);
        draw(&dc);
    }
    EXPECT_EQ(first.Pixels(), deferred.Pixels());
}

TEST(DeferredFill, ABoxFillOrCopyOverItPaintsAsOverAnErasedBackground) {
    const Rect cases[][2] = {
        {{0, 0, 40, 30}, {0, 0, 40, 30}},  // the whole surface
        {{5, 5, 30, 20}, {5, 5, 30, 20}},  // a part, clipped to it as a paint is
        {{5, 5, 30, 20}, {0, 0, 40, 30}},  // a context drawing beyond it
        {{0, 0, 40, 30}, {8, 2, 20, 25}},  // a context clipped inside it
    };
    for (const auto& [erased, clip] : cases) {
        for (int width : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message()
                         << "pen width " << width << ", clip " << clip.left << "," << clip.top
                         << "," << clip.right << "," << clip.bottom);
            ExpectSameAsErasedFirst(erased, clip, [&](platform::HDC dc) {
                platform::HPEN pen = platform::CreatePen(platform::PS_SOLID, width, RGB(255, 0, 0));
                platform::HBRUSH brush = platform::CreateSolidBrush(RGB(0, 0, 255));
                platform::HGDIOBJ oldPen = platform::SelectObject(dc, pen);
                platform::HGDIOBJ oldBrush = platform::SelectObject(dc, brush);
                platform::Rectangle(dc, 1, 1, 37, 28);
                platform::Rectangle(dc, 10, 10, 11, 16);
                platform::SelectObject(dc, oldPen);
                platform::SelectObject(dc, oldBrush);
                platform::DeleteObject(pen);
                platform::DeleteObject(brush);
            });
        }
        // A picture copied in, over part of the surface and reaching past its edges, and a
        // copy within the surface itself, from under the fill.
        ExpectSameAsErasedFirst(erased, clip, [&](platform::HDC dc) {
            Surface picture(16, 12, RGB(0, 0, 128));
            picture.SetPixel(3, 4, RGB(255, 255, 0));
            platform::HBITMAP bitmap = platform::CreateBitmapFromSurface(std::move(picture));
            platform::HDC memory = platform::CreateCompatibleDC(dc);
            platform::HGDIOBJ old = platform::SelectObject(memory, bitmap);
            platform::BitBlt(dc, 6, 7, 16, 12, memory, 0, 0, platform::SRCCOPY);
            platform::BitBlt(dc, 30, -4, 16, 12, memory, 0, 0, platform::SRCCOPY);
            platform::SelectObject(memory, old);
            platform::DeleteDC(memory);
            platform::DeleteObject(bitmap);
        });
        ExpectSameAsErasedFirst(erased, clip, [&](platform::HDC dc) {
            platform::BitBlt(dc, 24, 18, 10, 8, dc, 27, 13, platform::SRCCOPY);
        });
        ExpectSameAsErasedFirst(erased, clip, [&](platform::HDC dc) {
            platform::HBRUSH brush = platform::CreateSolidBrush(RGB(0, 128, 0));
            platform::FillRect(dc, {3, 4, 33, 22}, brush);
            platform::DeleteObject(brush);
        });
    }
}

}  // namespace
