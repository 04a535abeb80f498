#include "platform/GdiRegistry.h"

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

}  // namespace

GdiRegistry& GdiRegistry::Instance() {
    // Never destroyed, so device contexts that outlive main() can still sign out.
    static auto* registry = new GdiRegistry;
    return *registry;
}

GdiObject* GdiRegistry::Adopt(std::unique_ptr<GdiObject> object) {
    GdiObject* handle = object.get();
    objects_.emplace(handle, std::move(object));
    return handle;
}

void GdiRegistry::AddStock(GdiObject* object) {
    stock_.insert(object);
}

// Looks the handle up before touching it, so a stale handle is never read.
bool GdiRegistry::IsLive(const GdiObject* object) const {
    return object != nullptr && (objects_.contains(object) || stock_.contains(object));
}

bool GdiRegistry::Destroy(GdiObject* object) {
    return objects_.erase(object) == 1;
}

void GdiRegistry::AddContext(DeviceContext* dc) {
    contexts_.insert(dc);
}

void GdiRegistry::RemoveContext(DeviceContext* dc) {
    contexts_.erase(dc);
}

bool GdiRegistry::IsLive(const DeviceContext* dc) const {
    return dc != nullptr && contexts_.contains(dc);
}

int GdiRegistry::LiveCount() const {
    int count = static_cast<int>(objects_.size());
    for (const DeviceContext* dc : contexts_) {
        count += dc->memory ? 1 : 0;
    }
    return count;
}

void GdiRegistry::Trace(std::string_view call) const {
    if (trace_) {
        trace_(call);
    }
}

void GdiRegistry::Trace(std::string_view call, GdiKind kind) const {
    if (trace_) {
        trace_(std::string(call) + " " + std::string(KindName(kind)));
    }
}

}  // namespace platform
