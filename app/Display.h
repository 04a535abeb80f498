#pragma once
// Which desktop the program shows its window on, found before the Qt application object is
// made: Qt ends the process (abort, exit code 134) when the platform it is told to use cannot
// start, and prints warnings on the way to one that can. So every display is tried here first,
// quietly: a Wayland display answers when its socket takes a connection, an X display when its
// server accepts one. In a Wayland session the program runs on Wayland itself; a Wayland display
// that is missing or stale falls back to the X display when there is one that answers. An
// explicit QT_QPA_PLATFORM is honoured, its Wayland and X entries tried the same way; any other
// platform it names is Qt's to start.
#include <string>

struct DesktopDisplay {
    enum class Kind {
        Found,    // `platform` answers: the value QT_QPA_PLATFORM gets
        Chosen,   // QT_QPA_PLATFORM names another platform (offscreen, ...): Qt's choice
        Missing,  // nothing answers: `why` says what was tried, for the program's message
    };
    Kind kind = Kind::Missing;
    std::string platform;
    std::string why;  // "no display was found", "the display :1 cannot be opened", ...
};

// Looks for the display in the environment (QT_QPA_PLATFORM, WAYLAND_DISPLAY, WAYLAND_SOCKET,
// XDG_RUNTIME_DIR, DISPLAY).
DesktopDisplay FindDisplay();

// Whether a Wayland compositor listens at the display `name` (WAYLAND_DISPLAY's value: a
// socket name in `runtimeDir`, or an absolute path); `why` says what is wrong when not.
bool WaylandDisplayAnswers(const std::string& name, const std::string& runtimeDir,
                           std::string& why);
