#include "shell/DrawingHelpers.h"

#include "shell/Colors.h"

namespace shell {

void DrawPenLine(HDC dc, int x1, int y1, int x2, int y2, int style, int width, COLORREF color) {
    platform::HPEN pen = platform::CreatePen(style, width, color);
    platform::HGDIOBJ oldPen = platform::SelectObject(dc, pen);
    platform::MoveTo(dc, x1, y1);
    platform::LineTo(dc, x2, y2);
    platform::SelectObject(dc, oldPen);
    platform::DeleteObject(pen);
}

void DrawFilledBox(HDC dc, int x1, int y1, int x2, int y2, int width, COLORREF color) {
    platform::HPEN pen = platform::CreatePen(platform::PS_SOLID, width, color);
    platform::HGDIOBJ oldPen = platform::SelectObject(dc, pen);
    platform::HBRUSH brush = platform::CreateSolidBrush(color::LightGrey);  // the box's fill
    platform::HGDIOBJ oldBrush = platform::SelectObject(dc, brush);
    platform::Rectangle(dc, x1, y1, x2, y2);
    platform::SelectObject(dc, oldBrush);
    platform::DeleteObject(brush);
    platform::SelectObject(dc, oldPen);
    platform::DeleteObject(pen);
}

void DrawFrame(HDC dc, int x1, int y1, int x2, int y2, int width, COLORREF color) {
    platform::HPEN pen = platform::CreatePen(platform::PS_SOLID, width, color);
    platform::HGDIOBJ oldPen = platform::SelectObject(dc, pen);
    platform::MoveTo(dc, x1, y1);
    platform::LineTo(dc, x2, y1);
    platform::LineTo(dc, x2, y2);
    platform::LineTo(dc, x1, y2);
    platform::LineTo(dc, x1, y1);
    platform::SelectObject(dc, oldPen);
    platform::DeleteObject(pen);
}

void DrawBitmap(HDC dc, int x, int y, HBITMAP bitmap) {
    HDC memoryDc = platform::CreateCompatibleDC(dc);
    platform::HGDIOBJ oldBitmap = platform::SelectObject(memoryDc, bitmap);
    if (oldBitmap != nullptr) {  // the bitmap is in the memory context
        platform::BITMAP size;
        platform::GetObject(bitmap, &size);
        platform::BitBlt(dc, x, y, size.bmWidth, size.bmHeight, memoryDc, 0, 0, platform::SRCCOPY);
        platform::SelectObject(memoryDc, oldBitmap);
    }
    platform::DeleteDC(memoryDc);
}

}  // namespace shell
