// The drawing helpers and the scoped pen and brush: their pixels, their order of GDI calls,
// and that they leave the context's objects as they found them.
#include <gtest/gtest.h>

#include "SurfaceChecks.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/Gdi.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenFrame.h"

namespace shell {
namespace {

using namespace platform;

constexpr COLORREF kPaper = color::Black;
constexpr COLORREF kRed = color::Red;
constexpr COLORREF kGrey = color::LightGrey;  // the boxes' fill
constexpr COLORREF kYellow = color::Yellow;
constexpr COLORREF kMagenta = color::Magenta;

using surface_checks::Area;
using surface_checks::CountOf;

// A black surface two columns wider than the 638 x 440 client area, so that a draw past
// x 637 shows, with the light grey text background the screens set.
class Helpers : public testing::Test {
  protected:
    void SetUp() override {
        SetBkColor(&dc, kGrey);
        baseline = LiveGdiObjectCount();
    }
    void TearDown() override {
        SetGdiTrace({});
        EXPECT_EQ(LiveGdiObjectCount(), baseline) << "objects leaked";
    }
    std::vector<std::string> Trace(const std::function<void()>& draw) {
        std::vector<std::string> calls;
        SetGdiTrace([&](std::string_view call) { calls.emplace_back(call); });
        draw();
        SetGdiTrace({});
        return calls;
    }

    Surface surface{640, 440, kPaper};
    DeviceContext dc{&surface, {0, 0, 640, 440}};
    int baseline = 0;
};

TEST_F(Helpers, FilledBoxAndFrameOverTheClientAreaCoverTheSamePixels) {
    const Rect covered{0, 0, 638, 440};  // x 0..637, y 0..439
    const Rect inside{3, 3, 635, 437};
    const Point corners[] = {{0, 0}, {637, 0}, {0, 439}, {637, 439}};
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        // A 3-pixel ring over the client area's edge; its four outermost corners stay bare.
        EXPECT_EQ(CountOf(surface, kRed, covered), Area(covered) - Area(inside) - 4);
        for (const Point& p : corners) {
            EXPECT_EQ(surface.Pixel(p.x, p.y), kPaper) << p.x << "," << p.y;
        }
        EXPECT_EQ(surface.Pixel(1, 0), kRed);
        EXPECT_EQ(surface.Pixel(0, 1), kRed);
        EXPECT_EQ(CountOf(surface, kPaper, {638, 0, 640, 440}), 2 * 440);
    };

    DrawClientBox(&dc, kRed);
    check("filled box");
    EXPECT_EQ(CountOf(surface, kGrey, inside), Area(inside));

