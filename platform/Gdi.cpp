#include "platform/Gdi.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "platform/GdiRegistry.h"
#include "platform/LinePixels.h"
#include "platform/PixelWriter.h"
#include "platform/SystemFont.h"

// The pixel rules of our GDI, for the operations the screens use:
// 1. LineTo draws from the current position to (x, y) without the end point and moves the
//    current position to (x, y). A thin line's pixels are Bresenham's walk from the start. A
//    line to the current position draws nothing.
// 2. A pen of width w (0 counts as 1) paints, for every pixel of the thin line, a w x w square
//    at offsets -(w / 2) .. (w - 1) / 2 from it: w = 3 covers -1..+1, w = 2 covers -1..0.
// 3. A PS_DOT pen of width 1 paints every other pixel of the thin line, starting with the first;
//    in OPAQUE background mode the pixels between are painted in the background colour, in
//    TRANSPARENT mode they are left alone. The pattern restarts with every line. A PS_DOT pen
//    wider than 1, and any style other than PS_DOT, draws solid.
// 4. Rectangle(l, t, r, b) takes its corners in either order and excludes the right and bottom
//    edge. Its outline is the pixel border of l..r-1 x t..b-1; the pixels inside that border
//    are filled with the brush first, then the border is painted with the pen as a line is
//    (rules 2 and 3), walked clockwise from the top left corner. A rectangle with no width or no
//    height draws nothing; one pixel wide, it is a single column of border.
// 5. TextOut draws the first `count` characters (no more than the text holds; a negative count
//    draws nothing) in cells of their advance by 16 pixels, the first with its top left at
//    (x, y), each next to the one before. In OPAQUE mode a cell is filled with the background
//    colour before its glyph is drawn in the text colour; in TRANSPARENT mode only the glyph is
//    drawn. TextOut does not move the current position.
// 6. FillRect fills its rectangle (right and bottom edge excluded) with the brush's colour and
//    draws no outline.
// 7. BitBlt with SRCCOPY copies the source pixels to the destination rectangle, leaving out
//    what falls outside the source surface; any other raster operation draws nothing and fails.
//    Source and destination may be the same surface.
// 8. All drawing is clipped to the context's clip rectangle and to its surface. Drawn() grows
//    by the bounding rectangle of the pixels painted, and of the whole text cells drawn.
// 9. A memory context draws into the bitmap selected into it; a fresh one holds a 1 x 1 stock
//    bitmap. A call with an unknown or deleted context fails and draws nothing.

namespace platform {
namespace {

constexpr Rect kUnclipped{INT_MIN / 4, INT_MIN / 4, INT_MAX / 4, INT_MAX / 4};
constexpr COLORREF kLightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = RGB(0, 0, 0);

GdiRegistry& Registry() {
    return GdiRegistry::Instance();
}

// Stock objects are made once and never freed, so contexts can deselect them at any time.
template <typename T, typename... Args>
T* MakeStock(Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    object->stock = true;
    Registry().AddStock(object);
    return object;
}

HPEN StockBlackPen() {
    static HPEN pen = MakeStock<Pen>(PS_SOLID, 1, kBlack);
    return pen;
}
HBRUSH StockWhiteBrush() {
    static HBRUSH brush = MakeStock<Brush>(kWhite);
    return brush;
}
HBRUSH StockLightGreyBrush() {
    static HBRUSH brush = MakeStock<Brush>(kLightGrey);
    return brush;
}
HBITMAP StockDefaultBitmap() {
    static HBITMAP bitmap = MakeStock<Bitmap>(Surface(1, 1, kBlack));
    return bitmap;
}

bool IsLive(HDC dc) {
    return Registry().IsLive(dc);
}

template <typename T>
T* Swap(T*& slot, T* object) {
    T* old = slot;
    slot = object;
    --old->selections;
    ++object->selections;
    return old;
}

// Paints one pixel of a thin line with the pen, or the square a wider pen puts there.
class PenStroke {
  public:
    PenStroke(PixelWriter& writer, const DeviceContext& dc)
        : writer_(writer),
          width_(std::max(dc.pen->width, 1)),
          dotted_(dc.pen->style == PS_DOT && width_ == 1),
          color_(dc.pen->color),
          gapColor_(dc.bkColor),
          paintGaps_(dc.bkMode == OPAQUE) {}

