#include "platform/Surface.h"

#include <algorithm>

#include "platform/SurfaceImage.h"

namespace platform {

Surface::Surface(int width, int height, COLORREF fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Surface::Fill(COLORREF c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

bool Surface::SavePng(const std::string& path, std::string& error) const {
    if (width_ == 0 || height_ == 0) {
        error = "cannot write an empty picture to " + path;
        return false;
    }
    return WritePng(ToQImage(*this), path, error);
}

}  // namespace platform
