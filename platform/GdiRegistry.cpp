#include "platform/GdiRegistry.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

std::string_view KindName(GdiKind kind) {
    switch (kind) {
        case GdiKind::Pen:
            return "Pen";
        case GdiKind::Brush:
            return "Brush";
        case GdiKind::Bitmap:
            return "Bitmap";
    }
    return "Object";
}

template <typename T>
bool Contains(const std::vector<T>& list, T item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

HPEN GdiRegistry::NewPen(int style, int width, COLORREF color) {
    ++livePensAndBrushes_;
    return pens_.Make(style, width, color);
}

HBRUSH GdiRegistry::NewBrush(COLORREF color) {
    ++livePensAndBrushes_;
    return brushes_.Make(color);
}

HPEN GdiRegistry::NewStockPen(int style, int width, COLORREF color) {
    HPEN pen = pens_.Make(style, width, color);
    pen->stock = true;
    return pen;
}

HBRUSH GdiRegistry::NewStockBrush(COLORREF color) {
    HBRUSH brush = brushes_.Make(color);
    brush->stock = true;
    return brush;
}

HBITMAP GdiRegistry::NewBitmap(Surface pixels) {
    auto bitmap = std::make_unique<Bitmap>(std::move(pixels));
    HBITMAP handle = bitmap.get();
    bitmaps_.emplace(handle, std::move(bitmap));
    return handle;
}

void GdiRegistry::AddStock(GdiObject* object) {
    stock_.push_back(object);
}

bool GdiRegistry::IsLiveBitmapOrStock(const GdiObject* object) const {
    return Contains(stock_, object) || bitmaps_.contains(object);
}

void GdiRegistry::AddContext(DeviceContext* dc) {
    contexts_.push_back(dc);
}

void GdiRegistry::RemoveContext(DeviceContext* dc) {
    const auto found = std::find(contexts_.begin(), contexts_.end(), dc);
    if (found != contexts_.end()) {
        contexts_.erase(found);
    }
}

int GdiRegistry::LiveCount() const {
    int count = livePensAndBrushes_ + static_cast<int>(bitmaps_.size());
    for (const DeviceContext* dc : contexts_) {
        count += dc->memory ? 1 : 0;
    }
    return count;
}

void GdiRegistry::TraceKind(std::string_view call, GdiKind kind) const {
    trace_(std::string(call) + " " + std::string(KindName(kind)));
}

}  // namespace platform
