#pragma once
// The book of live GDI objects and device contexts, so that calls with a handle that was never
// made or is already deleted are refused instead of touching freed memory, plus the testing
// trace. It owns the pens, brushes and bitmaps it lists; it does not own device contexts and
// knows nothing of drawing.
//
// Pens and brushes are made and deleted by the thousand in a paint (each drawing helper makes
// its own), so they live in pools that are never given back: making one takes a free slot,
// deleting one frees it, and asking whether a handle is live is an address check. A freed slot
// is taken again only after every other free slot, so a stale handle stays refused for long.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Gdi.h"

namespace platform {

// Fixed slots for objects of one type, in chunks that stay put while the program runs.
template <typename T>
class ObjectPool {
  public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() {
        for (std::size_t slot = 0; slot < live_.size(); ++slot) {
            if (live_[slot] != 0) {
                At(slot)->~T();
            }
        }
    }

    template <typename... Args>
    T* Make(Args&&... args) {
        if (freeCount_ == 0) {
            Grow();
        }
        const std::size_t slot = free_[freeHead_];
        freeHead_ = freeHead_ + 1 == free_.size() ? 0 : freeHead_ + 1;
        --freeCount_;
        live_[slot] = 1;
        return new (At(slot)) T(std::forward<Args>(args)...);
    }

    bool IsLive(const void* object) const {
        std::size_t slot = 0;
        return SlotOf(object, slot) && live_[slot] != 0;
    }

    // Destroys a live object of this pool; false for anything else.
    bool Destroy(const void* object) {
        std::size_t slot = 0;
        if (!SlotOf(object, slot) || live_[slot] == 0) {
            return false;
        }
        At(slot)->T::~T();  // a slot holds a T itself: no virtual call
        live_[slot] = 0;
        const std::size_t tail = freeHead_ + freeCount_;
        free_[tail < free_.size() ? tail : tail - free_.size()] = slot;
        ++freeCount_;
        return true;
    }

  private:
    static constexpr std::size_t kChunk = 256;
    struct Chunk {
        alignas(T) std::byte bytes[sizeof(T) * kChunk];
    };

    T* At(std::size_t slot) {
        return std::launder(
            reinterpret_cast<T*>(chunks_[slot / kChunk]->bytes + sizeof(T) * (slot % kChunk)));
    }

    bool SlotOf(const void* object, std::size_t& slot) const {
        const auto address = reinterpret_cast<std::uintptr_t>(object);
        for (std::size_t c = 0; c < starts_.size(); ++c) {
            const std::uintptr_t offset = address - starts_[c];  // wraps below the chunk
            if (offset < sizeof(Chunk::bytes) && offset % sizeof(T) == 0) {
                slot = c * kChunk + offset / sizeof(T);
                return true;
            }
        }
        return false;
    }

    // Adds a chunk; its slots join the free ring after those already free.
    void Grow() {
        const std::size_t first = chunks_.size() * kChunk;
        chunks_.push_back(std::make_unique<Chunk>());
        starts_.push_back(reinterpret_cast<std::uintptr_t>(chunks_.back()->bytes));
        live_.resize(first + kChunk, 0);
        std::vector<std::size_t> ring(first + kChunk);
        for (std::size_t i = 0; i < freeCount_; ++i) {
            ring[i] = free_[(freeHead_ + i) % free_.size()];
        }
        for (std::size_t i = 0; i < kChunk; ++i) {
            ring[freeCount_ + i] = first + i;
        }
        free_ = std::move(ring);
        freeHead_ = 0;
        freeCount_ += kChunk;
    }

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<std::uintptr_t> starts_;  // each chunk's first byte, for the address check
    std::vector<unsigned char> live_;
    std::vector<std::size_t> free_;  // a ring of free slots, oldest first
    std::size_t freeHead_ = 0;
    std::size_t freeCount_ = 0;
};

class GdiRegistry {
  public:
    static GdiRegistry& Instance() {
        // Never destroyed, so device contexts that outlive main() can still sign out.
        static auto* registry = new GdiRegistry;
        return *registry;
    }

    HPEN NewPen(int style, int width, COLORREF color);
    HBRUSH NewBrush(COLORREF color);
    HBITMAP NewBitmap(Surface pixels);
    // Stock pens and brushes live in the pools with the others (so they are found as fast)
    // but are never counted or destroyed; a stock bitmap is listed and owned by its maker.
    HPEN NewStockPen(int style, int width, COLORREF color);
    HBRUSH NewStockBrush(COLORREF color);
    void AddStock(GdiObject* object);
    // Looks the handle up before touching it, so a stale handle is never read.
    bool IsLive(const GdiObject* object) const {
        return object != nullptr &&
               (pens_.IsLive(object) || brushes_.IsLive(object) || IsLiveBitmapOrStock(object));
    }
    // Destroys a live object that is neither stock nor selected into a context, looking it up
    // once; false, with nothing changed, for any other handle. `trace` is told its kind first
    // when it is live.
    template <typename Trace>
    bool DestroyUnused(GdiObject* object, Trace&& trace) {
        if (pens_.IsLive(object)) {
            return DestroyIfUnused(pens_, object, trace);
        }
        if (brushes_.IsLive(object)) {
            return DestroyIfUnused(brushes_, object, trace);
        }
        if (object == nullptr || !IsLiveBitmapOrStock(object)) {
            return false;
        }
        trace(object->kind);
        return !object->stock && object->selections == 0 && bitmaps_.erase(object) == 1;
    }

    void AddContext(DeviceContext* dc);
    void RemoveContext(DeviceContext* dc);
    bool IsLive(const DeviceContext* dc) const {
        // The newest context is the one most drawing goes to.
        for (auto it = contexts_.rbegin(); it != contexts_.rend(); ++it) {
            if (*it == dc) {
                return dc != nullptr;
            }
        }
        return false;
    }

    // Pens, brushes and bitmaps not yet deleted, plus memory contexts not yet deleted.
    int LiveCount() const;

    void SetTrace(std::function<void(std::string_view)> trace) { trace_ = std::move(trace); }
    void Trace(std::string_view call) const {
        if (trace_) {
            trace_(call);
        }
    }
    void Trace(std::string_view call, GdiKind kind) const {
        if (trace_) {
            TraceKind(call, kind);
        }
    }

  private:
    template <typename Pool, typename Trace>
    bool DestroyIfUnused(Pool& pool, GdiObject* object, Trace& trace) {
        trace(object->kind);
        if (object->stock || object->selections > 0 || !pool.Destroy(object)) {
            return false;
        }
        --livePensAndBrushes_;
        return true;
    }
    bool IsLiveBitmapOrStock(const GdiObject* object) const;
    void TraceKind(std::string_view call, GdiKind kind) const;

    ObjectPool<Pen> pens_;
    ObjectPool<Brush> brushes_;
    std::unordered_map<const GdiObject*, std::unique_ptr<Bitmap>> bitmaps_;
    int livePensAndBrushes_ = 0;
    std::vector<const GdiObject*> stock_;         // a handful
    std::vector<const DeviceContext*> contexts_;  // the few alive at a time
    std::function<void(std::string_view)> trace_;
};

}  // namespace platform
