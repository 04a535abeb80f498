#include "platform/Gdi.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/GdiRegistry.h"
#include "platform/LinePixels.h"
#include "platform/PixelWriter.h"
#include "platform/SystemFont.h"
#include "platform/WidePen.h"

// The pixel rules of our GDI, for the operations the screens use (they reproduce, pixel for
// pixel, the reference pictures in tests/platform/fixtures/gdi):
// 1. LineTo draws from the current position to (x, y) and moves the current position to
//    (x, y). A pen of width 0 or 1 is thin: it paints one pixel for every step along the longer
//    axis from the start, leaving out the end point; across it takes the pixel nearest the
//    ideal line, on a tie the one with the smaller coordinate, so a thin line has the same
//    pixels whichever way it is drawn. A thin line to the current position draws nothing.
// 2. A pen of width w >= 2 has round ends and draws both end points: at each end it paints a
//    round dot (the w x w square at offsets -(w / 2) .. (w - 1) / 2, its corners cut: 4, 5, 12
//    and 21 pixels for w = 2..5), and between them a band: the quadrilateral with its sides at
//    half the width on either side of the line, each corner on a whole pixel (on the left side
//    the nearest one, on the right side the first one beyond), filled as a polygon (the pixels
//    whose centres are inside, right and bottom edges left out). A level or upright line's
//    band is exactly the dot's rows or columns, c - w / 2 .. c + (w - 1) / 2, from end to end.
//    Lines of a polyline each get their own round ends, so joins are round too. A line of no
//    length is one dot.
// 3. A PS_DOT pen of width 0 or 1 paints three pixels of the thin line, then leaves three,
//    starting with the first pixel of each LineTo; in OPAQUE background mode the pixels left
//    are painted in the background colour, in TRANSPARENT mode they are left alone. A PS_DOT
//    pen wider than 1, and any style other than PS_DOT, draws solid.
// 4. Rectangle(l, t, r, b) takes its corners in either order and excludes the right and bottom
//    edge; a rectangle with no width or no height draws nothing. The pixels inside the border
//    of l..r-1 x t..b-1 are filled with the brush, then the border is painted with the pen. A
//    thin pen walks it as four thin lines from the top right corner: leftwards along the top,
//    down the left side, rightwards along the bottom, up the right side, a dotted pattern
//    running on from one to the next (so a 1 x 1 rectangle has no border). A wider pen paints
//    a ring of its width centred on the border (-(w / 2) .. (w - 1) / 2 about it) and, from
//    width 3, leaves out the ring's four outermost corner pixels.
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

GdiRegistry& Registry() {
    return GdiRegistry::Instance();
}

