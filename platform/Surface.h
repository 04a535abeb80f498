#pragma once
// A 32-bit RGB pixel buffer: what a window's client area, a bitmap or a test draws into.
// It only stores pixels; the drawing rules live in the GDI layer (Gdi.h).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace platform {

class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, COLORREF fill = RGB(0, 0, 0));

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    COLORREF Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int x, int y, COLORREF c) { pixels_[Index(x, y)] = c; }
    void Fill(COLORREF c);
    const std::vector<COLORREF>& Pixels() const { return pixels_; }
    // The first pixel of row y, for writing whole runs of a row at once.
    COLORREF* Row(int y) { return pixels_.data() + Index(0, y); }

    // Writes the surface as a PNG file; false with `error` set on failure.
    bool SavePng(const std::string& path, std::string& error) const;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

}  // namespace platform
