// Pixel rules of the drawing operations, checked on small surfaces.
#include <gtest/gtest.h>

#include "SurfaceChecks.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Gdi.h"
#include "platform/SystemFont.h"

namespace platform {
namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// The bounding rectangle of the pixels that are not `background`.
Rect InkBounds(const Surface& s, COLORREF background = kPaper) {
    Rect bounds;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            if (s.Pixel(x, y) != background) {
                bounds = bounds.Unite({x, y, x + 1, y + 1});
            }
        }
    }
    return bounds;
}

using surface_checks::Area;
using surface_checks::CountOf;

// A white 40 x 30 surface with a context over all of it; pens made here are deleted after.
class GdiPixels : public testing::Test {
  protected:
    void TearDown() override {
        SelectObject(&dc, GetStockObject(BLACK_PEN));
        SelectObject(&dc, GetStockObject(WHITE_BRUSH));
        for (HGDIOBJ object : made) {
            DeleteObject(object);
        }
    }
    void UsePen(int style, int width, COLORREF color) {
        made.push_back(CreatePen(style, width, color));
        SelectObject(&dc, made.back());
    }
    void UseBrush(COLORREF color) {
        made.push_back(CreateSolidBrush(color));
        SelectObject(&dc, made.back());
    }
    void Line(int x1, int y1, int x2, int y2) {
        MoveTo(&dc, x1, y1);
        LineTo(&dc, x2, y2);
    }

    Surface surface{40, 30, kPaper};
    DeviceContext dc{&surface, {0, 0, 40, 30}};
    std::vector<HGDIOBJ> made;
};

struct LineCase {
    Point from;
    Point to;
};

TEST_F(GdiPixels, LineToSkipsItsEndPointAndMovesThePosition) {
    const LineCase cases[] = {
        {{5, 5}, {15, 5}},  {{15, 7}, {5, 7}},   {{3, 2}, {3, 20}}, {{4, 20}, {4, 2}},
        {{2, 2}, {12, 12}}, {{20, 3}, {10, 25}}, {{30, 9}, {1, 6}},
    };
    UsePen(PS_SOLID, 1, kRed);
    for (const LineCase& c : cases) {
        surface.Fill(kPaper);
        Line(c.from.x, c.from.y, c.to.x, c.to.y);
        const int length = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
        SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " to " +
                     std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        EXPECT_EQ(CountOf(surface, kRed, {0, 0, 40, 30}), length);
        EXPECT_EQ(surface.Pixel(c.from.x, c.from.y), kRed);
        EXPECT_EQ(surface.Pixel(c.to.x, c.to.y), kPaper);
        EXPECT_EQ(dc.position, c.to);
    }
}

TEST_F(GdiPixels, ALineToTheCurrentPositionLeavesOnlyAWidePensDot) {
    UsePen(PS_SOLID, 1, kRed);
    Line(10, 10, 10, 10);
    EXPECT_TRUE(InkBounds(surface).IsEmpty());
    EXPECT_TRUE(dc.Drawn().IsEmpty());

    UsePen(PS_SOLID, 3, kRed);
    Line(10, 10, 10, 10);
    EXPECT_EQ(InkBounds(surface), (Rect{9, 9, 12, 12}));
    EXPECT_EQ(CountOf(surface, kRed, {0, 0, 40, 30}), 5) << "a round dot, not a square";
    EXPECT_EQ(dc.Drawn(), (Rect{9, 9, 12, 12}));
}

// Lines of every slope from a fixed sequence, thin and wide, drawn both ways.
std::vector<LineCase> AssortedLines() {
    std::vector<LineCase> lines;
    unsigned seed = 7;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < 200; ++i) {
        lines.push_back({{8 + next(24), 8 + next(14)}, {8 + next(24), 8 + next(14)}});
    }
    return lines;
}

TEST_F(GdiPixels, LinesCoverTheSamePixelsWhicheverWayTheyAreDrawn) {
    for (int width : {1, 2, 3, 4, 5}) {
        UsePen(PS_SOLID, width, kRed);
        for (const LineCase& c : AssortedLines()) {
            SCOPED_TRACE("width " + std::to_string(width) + " from " + std::to_string(c.from.x) +
                         "," + std::to_string(c.from.y) + " to " + std::to_string(c.to.x) + "," +
                         std::to_string(c.to.y));
            surface.Fill(kPaper);
            Line(c.from.x, c.from.y, c.to.x, c.to.y);
            // A thin line leaves out its end point, so add each line's end to compare.
            if (width == 1 && !(c.from == c.to)) {
                surface.SetPixel(c.to.x, c.to.y, kRed);
            }
            const Surface forwards = surface;
            surface.Fill(kPaper);
            Line(c.to.x, c.to.y, c.from.x, c.from.y);
            if (width == 1 && !(c.from == c.to)) {
                surface.SetPixel(c.from.x, c.from.y, kRed);
            }
            EXPECT_EQ(surface.Pixels(), forwards.Pixels());
        }
    }
}

