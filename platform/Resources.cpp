#include "platform/Resources.h"

#include <cctype>
#include <deque>
#include <utility>

// The registry keeps each kind of resource in a deque, so that the pointers handed out by the
// Find functions stay valid while more resources are added. Adding a resource under a name
// that is already known replaces the old one in place.
namespace platform {

namespace {

struct ImageEntry {
    std::string name;
    std::function<Surface()> make;
};

struct Store {
    std::deque<MenuResource> menus;
    std::deque<DialogResource> dialogs;
    std::deque<ImageEntry> images;
};

Store& TheStore() {
    static Store store;
    return store;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (std::tolower(ca) != std::tolower(cb))
            return false;
    }
    return true;
}

template <typename T>
T* FindByName(std::deque<T>& entries, std::string_view name) {
    for (T& entry : entries) {
        if (SameName(entry.name, name))
            return &entry;
    }
    return nullptr;
}

template <typename T>
void AddOrReplace(std::deque<T>& entries, T entry) {
    if (T* existing = FindByName(entries, entry.name)) {
        *existing = std::move(entry);
    } else {
        entries.push_back(std::move(entry));
    }
}

}  // namespace

void ResourceRegistry::AddMenu(MenuResource menu) {
    AddOrReplace(TheStore().menus, std::move(menu));
}

void ResourceRegistry::AddDialog(DialogResource dialog) {
    AddOrReplace(TheStore().dialogs, std::move(dialog));
}

void ResourceRegistry::AddImage(std::string name, std::function<Surface()> make) {
    AddOrReplace(TheStore().images, ImageEntry{std::move(name), std::move(make)});
}

const MenuResource* ResourceRegistry::FindMenu(std::string_view name) {
    return FindByName(TheStore().menus, name);
}

const DialogResource* ResourceRegistry::FindDialog(std::string_view name) {
    return FindByName(TheStore().dialogs, name);
}

std::optional<Surface> ResourceRegistry::LoadImage(std::string_view name) {
    const ImageEntry* entry = FindByName(TheStore().images, name);
    if (entry == nullptr || !entry->make)
        return std::nullopt;
    return entry->make();
}

}  // namespace platform
