#include "app/Display.h"

#include <dlfcn.h>
#include <cstdlib>

namespace {

std::string Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

// Opens and closes a connection to the X server through the XCB library that Qt's own X11
// platform loads; without the library Qt could not use X either.
bool CanOpenXDisplay() {
    void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (xcb == nullptr)
        return false;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool open = false;
    if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
        void* connection = connect(nullptr, nullptr);
        open = connection != nullptr && hasError(connection) == 0;
        if (connection != nullptr)
            disconnect(connection);
    }
    dlclose(xcb);
    return open;
}

}  // namespace

DisplayKind FindDisplay(std::string& name) {
    name = Environment("DISPLAY");
    const std::string platform = Environment("QT_QPA_PLATFORM");
    if (!platform.empty() && platform.rfind("xcb", 0) != 0)
        return DisplayKind::Chosen;
    if (platform.empty() && !Environment("WAYLAND_DISPLAY").empty())
        return DisplayKind::Reachable;
    if (name.empty())
        return DisplayKind::Missing;
    return CanOpenXDisplay() ? DisplayKind::Reachable : DisplayKind::Unreachable;
}