// Stock objects are made once and never freed, so contexts can deselect them at any time.
HPEN StockBlackPen() {
    static HPEN pen = Registry().NewStockPen(PS_SOLID, 1, color::Black);
    return pen;
}
HBRUSH StockWhiteBrush() {
    static HBRUSH brush = Registry().NewStockBrush(color::White);
    return brush;
}
HBRUSH StockLightGreyBrush() {
    static HBRUSH brush = Registry().NewStockBrush(color::LightGrey);
    return brush;
}
HBITMAP StockDefaultBitmap() {
    static HBITMAP bitmap = [] {
        auto* made = new Bitmap(Surface(1, 1, color::Black));
        made->stock = true;
        Registry().AddStock(made);
        return made;
    }();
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

// The pixels from `from` up to (not including) `to` along one axis, as the lowest and highest.
std::pair<int, int> StraightSpan(int from, int to) {
    const int last = to > from ? to - 1 : to + 1;
    return {std::min(from, last), std::max(from, last)};
}

// How the selected pen paints: its colour, its width (0 counts as 1) and whether it is a
// dotted one-pixel pen, with the background it leaves in the gaps.
class PenStroke {
  public:
    PenStroke(PixelWriter& writer, const DeviceContext& dc)
        : writer_(writer),
          width_(std::max(dc.pen->width, 1)),
          dotted_(dc.pen->style == PS_DOT && width_ == 1),
          color_(ToSurfacePixel(dc.pen->color)),
          gapColor_(ToSurfacePixel(dc.bkColor)),
          paintGaps_(dc.bkMode == OPAQUE) {}

    int Width() const { return width_; }
    bool Dotted() const { return dotted_; }

    // The i-th pixel of a thin line or outline: dotted pens paint three, then leave three.
    void Paint(int x, int y, int index) {
        if (!dotted_ || (index / kDotRun) % 2 == 0) {
            writer_.Plot(x, y, color_);
        } else if (paintGaps_) {
            writer_.Plot(x, y, gapColor_);
        }
    }
    void Run(int y, int left, int right) { writer_.PlotRun(y, left, right, color_); }
    void Column(int x, int top, int bottom) { writer_.PlotColumn(x, top, bottom, color_); }
    // The dotted level line along row y, or upright line along column x, from `start` up to
    // (not including) `end`, either way: each pixel takes its place in the pattern from its
    // distance to the start.
    void DottedRow(int y, int start, int end) {
        const auto [left, right] = StraightSpan(start, end);
        writer_.PlotEachInRow(y, left, right,
                              [&](int x, SurfacePixel& pixel) { return Dot(x - start, pixel); });
    }
    void DottedColumn(int x, int start, int end) {
        const auto [top, bottom] = StraightSpan(start, end);
        writer_.PlotEachInColumn(x, top, bottom,
                                 [&](int y, SurfacePixel& pixel) { return Dot(y - start, pixel); });
    }
    void Run(const PixelRun& run) { writer_.PlotRun(run.y, run.left, run.right, color_); }
    void Fill(const Rect& rect) { writer_.PlotFill(rect, color_); }
    template <typename ForEachRun>
    void Shape(const Rect& bounds, ForEachRun&& forEachRun) {
        writer_.PlotShape(bounds, color_, forEachRun);
    }

    static constexpr int kDotRun = 3;

  private:
    // The pixel `offset` steps (either way) from a dotted line's start: the pen's colour, the
    // background's, or none (false).
    bool Dot(int offset, SurfacePixel& pixel) const {
        if ((std::abs(offset) / kDotRun) % 2 == 0) {
            pixel = color_;
            return true;
        }
        pixel = gapColor_;
        return paintGaps_;
    }

    PixelWriter& writer_;
    int width_ = 1;
    bool dotted_ = false;
    SurfacePixel color_;
    SurfacePixel gapColor_;
    bool paintGaps_ = true;
};

void StrokeThinLine(PenStroke& stroke, Point from, Point to) {
    if (from == to) {
        return;
    }
    if (from.y == to.y) {
        if (stroke.Dotted()) {
            stroke.DottedRow(from.y, from.x, to.x);
        } else {
            const auto [left, right] = StraightSpan(from.x, to.x);
            stroke.Run(from.y, left, right);
        }
        return;
    }
    if (from.x == to.x) {
        if (stroke.Dotted()) {
            stroke.DottedColumn(from.x, from.y, to.y);
        } else {
            const auto [top, bottom] = StraightSpan(from.y, to.y);
            stroke.Column(from.x, top, bottom);
        }
        return;
    }
    ForEachLinePixel(from.x, from.y, to.x, to.y,
                     [&](int x, int y, int i) { stroke.Paint(x, y, i); });
}

// `startPainted`: the dot at `from` is there already, as the last line left it.
void StrokeWideLine(PenStroke& stroke, Point from, Point to, bool startPainted) {
    const PenDot& dot = PenDot::OfWidth(stroke.Width());
    const auto paint = [&](const PixelRun& run) { stroke.Run(run); };
    if (!startPainted) {
        dot.ForEachRun(from.x, from.y, paint);
    }
    if (from == to) {
        return;
    }
    if (from.x == to.x || from.y == to.y) {
        dot.ForEachRun(to.x, to.y, paint);
        const std::array<Point, 4> band = BandCorners(from, to, stroke.Width());
        stroke.Fill({std::min(band[0].x, band[2].x), std::min(band[0].y, band[2].y),
                     std::max(band[0].x, band[2].x), std::max(band[0].y, band[2].y)});
        return;
    }
    if (const SlopingLineShape* shape =
            SlopingLineShape::Of(to.x - from.x, to.y - from.y, stroke.Width())) {
        stroke.Shape(shape->Bounds(from), [&](const auto& plot) {
            shape->ForEachRun(from, [&](const PixelRun& run) { plot(run.y, run.left, run.right); });
        });
        return;
    }
    ForEachSlopingLineRun(from, to, stroke.Width(), paint);
}

// A line of the context's pen. A wide pen's line that starts where the context's last one
// ended, with nothing drawn on the surface since, leaves out its first dot: those pixels hold
// it already, and the context's drawn area takes them in.
void StrokeLine(PixelWriter& writer, DeviceContext& dc, Surface& surface, Point from, Point to) {
    PenStroke stroke(writer, dc);
    if (stroke.Width() == 1) {
        StrokeThinLine(stroke, from, to);
        dc.lastPenEnd = {};
        return;
    }
    const DeviceContext::PenEnd& end = dc.lastPenEnd;
    const bool startPainted = end.surface == &surface && end.writes == surface.Writes() &&
                              end.width == stroke.Width() && end.color == dc.pen->color &&
                              end.at == from;
    StrokeWideLine(stroke, from, to, startPainted);
    dc.lastPenEnd = {&surface, surface.Writes(), stroke.Width(), dc.pen->color, to};
}

// The outline of a thin pen round the rectangle l..r-1 x t..b-1: four lines without their
// end points, from the top right corner leftwards, down the left side, rightwards along the
// bottom and up the right side, counted on from one to the next (as a dotted pen's pattern
// runs). A one-pixel-wide rectangle walks its pixels twice; a one-pixel one has none.
template <typename Visit>
void ForEachOutlinePixel(const Rect& r, Visit&& visit) {
    const int right = r.right - 1;
    const int bottom = r.bottom - 1;
    int i = 0;
    for (int x = right; x > r.left; --x)
        visit(x, r.top, i++);
    for (int y = r.top; y < bottom; ++y)
        visit(r.left, y, i++);
    for (int x = r.left; x < right; ++x)
        visit(x, bottom, i++);
    for (int y = bottom; y > r.top; --y)
        visit(right, y, i++);
}

// A solid outline over a fill: the pixels inside the border in `fill`, and over them the
// pen's width centred on the border pixels as a ring, pens of width 3 and more leaving out its
// four outermost corner pixels. The ring is painted as rectangles: its whole rows above and
// below the hole in it, and the two sides beside the hole.
void StrokeRing(PenStroke& stroke, PixelWriter& writer, const Rect& box, COLORREF fill) {
    const int w = stroke.Width();
    const int low = -(w / 2);
    const int high = (w - 1) / 2;
    const Rect outer{box.left + low, box.top + low, box.right + high, box.bottom + high};
    const Rect inner{box.left + high + 1, box.top + high + 1, box.right - 1 + low,
                     box.bottom - 1 + low};
    const Rect inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    const int corner = w >= 3 ? 1 : 0;
    if (!inside.IsEmpty()) {
        writer.Fill(inside, fill);
    }
    // Rows top..bottom-1 of the ring in full; its first and last rows without the corners.
    const auto wholeRows = [&](int top, int bottom) {
        if (top < bottom && top == outer.top && corner > 0) {
            stroke.Fill({outer.left + corner, top, outer.right - corner, top + 1});
            ++top;
        }
        if (top < bottom && bottom == outer.bottom && corner > 0) {
            stroke.Fill({outer.left + corner, bottom - 1, outer.right - corner, bottom});
            --bottom;
        }
        stroke.Fill({outer.left, top, outer.right, bottom});
    };
    if (inner.IsEmpty()) {
        wholeRows(outer.top, outer.bottom);
        return;
    }
    wholeRows(outer.top, inner.top);
    stroke.Fill({outer.left, inner.top, inner.left, inner.bottom});
    stroke.Fill({inner.right, inner.top, outer.right, inner.bottom});
    wholeRows(inner.bottom, outer.bottom);
}

// A rectangle every pixel of which a solid outline over its fill (StrokeRing) paints: the
// ring's outer rectangle less its first and last rows where their corners are left out, for a
// box whose ring has a hole and whose fill covers it; else nothing.
Rect RingCovers(const Rect& box, int w) {
    const int low = -(w / 2);
    const int high = (w - 1) / 2;
    const Rect inner{box.left + high + 1, box.top + high + 1, box.right - 1 + low,
                     box.bottom - 1 + low};
    const Rect inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    if (inner.IsEmpty() || inside.IsEmpty()) {
        return {};
    }
    const int corner = w >= 3 ? 1 : 0;
    return {box.left + low, box.top + low + corner, box.right + high, box.bottom + high - corner};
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

HPEN CreatePen(int style, int width, COLORREF color) {
    Registry().Trace("CreatePen");
    return Registry().NewPen(style, width, color);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    Registry().Trace("CreateSolidBrush");
    return Registry().NewBrush(color);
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
    return Registry().NewBitmap(std::move(pixels));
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
            dc->lastPenEnd = {};  // another surface
            return Swap(dc->bitmap, bitmap);
        }
    }
    return nullptr;
}

