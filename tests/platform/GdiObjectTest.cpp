// Rules for pens, brushes, bitmaps and device contexts: selection, deletion and bookkeeping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Gdi.h"

namespace platform {
namespace {

class GdiObjects : public testing::Test {
  protected:
    void SetUp() override { baseline = LiveGdiObjectCount(); }
    void TearDown() override {
        SetGdiTrace({});
        EXPECT_EQ(LiveGdiObjectCount(), baseline) << "objects leaked";
    }

    Surface surface{8, 8};
    DeviceContext dc{&surface, {0, 0, 8, 8}};
    int baseline = 0;
};

TEST_F(GdiObjects, AFreshContextHoldsTheStockPenAndBrush) {
    EXPECT_EQ(dc.pen, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.brush, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.pen->width, 1);
    EXPECT_EQ(dc.pen->style, PS_SOLID);
    EXPECT_EQ(dc.pen->color, RGB(0, 0, 0));
    EXPECT_EQ(dc.brush->color, RGB(255, 255, 255));
    EXPECT_EQ(static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH))->color, RGB(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST_F(GdiObjects, SelectObjectReturnsThePreviousObjectOfItsKind) {
    HPEN first = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
    HPEN second = CreatePen(PS_DOT, 1, RGB(4, 5, 6));
    HBRUSH brush = CreateSolidBrush(RGB(7, 8, 9));

    EXPECT_EQ(SelectObject(&dc, first), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(&dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(&dc, second), first);
    EXPECT_EQ(dc.pen, second);
    EXPECT_EQ(dc.brush, brush);

    EXPECT_EQ(SelectObject(&dc, GetStockObject(BLACK_PEN)), second);
    EXPECT_EQ(SelectObject(&dc, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_TRUE(DeleteObject(first));
    EXPECT_TRUE(DeleteObject(second));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiObjects, DeleteObjectRefusesStockSelectedAndUnknownObjects) {
    for (int stock : {BLACK_PEN, WHITE_BRUSH, LTGRAY_BRUSH}) {
        EXPECT_FALSE(DeleteObject(GetStockObject(stock)));
    }
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(&dc, pen);
    EXPECT_FALSE(DeleteObject(pen)) << "still selected";
    SelectObject(&dc, old);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen)) << "already deleted";
    EXPECT_EQ(SelectObject(&dc, pen), nullptr) << "a deleted pen cannot be selected";
    EXPECT_EQ(dc.pen, GetStockObject(BLACK_PEN));
    EXPECT_FALSE(DeleteObject(nullptr));
}

TEST_F(GdiObjects, BitmapsGoOnlyIntoOneMemoryContext) {
    HBITMAP bitmap = CreateBitmapFromSurface(Surface{2, 2});
    EXPECT_EQ(SelectObject(&dc, bitmap), nullptr) << "a window context holds no bitmap";

    HDC memory = CreateCompatibleDC(&dc);
    HDC other = CreateCompatibleDC(&dc);
    HGDIOBJ defaultBitmap = SelectObject(memory, bitmap);
    ASSERT_NE(defaultBitmap, nullptr);
    EXPECT_EQ(SelectObject(other, bitmap), nullptr) << "already in another context";
    EXPECT_FALSE(DeleteObject(bitmap));

    BITMAP size;
    ASSERT_TRUE(GetObject(bitmap, &size));
    EXPECT_EQ(size.bmWidth, 2);
    EXPECT_EQ(size.bmHeight, 2);

    // Deleting the context lets go of its bitmap.
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_FALSE(DeleteDC(memory)) << "already deleted";
    EXPECT_TRUE(DeleteDC(other));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(GetObject(bitmap, &size));
}

TEST_F(GdiObjects, DeleteDCRefusesWindowContextsAndDeselectsPensAndBrushes) {
    EXPECT_FALSE(DeleteDC(&dc));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HDC memory = CreateCompatibleDC(nullptr);
    SelectObject(memory, pen);
    SelectObject(memory, brush);
    EXPECT_EQ(LiveGdiObjectCount(), baseline + 3);
    DeleteDC(memory);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiObjects, CallsWithoutALiveContextFailQuietly) {
    HDC memory = CreateCompatibleDC(nullptr);
    DeleteDC(memory);
    for (HDC gone : {static_cast<HDC>(nullptr), memory}) {
        EXPECT_FALSE(LineTo(gone, 3, 3));
        EXPECT_FALSE(Rectangle(gone, 0, 0, 4, 4));
        EXPECT_FALSE(TextOut(gone, 0, 0, "x", 1));
        EXPECT_FALSE(BitBlt(&dc, 0, 0, 2, 2, gone, 0, 0, SRCCOPY));
        EXPECT_FALSE(BitBlt(gone, 0, 0, 2, 2, &dc, 0, 0, SRCCOPY));
        EXPECT_EQ(SelectObject(gone, GetStockObject(BLACK_PEN)), nullptr);
        EXPECT_EQ(SetBkColor(gone, 0), CLR_INVALID);
        EXPECT_EQ(SetBkMode(gone, OPAQUE), 0);
    }
    EXPECT_EQ(CreateCompatibleDC(memory), nullptr);
}

TEST_F(GdiObjects, TheTraceNamesEachCallInOrder) {
    std::vector<std::string> calls;
    SetGdiTrace([&](std::string_view call) { calls.emplace_back(call); });
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    HGDIOBJ old = SelectObject(&dc, pen);
    MoveTo(&dc, 0, 0);
    LineTo(&dc, 4, 4);
    SelectObject(&dc, old);
    DeleteObject(pen);
    DeleteObject(pen);
    SetGdiTrace({});
    DeleteObject(nullptr);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"CreatePen", "SelectObject Pen", "MoveTo", "LineTo",
                                        "SelectObject Pen", "DeleteObject Pen", "DeleteObject"}));
}

}  // namespace
}  // namespace platform
