#pragma once
// A 32-bit RGB pixel buffer: what a window's client area, a bitmap or a test draws into.
// It holds its pixels as the window system shows them (Qt's 32-bit RGB, 0xFFRRGGBB, one
// 32-bit word per pixel, rows one after the other), so a window's image is the surface's own
// buffer and presenting it converts nothing (SurfaceImage.h); colours go in and come out as
// COLORREF (0x00BBGGRR). It only stores pixels; the drawing rules live in the GDI layer
// (Gdi.h).
//
// A fill may be put off (DeferFill, as a window's background is before its paint): it is
// made the moment any pixel is read or written, except where a drawing operation that is
// about to paint a rectangle over it takes it in first (SettleFillOutside), so that the
// pixels it would paint over are not written twice. No caller can tell a put-off fill from
// one made at once.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/Result.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

namespace platform {

// A pixel as the surface holds it.
using SurfacePixel = std::uint32_t;

constexpr SurfacePixel ToSurfacePixel(COLORREF c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr COLORREF ToColorRef(SurfacePixel p) {
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

// The pixels of a surface read as colour references, row after row (for comparing and
// searching whole pictures).
class SurfaceColors {
  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = COLORREF;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = COLORREF;

        const_iterator() = default;
        explicit const_iterator(const SurfacePixel* at) : at_(at) {}
        COLORREF operator*() const { return ToColorRef(*at_); }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(at_++); }
        bool operator==(const const_iterator&) const = default;

      private:
        const SurfacePixel* at_ = nullptr;
    };
    using iterator = const_iterator;
    using value_type = COLORREF;

    SurfaceColors(const SurfacePixel* begin, const SurfacePixel* end) : begin_(begin), end_(end) {}
    const_iterator begin() const { return const_iterator(begin_); }
    const_iterator end() const { return const_iterator(end_); }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    bool operator==(const SurfaceColors& other) const;

  private:
    const SurfacePixel* begin_;
    const SurfacePixel* end_;
};

class Surface {
  public:
    Surface() = default;
    // A surface of `fill`, the fill put off (a window's surface is painted over before any
    // of it is read).
    Surface(int width, int height, COLORREF fill = color::Black);
    // A copy has the pixels as they are, the fill put off made first.
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    // A move leaves the other surface with no fill put off.
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    COLORREF Pixel(int x, int y) const {
        Settle();
        return ToColorRef(pixels_[Index(x, y)]);
    }
    void SetPixel(int x, int y, COLORREF c) {
        Settle();
        ++writes_.value;
        pixels_[Index(x, y)] = ToSurfacePixel(c);
    }
    void Fill(COLORREF c);
    // Fills `rect`, cut to the surface (right and bottom edges excluded).
    void Fill(const Rect& rect, COLORREF c);
    // The same fill, put off until a pixel is read or written.
    void DeferFill(const Rect& rect, COLORREF c);
    // Makes the fill put off, leaving out the pixels of `covered`, which the caller paints
    // at once, every one of them, before anything else reads or writes a pixel.
    void SettleFillOutside(const Rect& covered) { SettleOutside(covered); }
    SurfaceColors Pixels() const {
        Settle();
        return {pixels_.data(), pixels_.data() + pixels_.size()};
    }
    // The first pixel of row y, for reading or writing whole runs of a row at once.
    SurfacePixel* Row(int y) {
        Settle();
        ++writes_.value;
        return pixels_.data() + Index(0, y);
    }
    // How many times pixels were given out for writing (each Row, SetPixel, Fill and
    // DeferFill counts): while it stays the same, no pixel has changed.
    std::uint64_t Writes() const { return writes_.value; }
    const SurfacePixel* Row(int y) const {
        Settle();
        return pixels_.data() + Index(0, y);
    }

    // Writes the surface as a PNG file (WritePng), or says why it could not.
    base::Status SavePng(const std::string& path) const;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    void Settle() const {
        if (!deferred_.IsEmpty()) [[unlikely]] {
            SettleOutside({});
        }
    }
    void SettleOutside(const Rect& covered) const;
    void FillNow(const Rect& area, SurfacePixel pixel) const;

    int width_ = 0;
    int height_ = 0;
    // Mutable for the fill put off, which a reading makes first; it changes no pixel's value
    // as a caller sees it.
    // Pixels are made unwritten: the surface fills them itself, at once or put off, before
    // any is read.
    template <typename T>
    struct UnwrittenAllocator : std::allocator<T> {
        template <typename U>
        struct rebind {
            using other = UnwrittenAllocator<U>;
        };
        UnwrittenAllocator() = default;
        template <typename U>
        UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}
        template <typename U>
        void construct(U* at) noexcept {
            ::new (static_cast<void*>(at)) U;
        }
        template <typename U, typename... Args>
        void construct(U* at, Args&&... args) {
            ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
        }
    };
    mutable std::vector<SurfacePixel, UnwrittenAllocator<SurfacePixel>> pixels_;
    mutable Rect deferred_{};  // the fill put off, inside the surface; empty when none
    mutable SurfacePixel deferredPixel_ = 0;
    // A count that an assignment moves on past both sides' rather than copies, so that a
    // surface given new pixels counts them as written.
    struct WriteCount {
        std::uint64_t value = 0;
        WriteCount() = default;
        WriteCount(const WriteCount& other) = default;
        WriteCount& operator=(const WriteCount& other) {
            value = (value > other.value ? value : other.value) + 1;
            return *this;
        }
    };
    WriteCount writes_;
};

}  // namespace platform