    bool Solid() const { return !dotted_; }
    int Low() const { return -(width_ / 2); }
    int High() const { return (width_ - 1) / 2; }

    void Paint(int x, int y, int index) {
        if (!dotted_) {
            writer_.Fill({x + Low(), y + Low(), x + High() + 1, y + High() + 1}, color_);
        } else if (index % 2 == 0) {
            writer_.Pixel(x, y, color_);
        } else if (paintGaps_) {
            writer_.Pixel(x, y, gapColor_);
        }
    }

    // A solid horizontal or vertical run of pixels (x0, y0)..(x1, y1), both included.
    void PaintRun(int x0, int y0, int x1, int y1) {
        writer_.Fill({std::min(x0, x1) + Low(), std::min(y0, y1) + Low(),
                      std::max(x0, x1) + High() + 1, std::max(y0, y1) + High() + 1},
                     color_);
    }

  private:
    PixelWriter& writer_;
    int width_ = 1;
    bool dotted_ = false;
    COLORREF color_ = kBlack;
    COLORREF gapColor_ = kWhite;
    bool paintGaps_ = true;
};

void StrokeLine(PixelWriter& writer, const DeviceContext& dc, Point from, Point to) {
    PenStroke stroke(writer, dc);
    if (from == to) {
        return;
    }
    if (stroke.Solid() && (from.x == to.x || from.y == to.y)) {
        // The same squares as the walk, painted as one rectangle.
        const int lastX = to.x - (to.x > from.x) + (to.x < from.x);
        const int lastY = to.y - (to.y > from.y) + (to.y < from.y);
        stroke.PaintRun(from.x, from.y, lastX, lastY);
        return;
    }
    ForEachLinePixel(from.x, from.y, to.x, to.y,
                     [&](int x, int y, int i) { stroke.Paint(x, y, i); });
}

// The border pixels of the non-empty rectangle l..r-1 x t..b-1, clockwise from the top left
// corner, each once.
template <typename Visit>
void ForEachBorderPixel(const Rect& r, Visit&& visit) {
    const int right = r.right - 1;
    const int bottom = r.bottom - 1;
    int i = 0;
    for (int x = r.left; x <= right; ++x)
        visit(x, r.top, i++);
    for (int y = r.top + 1; y <= bottom; ++y)
        visit(right, y, i++);
    if (bottom > r.top) {
        for (int x = right - 1; x >= r.left; --x)
            visit(x, bottom, i++);
    }
    if (right > r.left) {
        for (int y = bottom - 1; y > r.top; --y)
            visit(r.left, y, i++);
    }
}

// Runs `draw` with a pixel writer on the context's surface and clip, then records what it
// painted in the context.
template <typename Draw>
bool Paint(HDC dc, Draw&& draw) {
    Surface* surface = dc->Target();
    if (surface == nullptr) {
        return true;
    }
    PixelWriter writer(*surface, dc->Clip());
    draw(writer, *surface);
    dc->NoteDrawn(writer.Painted());
    return true;
}

}  // namespace

DeviceContext::DeviceContext(Surface* target, Rect clip)
    : pen(StockBlackPen()), brush(StockWhiteBrush()), target_(target), clip_(clip) {
    ++pen->selections;
    ++brush->selections;
    Registry().AddContext(this);
}

DeviceContext::~DeviceContext() {
    --pen->selections;
    --brush->selections;
    if (bitmap != nullptr) {
        --bitmap->selections;
    }
    Registry().RemoveContext(this);
}

Surface* DeviceContext::Target() const {
    if (memory) {
        return bitmap != nullptr ? &bitmap->pixels : nullptr;
    }
    return target_;
}

void DeviceContext::NoteDrawn(const Rect& r) {
    drawn_ = drawn_.Unite(r);
}

HPEN CreatePen(int style, int width, COLORREF color) {
    Registry().Trace("CreatePen");
    return static_cast<HPEN>(Registry().Adopt(std::make_unique<Pen>(style, width, color)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    Registry().Trace("CreateSolidBrush");
    return static_cast<HBRUSH>(Registry().Adopt(std::make_unique<Brush>(color)));
}

HGDIOBJ GetStockObject(int id) {
    switch (id) {
        case WHITE_BRUSH:
            return StockWhiteBrush();
        case LTGRAY_BRUSH:
            return StockLightGreyBrush();
        case BLACK_PEN:
            return StockBlackPen();
        default:
            return nullptr;
    }
}

HBITMAP CreateBitmapFromSurface(Surface pixels) {
    Registry().Trace("CreateBitmap");
    return static_cast<HBITMAP>(Registry().Adopt(std::make_unique<Bitmap>(std::move(pixels))));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
    if (!Registry().IsLive(obj)) {
        Registry().Trace("SelectObject");
        return nullptr;
    }
    Registry().Trace("SelectObject", obj->kind);
    if (!IsLive(dc)) {
        return nullptr;
    }
    switch (obj->kind) {
        case GdiKind::Pen:
            return Swap(dc->pen, static_cast<HPEN>(obj));
        case GdiKind::Brush:
            return Swap(dc->brush, static_cast<HBRUSH>(obj));
        case GdiKind::Bitmap: {
            auto* bitmap = static_cast<HBITMAP>(obj);
            const bool takenElsewhere = !bitmap->stock && bitmap->selections > 0;
            if (!dc->memory || (takenElsewhere && bitmap != dc->bitmap)) {
                return nullptr;
            }
            return Swap(dc->bitmap, bitmap);
        }
    }
    return nullptr;
}

bool DeleteObject(HGDIOBJ obj) {
    if (!Registry().IsLive(obj)) {
        Registry().Trace("DeleteObject");
        return false;
    }
    Registry().Trace("DeleteObject", obj->kind);
    if (obj->stock || obj->selections > 0) {
        return false;
    }
    return Registry().Destroy(obj);
}

HDC CreateCompatibleDC(HDC dc) {
    Registry().Trace("CreateCompatibleDC");
    if (dc != nullptr && !IsLive(dc)) {
        return nullptr;
    }
    auto* memoryDc = new DeviceContext(nullptr, kUnclipped);
    memoryDc->memory = true;
    memoryDc->bitmap = StockDefaultBitmap();
    ++memoryDc->bitmap->selections;
    return memoryDc;
}

bool DeleteDC(HDC dc) {
    Registry().Trace("DeleteDC");
    if (!IsLive(dc) || !dc->memory) {
        return false;
    }
    delete dc;
    return true;
}

bool GetObject(HBITMAP bitmap, BITMAP* out) {
    Registry().Trace("GetObject");
    if (!Registry().IsLive(bitmap) || bitmap->kind != GdiKind::Bitmap || out == nullptr) {
        return false;
    }
    out->bmWidth = bitmap->pixels.Width();
    out->bmHeight = bitmap->pixels.Height();
    return true;
}

bool BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
            std::uint32_t rop) {
    Registry().Trace("BitBlt");
    if (!IsLive(dst) || !IsLive(src) || rop != SRCCOPY) {
        return false;
    }
    const Surface* source = src->Target();
    if (source == nullptr) {
        return false;
    }
    const Rect wanted{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    const Rect fromSource{x - srcX, y - srcY, x - srcX + source->Width(),
                          y - srcY + source->Height()};
    return Paint(dst, [&](PixelWriter& writer, Surface& target) {
        const Rect area = wanted.Intersect(fromSource).Intersect(writer.Clip());
        if (area.IsEmpty()) {
            return;
        }
        // Read everything first, so a copy within one surface sees the pixels as they were.
        std::vector<COLORREF> copied;
        copied.reserve(static_cast<std::size_t>(area.right - area.left) *
                       static_cast<std::size_t>(area.bottom - area.top));
        for (int py = area.top; py < area.bottom; ++py) {
            for (int px = area.left; px < area.right; ++px) {
                copied.push_back(source->Pixel(px - x + srcX, py - y + srcY));
            }
        }
        auto next = copied.begin();
        for (int py = area.top; py < area.bottom; ++py) {
            for (int px = area.left; px < area.right; ++px) {
                target.SetPixel(px, py, *next++);
            }
        }
        writer.Note(area);
    });
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    if (!IsLive(dc)) {
        return CLR_INVALID;
    }
    return std::exchange(dc->bkColor, color);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    if (!IsLive(dc)) {
        return CLR_INVALID;
    }
    return std::exchange(dc->textColor, color);
}

int SetBkMode(HDC dc, int mode) {
    if (!IsLive(dc) || (mode != OPAQUE && mode != TRANSPARENT)) {
        return 0;
    }
    return std::exchange(dc->bkMode, mode);
}

bool TextOut(HDC dc, int x, int y, std::string_view text, int count) {
    Registry().Trace("TextOut");
    if (!IsLive(dc) || count < 0) {
        return false;
    }
    const std::string_view shown = text.substr(0, std::min(text.size(), std::size_t(count)));
    return Paint(dc, [&](PixelWriter& writer, Surface& surface) {
        int cellX = x;
        for (char c : shown) {
            const int width = SystemFont::CharWidth(c);
            SystemFont::DrawChar(surface, cellX, y, c, dc->textColor, dc->bkColor,
                                 dc->bkMode == OPAQUE, writer.Clip());
            writer.Note({cellX, y, cellX + width, y + SystemFont::kCellHeight});
            cellX += width;
        }
    });
}

Point MoveTo(HDC dc, int x, int y) {
    Registry().Trace("MoveTo");
    if (!IsLive(dc)) {
        return {};
    }
    return std::exchange(dc->position, Point{x, y});
}

bool LineTo(HDC dc, int x, int y) {
    Registry().Trace("LineTo");
    if (!IsLive(dc)) {
        return false;
    }
    const Point from = std::exchange(dc->position, Point{x, y});
    return Paint(dc, [&](PixelWriter& writer, Surface&) { StrokeLine(writer, *dc, from, {x, y}); });
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
    Registry().Trace("Rectangle");
    if (!IsLive(dc)) {
        return false;
    }
    const Rect box{std::min(left, right), std::min(top, bottom), std::max(left, right),
                   std::max(top, bottom)};
    if (box.IsEmpty()) {
        return true;
    }
    return Paint(dc, [&](PixelWriter& writer, Surface&) {
        writer.Fill({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, dc->brush->color);
        PenStroke stroke(writer, *dc);
        ForEachBorderPixel(box, [&](int x, int y, int i) { stroke.Paint(x, y, i); });
    });
}

void FillRect(HDC dc, const Rect& rect, HBRUSH brush) {
    Registry().Trace("FillRect");
    if (!IsLive(dc) || !Registry().IsLive(brush) || brush->kind != GdiKind::Brush) {
        return;
    }
    Paint(dc, [&](PixelWriter& writer, Surface&) { writer.Fill(rect, brush->color); });
}

int LiveGdiObjectCount() {
    return Registry().LiveCount();
}

void SetGdiTrace(std::function<void(std::string_view)> trace) {
    Registry().SetTrace(std::move(trace));
}

}  // namespace platform
