#include "platform/Surface.h"

#include <QImage>
#include <QString>
#include <algorithm>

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
    QImage image(width_, height_, QImage::Format_RGB32);
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            const COLORREF c = Pixel(x, y);
            line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    if (!image.save(QString::fromStdString(path), "PNG")) {
        error = "cannot write the picture " + path;
        return false;
    }
    return true;
}

}  // namespace platform
