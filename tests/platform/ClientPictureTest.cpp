// What the window shows is its backing surface, pixel for pixel: after a paint and after
// drawing through a device context outside painting.
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Gdi.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"

namespace {

using namespace platform;

constexpr int kCell = 8;

// Cells of colours whose red, green and blue all differ, so a swapped channel shows.
void PaintCells(HDC dc, int shift) {
    for (int y = 0; y < Window::kClientHeight; y += kCell) {
        for (int x = 0; x < Window::kClientWidth; x += kCell) {
            HBRUSH brush = CreateSolidBrush(RGB(x / 3 + shift, y / 2, 255 - x / 4 - shift));
            FillRect(dc, {x, y, x + kCell, y + kCell}, brush);
            DeleteObject(brush);
        }
    }
}

struct CellWindow : Window {
    using Window::Window;
    void Paint(HDC dc, bool, const Rect&) override { PaintCells(dc, 0); }
};

::testing::AssertionResult ShowsItsSurface(Window& window) {
    const QImage shown = window.Host()->Client()->grab().toImage();
    const Surface& surface = window.ClientSurface();
    if (shown.width() != surface.Width() || shown.height() != surface.Height())
        return ::testing::AssertionFailure()
               << "shown at " << shown.width() << "x" << shown.height();
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const COLORREF c = surface.Pixel(x, y);
            if (shown.pixel(x, y) != qRgb(GetRValue(c), GetGValue(c), GetBValue(c)))
                return ::testing::AssertionFailure() << "differs at " << x << ", " << y;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ClientPicture, TheWindowShowsItsSurfaceAfterAPaintAndAfterDrawingOutsideIt) {
    Application& app = Application::Instance();
    auto* window = new CellWindow(nullptr, "cells");
    app.SetMainWindow(window);
    app.MakeWindow(window);
    app.FlushPaints();
    EXPECT_TRUE(ShowsItsSurface(*window));

    HDC dc = window->GetDC();
    PaintCells(dc, 40);
    window->ReleaseDC(dc);
    EXPECT_EQ(window->ClientSurface().Pixel(0, 0), RGB(40, 0, 215));
    EXPECT_TRUE(ShowsItsSurface(*window));
    app.Reset();
}

}  // namespace