TEST_F(GdiPixels, ClippingCutsALineWithoutMovingItsPixels) {
    const Rect clip{12, 9, 27, 21};
    for (int width : {1, 3, 4}) {
        UsePen(PS_SOLID, width, kRed);
        for (const LineCase& c : AssortedLines()) {
            surface.Fill(kPaper);
            Line(c.from.x, c.from.y, c.to.x, c.to.y);
            Surface clipped{40, 30, kPaper};
            DeviceContext clippedDc{&clipped, clip};
            SelectObject(&clippedDc, dc.pen);
            MoveTo(&clippedDc, c.from.x, c.from.y);
            LineTo(&clippedDc, c.to.x, c.to.y);
            SelectObject(&clippedDc, GetStockObject(BLACK_PEN));
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const COLORREF want = clip.Contains(x, y) ? surface.Pixel(x, y) : kPaper;
                    ASSERT_EQ(clipped.Pixel(x, y), want)
                        << "width " << width << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(GdiPixels, DottedPenPaintsThreeAndLeavesThreeFromTheStartOfEachLine) {
    // Opaque (the default): the gaps take the background colour.
    SetBkColor(&dc, kGrey);
    UsePen(PS_DOT, 1, kBlue);
    Line(14, 4, 2, 4);
    for (int x = 3; x <= 14; ++x) {
        EXPECT_EQ(surface.Pixel(x, 4), (14 - x) / 3 % 2 == 0 ? kBlue : kGrey) << "x " << x;
    }
    EXPECT_EQ(surface.Pixel(2, 4), kPaper);

    // Transparent: the gaps keep what was there; each LineTo starts the pattern again.
    SetBkMode(&dc, TRANSPARENT);
    MoveTo(&dc, 2, 10);
    LineTo(&dc, 2, 14);
    LineTo(&dc, 2, 20);
    for (int y = 10; y < 20; ++y) {
        const int along = y < 14 ? y - 10 : y - 14;
        EXPECT_EQ(surface.Pixel(2, y), along / 3 % 2 == 0 ? kBlue : kPaper) << "y " << y;
    }

    // Wider than one pixel, a dotted pen is solid.
    UsePen(PS_DOT, 3, kBlue);
    Line(10, 25, 30, 25);
    EXPECT_EQ(CountOf(surface, kBlue, {10, 24, 31, 27}), 21 * 3);
    EXPECT_EQ(CountOf(surface, kBlue, {0, 21, 40, 30}), 21 * 3 + 2);
}

TEST_F(GdiPixels, RectangleFillsInsideItsBorderThenPaintsTheBorder) {
    UsePen(PS_SOLID, 1, kRed);
    UseBrush(kBlue);
    Rectangle(&dc, 2, 3, 9, 8);  // border x 2..8, y 3..7
    const Rect inside{3, 4, 8, 7};
    EXPECT_EQ(InkBounds(surface), (Rect{2, 3, 9, 8}));
    EXPECT_EQ(CountOf(surface, kBlue, inside), Area(inside));
    EXPECT_EQ(CountOf(surface, kRed, {2, 3, 9, 8}), 7 * 5 - Area(inside));

    // Corners in the other order give the same rectangle.
    Surface first = surface;
    surface.Fill(kPaper);
    Rectangle(&dc, 9, 8, 2, 3);
    EXPECT_EQ(surface.Pixels(), first.Pixels());
}

TEST_F(GdiPixels, RectangleOutlineIsCentredOnItsBorder) {
    UsePen(PS_SOLID, 3, kRed);
    UseBrush(kBlue);
    Rectangle(&dc, 5, 5, 20, 15);  // border x 5..19, y 5..14
    EXPECT_EQ(InkBounds(surface), (Rect{4, 4, 21, 16}));
    const Rect inside{7, 7, 18, 13};
    EXPECT_EQ(CountOf(surface, kBlue, {0, 0, 40, 30}), Area(inside));
    EXPECT_EQ(CountOf(surface, kBlue, inside), Area(inside));
    // The ring's four outermost corner pixels stay bare.
    EXPECT_EQ(CountOf(surface, kRed, {4, 4, 21, 16}), 17 * 12 - Area(inside) - 4);
    EXPECT_EQ(surface.Pixel(4, 4), kPaper);
    EXPECT_EQ(surface.Pixel(20, 15), kPaper);
}

TEST_F(GdiPixels, ThinAndEmptyRectangles) {
    UsePen(PS_SOLID, 1, kYellow);
    UseBrush(kGrey);
    Rectangle(&dc, 10, 5, 11, 11);  // a 1 x 6 mark in the pen colour
    EXPECT_EQ(InkBounds(surface), (Rect{10, 5, 11, 11}));
    EXPECT_EQ(CountOf(surface, kYellow, {10, 5, 11, 11}), 6);

    surface.Fill(kPaper);
    Rectangle(&dc, 10, 5, 10, 11);
    Rectangle(&dc, 10, 5, 20, 5);
    EXPECT_TRUE(InkBounds(surface).IsEmpty());
}

TEST_F(GdiPixels, FillRectFillsWithoutOutline) {
    UsePen(PS_SOLID, 3, kRed);
    HBRUSH brush = CreateSolidBrush(kBlue);
    FillRect(&dc, {3, 4, 10, 6}, brush);
    DeleteObject(brush);
    EXPECT_EQ(InkBounds(surface), (Rect{3, 4, 10, 6}));
    EXPECT_EQ(CountOf(surface, kBlue, {3, 4, 10, 6}), 14);
}

TEST_F(GdiPixels, DrawingIsClippedAndDrawnRecordsWhatWasPainted) {
    Surface screen{40, 30, kPaper};
    DeviceContext clipped{&screen, {10, 10, 20, 20}};
    HPEN pen = CreatePen(PS_SOLID, 3, kRed);
    SelectObject(&clipped, pen);
    MoveTo(&clipped, 0, 12);
    LineTo(&clipped, 39, 12);
    EXPECT_EQ(InkBounds(screen), (Rect{10, 11, 20, 14}));
    EXPECT_EQ(clipped.Drawn(), (Rect{10, 11, 20, 14}));

    // Off the surface and outside the clip nothing is painted or recorded.
    MoveTo(&clipped, -50, -50);
    LineTo(&clipped, -10, 100);
    Rectangle(&clipped, 25, 0, 60, 8);
    TextOut(&clipped, 30, 25, "47", 2);
    EXPECT_EQ(InkBounds(screen), (Rect{10, 11, 20, 14}));
    EXPECT_EQ(clipped.Drawn(), (Rect{10, 11, 20, 14}));

    // A second operation widens the record.
    Rectangle(&clipped, 15, 16, 17, 30);
    EXPECT_EQ(clipped.Drawn(), (Rect{10, 11, 20, 20}));
    SelectObject(&clipped, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

TEST_F(GdiPixels, OpaqueTextFillsItsCellsInTheBackgroundColour) {
    SetBkColor(&dc, kGrey);
    SetTextColor(&dc, kBlue);
    MoveTo(&dc, 1, 2);
    ASSERT_TRUE(TextOut(&dc, 4, 6, "47", 2));
    const Rect cells{4, 6, 4 + 2 * SystemFont::kDigitWidth, 6 + SystemFont::kCellHeight};
    EXPECT_EQ(InkBounds(surface), cells);
    EXPECT_EQ(dc.Drawn(), cells);
    const int ink = CountOf(surface, kBlue, cells);
    EXPECT_GT(ink, 10);
    // Unantialiased: every pixel of the cells is either text or background.
    EXPECT_EQ(ink + CountOf(surface, kGrey, cells), Area(cells));
    EXPECT_EQ(dc.position, (Point{1, 2}));

    // Enough blanks drawn over the number wipe it out (blanks are narrower than digits).
    std::string blanks;
    while (SystemFont::TextWidth(blanks) < 2 * SystemFont::kDigitWidth) {
        blanks += ' ';
    }
    TextOut(&dc, 4, 6, blanks, static_cast<int>(blanks.size()));
    EXPECT_EQ(CountOf(surface, kBlue, cells), 0);
}

TEST_F(GdiPixels, TextDrawsExactlyCountCharacters) {
    struct Case {
        const char* text;
        int count;
        const char* shown;
    };
    const Case cases[] = {{"ABCDEF", 3, "ABC"}, {"ABC", 9, "ABC"}, {"ABC", 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" count ") + std::to_string(c.count));
        surface.Fill(kPaper);
        SetBkColor(&dc, kGrey);
        EXPECT_TRUE(TextOut(&dc, 0, 0, c.text, c.count));
        const int width = SystemFont::TextWidth(c.shown);
        EXPECT_EQ(InkBounds(surface),
                  (width == 0 ? Rect{} : Rect{0, 0, width, SystemFont::kCellHeight}));
    }
    EXPECT_FALSE(TextOut(&dc, 0, 0, "ABC", -1));
}

TEST_F(GdiPixels, TransparentTextPaintsOnlyTheGlyph) {
    surface.Fill(kGrey);
    SetBkColor(&dc, kRed);
    SetBkMode(&dc, TRANSPARENT);
    SetTextColor(&dc, kBlue);
    TextOut(&dc, 2, 2, "8", 1);
    const Rect cell{2, 2, 10, 18};
    EXPECT_EQ(CountOf(surface, kRed, cell), 0);
    EXPECT_GT(CountOf(surface, kBlue, cell), 10);
}

// A clip that cuts cells (or the surface's edge) leaves inside it exactly the pixels of the
// whole text, opaque or transparent, and nothing outside it.
TEST_F(GdiPixels, ClippedTextIsTheWholeTextCutToTheClip) {
    const std::string text = "Wg8|@";
    const Rect clips[] = {
        {3, 5, 21, 14}, {0, 0, 1, 30}, {12, 0, 13, 30}, {0, 9, 40, 10}, {-5, -5, 50, 50}};
    for (const int mode : {OPAQUE, TRANSPARENT}) {
        for (const Point at : {Point{2, 2}, Point{-7, 1}, Point{30, 20}}) {
            SetBkMode(&dc, mode);
            SetBkColor(&dc, kRed);
            SetTextColor(&dc, kBlue);
            surface.Fill(kGrey);
            TextOut(&dc, at.x, at.y, text, static_cast<int>(text.size()));
            const Surface whole = surface;
            for (const Rect& clip : clips) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " at " << at.x << "," << at.y
                                                << " clip " << clip.left << "," << clip.top << ","
                                                << clip.right << "," << clip.bottom);
                surface.Fill(kGrey);
                DeviceContext clipped{&surface, clip};
                SetBkMode(&clipped, mode);
                SetBkColor(&clipped, kRed);
                SetTextColor(&clipped, kBlue);
                TextOut(&clipped, at.x, at.y, text, static_cast<int>(text.size()));
                int wrong = 0;
                for (int y = 0; y < surface.Height(); ++y) {
                    for (int x = 0; x < surface.Width(); ++x) {
                        const COLORREF expected = clip.Contains(x, y) ? whole.Pixel(x, y) : kGrey;
                        wrong += surface.Pixel(x, y) != expected;
                    }
                }
                EXPECT_EQ(wrong, 0);
            }
        }
    }
}

TEST_F(GdiPixels, CharactersOutsidePrintableAsciiDrawAsQuestionMarks) {
    TextOut(&dc, 0, 0, "?", 1);
    const Surface question = surface;
    for (const char* odd : {"\x01", "\t", "\xe9"}) {
        surface.Fill(kPaper);
        TextOut(&dc, 0, 0, odd, 1);
        EXPECT_EQ(surface.Pixels(), question.Pixels());
    }
}

TEST_F(GdiPixels, BitBltCopiesPixelsAndOnlyWithSourceCopy) {
    Surface pattern{3, 2};
    const COLORREF colors[] = {kRed, kBlue, kYellow, kGrey, kRed, kBlue};
    for (int i = 0; i < 6; ++i) {
        pattern.SetPixel(i % 3, i / 3, colors[i]);
    }
    HBITMAP bitmap = CreateBitmapFromSurface(pattern);
    HDC memory = CreateCompatibleDC(&dc);
    HGDIOBJ old = SelectObject(memory, bitmap);

    EXPECT_FALSE(BitBlt(&dc, 5, 5, 3, 2, memory, 0, 0, 0x00EE0086));
    EXPECT_TRUE(InkBounds(surface).IsEmpty());

    ASSERT_TRUE(BitBlt(&dc, 5, 5, 3, 2, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(InkBounds(surface), (Rect{5, 5, 8, 7}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(surface.Pixel(5 + i % 3, 5 + i / 3), colors[i]);
    }

    // Past the source or the destination's edge only the overlap is copied.
    surface.Fill(kPaper);
    BitBlt(&dc, 38, 20, 10, 10, memory, 1, 0, SRCCOPY);
    EXPECT_EQ(InkBounds(surface), (Rect{38, 20, 40, 22}));
    EXPECT_EQ(surface.Pixel(38, 20), kBlue);
    EXPECT_EQ(dc.Drawn(), (Rect{5, 5, 40, 22}));

    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

TEST_F(GdiPixels, MemoryContextDrawsIntoItsBitmap) {
    HBITMAP bitmap = CreateBitmapFromSurface(Surface{6, 4, kPaper});
    HDC memory = CreateCompatibleDC(&dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ oldPen = SelectObject(memory, pen);
    MoveTo(memory, 0, 1);
    LineTo(memory, 10, 1);
    EXPECT_EQ(InkBounds(bitmap->pixels), (Rect{0, 1, 6, 2}));
    EXPECT_TRUE(InkBounds(surface).IsEmpty());
    SelectObject(memory, oldPen);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(pen);
    DeleteObject(bitmap);
}

}  // namespace
}  // namespace platform
