#include "app/Display.h"

#include <xcb/xcb.h>
#include <cstdlib>

namespace {

std::string Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

// Opens and closes a connection to the X server, as Qt's own X11 platform would.
bool CanOpenXDisplay() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool open = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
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
