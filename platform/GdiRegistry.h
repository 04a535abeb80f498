#pragma once
// The book of live GDI objects and device contexts, so that calls with a handle that was never
// made or is already deleted are refused instead of touching freed memory, plus the testing
// trace. It owns the pens, brushes and bitmaps it lists; it does not own device contexts and
// knows nothing of drawing.
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/Gdi.h"

namespace platform {

class GdiRegistry {
  public:
    static GdiRegistry& Instance();

    // Takes ownership of a new object and returns its handle.
    GdiObject* Adopt(std::unique_ptr<GdiObject> object);
    // Lists a stock object, which lives for the whole run and is owned by its maker.
    void AddStock(GdiObject* object);
    bool IsLive(const GdiObject* object) const;
    // Destroys a live object; false when it is unknown.
    bool Destroy(GdiObject* object);

    void AddContext(DeviceContext* dc);
    void RemoveContext(DeviceContext* dc);
    bool IsLive(const DeviceContext* dc) const;

    // Pens, brushes and bitmaps not yet deleted, plus memory contexts not yet deleted.
    int LiveCount() const;

    void SetTrace(std::function<void(std::string_view)> trace) { trace_ = std::move(trace); }
    void Trace(std::string_view call) const;
    void Trace(std::string_view call, GdiKind kind) const;

  private:
    std::unordered_map<const GdiObject*, std::unique_ptr<GdiObject>> objects_;
    std::unordered_set<const GdiObject*> stock_;
    std::unordered_set<const DeviceContext*> contexts_;
    std::function<void(std::string_view)> trace_;
};

}  // namespace platform