    surface.Fill(kPaper);
    DrawClientOutline(&dc, kRed);
    check("frame");
    EXPECT_EQ(CountOf(surface, kPaper, inside), Area(inside)) << "the interior is untouched";
}

TEST_F(Helpers, FilledBoxWithAThinPenIsAMarkInThePenColour) {
    // A mark of the pattern map: 1 pixel wide and 6 tall, no grey fill showing.
    DrawFilledBox(&dc, 8, 25, 9, 31, 1, kYellow);
    EXPECT_EQ(CountOf(surface, kYellow, {8, 25, 9, 31}), 6);
    EXPECT_EQ(CountOf(surface, kPaper, {0, 0, 640, 440}), 640 * 440 - 6);
}

TEST_F(Helpers, PenLineDrawsWithItsStyleAndWidth) {
    // A bar up from y 355 to 300: a wide pen covers both end points, 3 pixels across, and its
    // round ends add the centre pixel beyond each (rows 299 and 356).
    DrawPenLine(&dc, 100, 355, 100, 300, PS_SOLID, 3, kMagenta);
    EXPECT_EQ(CountOf(surface, kMagenta, {0, 0, 640, 440}), 3 * 56 + 2);
    EXPECT_EQ(CountOf(surface, kMagenta, {99, 300, 102, 356}), 3 * 56);
    EXPECT_EQ(surface.Pixel(100, 299), kMagenta);
    EXPECT_EQ(surface.Pixel(100, 356), kMagenta);

    // A stub from 355 to 356: two round dots of 5 pixels, one above the other.
    surface.Fill(kPaper);
    DrawPenLine(&dc, 61, 355, 61, 356, PS_SOLID, 3, kMagenta);
    EXPECT_EQ(CountOf(surface, kMagenta, {0, 0, 640, 440}), 8);
    EXPECT_EQ(CountOf(surface, kMagenta, {60, 355, 63, 357}), 6);

    // A dotted guide of 20 pixels: three in the pen colour, three in the text background.
    surface.Fill(kPaper);
    DrawPenLine(&dc, 41, 100, 61, 100, PS_DOT, 1, kMagenta);
    EXPECT_EQ(CountOf(surface, kMagenta, {41, 100, 61, 101}), 11);
    EXPECT_EQ(CountOf(surface, kGrey, {41, 100, 61, 101}), 9);
    EXPECT_EQ(surface.Pixel(43, 100), kMagenta);
    EXPECT_EQ(surface.Pixel(44, 100), kGrey);
}

TEST_F(Helpers, BitmapIsCopiedAtItsOwnSize) {
    Surface picture{5, 3, kRed};
    picture.SetPixel(4, 2, kYellow);
    HBITMAP bitmap = CreateBitmapFromSurface(picture);
    ++baseline;
    DrawBitmap(&dc, 180, 20, bitmap);
    EXPECT_EQ(CountOf(surface, kRed, {180, 20, 185, 23}), 14);
    EXPECT_EQ(surface.Pixel(184, 22), kYellow);
    EXPECT_EQ(CountOf(surface, kPaper, {0, 0, 640, 440}), 640 * 440 - 15);
    EXPECT_TRUE(DeleteObject(bitmap)) << "the bitmap is no longer selected anywhere";
    --baseline;

    DrawBitmap(&dc, 0, 0, nullptr);
    EXPECT_EQ(CountOf(surface, kPaper, {0, 0, 640, 440}), 640 * 440 - 15);
}

TEST_F(Helpers, EachHelperMakesSelectsRestoresAndDeletesInOrder) {
    HBITMAP bitmap = CreateBitmapFromSurface(Surface{2, 2});
    ++baseline;
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"DrawPenLine",
         [&] { DrawPenLine(&dc, 1, 2, 3, 4, PS_DOT, 1, kRed); },
         {"CreatePen", "SelectObject Pen", "MoveTo", "LineTo", "SelectObject Pen",
          "DeleteObject Pen"}},
        {"DrawFilledBox",
         [&] { DrawFilledBox(&dc, 1, 2, 30, 40, 3, kRed); },
         {"CreatePen", "SelectObject Pen", "CreateSolidBrush", "SelectObject Brush", "Rectangle",
          "SelectObject Brush", "DeleteObject Brush", "SelectObject Pen", "DeleteObject Pen"}},
        {"DrawFrame",
         [&] { DrawFrame(&dc, 1, 2, 30, 40, 3, kRed); },
         {"CreatePen", "SelectObject Pen", "MoveTo", "LineTo", "LineTo", "LineTo", "LineTo",
          "SelectObject Pen", "DeleteObject Pen"}},
        {"ScopedPen and ScopedBrush",
         [&] {
             const ScopedPen pen(&dc, PS_SOLID, 2, kRed);
             const ScopedBrush brush(&dc, kMagenta);
             Rectangle(&dc, 1, 2, 30, 40);
         },
         {"CreatePen", "SelectObject Pen", "CreateSolidBrush", "SelectObject Brush", "Rectangle",
          "SelectObject Brush", "DeleteObject Brush", "SelectObject Pen", "DeleteObject Pen"}},
        {"DrawBitmap",
         [&] { DrawBitmap(&dc, 5, 5, bitmap); },
         {"CreateCompatibleDC", "SelectObject Bitmap", "GetObject", "BitBlt", "SelectObject Bitmap",
          "DeleteDC"}},
    };
    // The context holds objects of a caller's own; each helper must hand them back.
    HPEN callerPen = CreatePen(PS_SOLID, 2, kYellow);
    HBRUSH callerBrush = CreateSolidBrush(kYellow);
    HGDIOBJ stockPen = SelectObject(&dc, callerPen);
    HGDIOBJ stockBrush = SelectObject(&dc, callerBrush);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Trace(c.draw), c.calls);
        EXPECT_EQ(dc.pen, callerPen);
        EXPECT_EQ(dc.brush, callerBrush);
        EXPECT_EQ(LiveGdiObjectCount(), baseline + 2);
    }
    SelectObject(&dc, stockPen);
    SelectObject(&dc, stockBrush);
    DeleteObject(callerPen);
    DeleteObject(callerBrush);
    DeleteObject(bitmap);
    --baseline;
}

}  // namespace
}  // namespace shell