bool DeleteObject(HGDIOBJ obj) {
    bool live = false;
    const bool deleted = Registry().DestroyUnused(obj, [&](GdiKind kind) {
        live = true;
        Registry().Trace("DeleteObject", kind);
    });
    if (!live) {
        Registry().Trace("DeleteObject");
    }
    return deleted;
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
        // A copy within one surface sees the pixels as they were: its rows go in the order
        // that reads each source row before it is written over, each row moved as memmove
        // does.
        const int width = area.right - area.left;
        const int rows = area.bottom - area.top;
        const int sourceTop = area.top - y + srcY;
        const int sourceLeft = area.left - x + srcX;
        const bool upwards = source == &target && sourceTop < area.top;
        if (source != &target) {
            // The copy paints over all of `area`: a fill put off there need not be made.
            target.SettleFillOutside(area);
        }
        for (int i = 0; i < rows; ++i) {
            const int row = upwards ? rows - 1 - i : i;
            const SurfacePixel* from = source->Row(sourceTop + row) + sourceLeft;
            std::memmove(target.Row(area.top + row) + area.left, from,
                         std::size_t(width) * sizeof(SurfacePixel));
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
        const int width = SystemFont::DrawText(surface, x, y, shown, dc->textColor, dc->bkColor,
                                               dc->bkMode == OPAQUE, writer.Clip());
        writer.Note({x, y, x + width, y + SystemFont::kCellHeight});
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
    return Paint(dc, [&](PixelWriter& writer, Surface& surface) {
        StrokeLine(writer, *dc, surface, from, {x, y});
    });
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
    return Paint(dc, [&](PixelWriter& writer, Surface& surface) {
        PenStroke stroke(writer, *dc);
        const COLORREF fill = dc->brush->color;
        if (!stroke.Dotted()) {
            surface.SettleFillOutside(RingCovers(box, stroke.Width()).Intersect(writer.Clip()));
        }
        if (stroke.Dotted()) {
            writer.Fill({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, fill);
            ForEachOutlinePixel(box, [&](int x, int y, int i) { stroke.Paint(x, y, i); });
        } else if (stroke.Width() > 1 || box.right - box.left > 1 || box.bottom - box.top > 1) {
            // For a thin pen, the same pixels as the outline's four lines.
            StrokeRing(stroke, writer, box, fill);
        }
    });
}

void FillRect(HDC dc, const Rect& rect, HBRUSH brush) {
    Registry().Trace("FillRect");
    if (!IsLive(dc) || !Registry().IsLive(brush) || brush->kind != GdiKind::Brush) {
        return;
    }
    Paint(dc, [&](PixelWriter& writer, Surface& surface) {
        surface.SettleFillOutside(rect.Intersect(writer.Clip()));
        writer.Fill(rect, brush->color);
    });
}

int LiveGdiObjectCount() {
    return Registry().LiveCount();
}

void SetGdiTrace(std::function<void(std::string_view)> trace) {
    Registry().SetTrace(std::move(trace));
}

}  // namespace platform
