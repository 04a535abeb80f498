#pragma once
// Whether the program has a desktop to show its windows on, found before the Qt application
// object is made (Qt ends the process when its platform cannot start). An X display that is
// named but cannot be opened counts as no display.
#include <string>

enum class DisplayKind {
    Chosen,       // QT_QPA_PLATFORM names a platform (offscreen, wayland, ...): Qt's choice
    Reachable,    // a Wayland display, or an X display that accepted a connection
    Missing,      // neither DISPLAY nor WAYLAND_DISPLAY is set
    Unreachable,  // DISPLAY is set but the X server cannot be reached
};

// Looks for the display; `name` gets the X display's name when there is one.
DisplayKind FindDisplay(std::string& name);
