#include "platform/Surface.h"

#include <algorithm>

#include "platform/PixelFill.h"
#include "platform/SurfaceImage.h"

namespace platform {

bool SurfaceColors::operator==(const SurfaceColors& other) const {
    return std::equal(begin_, end_, other.begin_, other.end_);
}

Surface::Surface(int width, int height, COLORREF fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              ToSurfacePixel(fill)) {}

void Surface::Fill(COLORREF c) {
    FillPixels(pixels_.data(), pixels_.data() + pixels_.size(), ToSurfacePixel(c));
}

void Surface::Fill(const Rect& rect, COLORREF c) {
    const Rect area = rect.Intersect({0, 0, width_, height_});
    if (area.IsEmpty())
        return;
    const SurfacePixel pixel = ToSurfacePixel(c);
    if (area.left == 0 && area.right == width_) {
        FillPixels(Row(area.top), Row(area.top) + std::size_t(width_) * (area.bottom - area.top),
                   pixel);
        return;
    }
    for (int y = area.top; y < area.bottom; ++y)
        FillPixels(Row(y) + area.left, Row(y) + area.right, pixel);
}

base::Status Surface::SavePng(const std::string& path) const {
    if (width_ == 0 || height_ == 0) {
        return base::Fail("cannot write an empty picture to " + path);
    }
    return WritePng(ImageOf(*this), path);
}

}  // namespace platform
