/*
 * Keeps a pixel buffer together with at most one fill not yet made, and keeps the two consistent.
 * Operations that need real pixels settle that fill first; those that overwrite all of it drop it
 * instead. FillNow does the writing for partial and settled fills, and expects a rectangle already
 * cut to the surface.
 */
#include "platform/Surface.h"

#include <algorithm>
#include <utility>

#include "platform/PixelFill.h"
#include "platform/SurfaceImage.h"

namespace platform {

// Compares lengths and colours but not shapes: a 2 by 3 and a 3 by 2 surface of one colour are
// equal.
bool SurfaceColors::operator==(const SurfaceColors& other) const {
    return std::equal(begin_, end_, other.begin_, other.end_);
}

// Negative sizes become 0. The later members use the clamped width_ and height_, so those two must
// stay declared first.
Surface::Surface(int width, int height, COLORREF fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      deferred_{0, 0, width_, height_},
      deferredPixel_(ToSurfacePixel(fill)) {}

Surface::Surface(const Surface& other)
    : width_(other.width_), height_(other.height_), writes_(other.writes_) {
    // Must come before the pixels are copied, since those under a put-off fill may never have been
    // written.
    other.Settle();
    pixels_ = other.pixels_;
}

Surface::Surface(Surface&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      deferred_(std::exchange(other.deferred_, Rect{})),
      deferredPixel_(other.deferredPixel_),
      writes_(other.writes_) {}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = std::move(other.pixels_);
        deferred_ = std::exchange(other.deferred_, Rect{});
        deferredPixel_ = other.deferredPixel_;
        writes_ = other.writes_;
    }
    return *this;
}

Surface& Surface::operator=(const Surface& other) {
    if (this != &other) {
        other.Settle();
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
        deferred_ = {};
        writes_ = other.writes_;
    }
    return *this;
}

void Surface::Fill(COLORREF c) {
    // Dropped, not made: every pixel is overwritten below.
    deferred_ = {};
    ++writes_.value;
    FillPixels(pixels_.data(), pixels_.data() + pixels_.size(), ToSurfacePixel(c));
}

void Surface::Fill(const Rect& rect, COLORREF c) {
    Settle();
    ++writes_.value;
    FillNow(rect.Intersect({0, 0, width_, height_}), ToSurfacePixel(c));
}

// With {0, 0, 10, 10} put off, a new {0, 0, 20, 20} replaces it unmade, while {5, 0, 20, 20}
// leaves part of it visible, so the old one is made first.
void Surface::DeferFill(const Rect& rect, COLORREF c) {
    const Rect area = rect.Intersect({0, 0, width_, height_});
    // A fill put off before is made first, unless this one paints over all of it.
    if (area.Intersect(deferred_) != deferred_)
        Settle();
    ++writes_.value;
    deferred_ = area;
    deferredPixel_ = ToSurfacePixel(c);
}

void Surface::SettleOutside(const Rect& covered) const {
    const Rect area = std::exchange(deferred_, Rect{});
    if (area.IsEmpty())
        return;
    const Rect inside = covered.Intersect(area);
    if (inside.IsEmpty()) {
        FillNow(area, deferredPixel_);
        return;
    }
    // Four bands surround the hole. For an area {0, 0, 100, 80} and a hole {20, 10, 60, 50}: rows
    // 0 to 10 in full, columns 0 to 20 and 60 to 100 beside it, then rows 50 to 80. FillNow
    // ignores empty bands.
    FillNow({area.left, area.top, area.right, inside.top}, deferredPixel_);
    FillNow({area.left, inside.top, inside.left, inside.bottom}, deferredPixel_);
    FillNow({inside.right, inside.top, area.right, inside.bottom}, deferredPixel_);
    FillNow({area.left, inside.bottom, area.right, area.bottom}, deferredPixel_);
}

// Fills `area`, already inside the surface.
void Surface::FillNow(const Rect& area, SurfacePixel pixel) const {
    if (area.IsEmpty())
        return;
    SurfacePixel* const first = pixels_.data();
    const auto row = [&](int y) { return first + Index(0, y); };
    // Full-width rows lie end to end in the buffer, so they are filled as one run.
    if (area.left == 0 && area.right == width_) {
        FillPixels(row(area.top), row(area.bottom), pixel);
        return;
    }
    for (int y = area.top; y < area.bottom; ++y)
        FillPixels(row(y) + area.left, row(y) + area.right, pixel);
}

base::Status Surface::SavePng(const std::string& path) const {
    if (width_ == 0 || height_ == 0) {
        return base::Fail("cannot write an empty picture to " + path);
    }
    return WritePng(ImageOf(*this), path);
}

}  // namespace platform
