#include "app/Display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/SystemErrorText.h"

namespace {

std::string Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

// Opens and closes a connection to the X server, as Qt's own X11 platform would.
bool XDisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool open = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return open;
}

// Qt's Wayland platform is a plugin of its own (Debian's qt6-wayland).
bool QtHasWayland() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland*.so"}, QDir::Files).isEmpty();
}

// The names of a QT_QPA_PLATFORM list ("wayland;xcb"), each with its options
// ("xcb:display=..."), in order.
std::vector<std::string> Entries(const std::string& list) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start)
            entries.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

std::string NameOf(const std::string& entry) {
    return entry.substr(0, entry.find(':'));
}

bool IsWayland(const std::string& name) {
    return name.rfind("wayland", 0) == 0;
}

// The Wayland display the environment names, as libwayland reads it: WAYLAND_SOCKET (a
// connection handed over) first, else WAYLAND_DISPLAY, else "wayland-0".
bool WaylandAnswers(std::string& why) {
    if (!Environment("WAYLAND_SOCKET").empty())
        return true;
    std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    return WaylandDisplayAnswers(name, Environment("XDG_RUNTIME_DIR"), why);
}

bool XAnswers(std::string& why) {
    const std::string name = Environment("DISPLAY");
    if (name.empty()) {
        why = "no X display is set";
        return false;
    }
    if (!XDisplayAnswers()) {
        why = "the display " + name + " cannot be opened";
        return false;
    }
    return true;
}

DesktopDisplay Found(std::string platform) {
    return {DesktopDisplay::Kind::Found, std::move(platform), {}};
}

DesktopDisplay Missing(std::string why) {
    return {DesktopDisplay::Kind::Missing, {}, std::move(why)};
}

// QT_QPA_PLATFORM as given: its Wayland and X entries tried in their order.
DesktopDisplay FromChosenPlatforms(const std::string& list) {
    std::vector<std::string> problems;
    for (const std::string& entry : Entries(list)) {
        const std::string name = NameOf(entry);
        std::string why;
        if (IsWayland(name)) {
            if (WaylandAnswers(why))
                return Found(entry);
        } else if (name == "xcb") {
            if (XAnswers(why))
                return Found(entry);
        } else {
            return {DesktopDisplay::Kind::Chosen, entry, {}};
        }
        problems.push_back(why);
    }
    std::string why;
    for (const std::string& problem : problems)
        why += (why.empty() ? "" : ", and ") + problem;
    return Missing(why.empty() ? "no display was found" : why);
}

}  // namespace

bool WaylandDisplayAnswers(const std::string& name, const std::string& runtimeDir,
                           std::string& why) {
    const std::string quoted = "the Wayland display " + name;
    if (name.front() != '/' && runtimeDir.empty()) {
        why = quoted + " cannot be found (XDG_RUNTIME_DIR is not set)";
        return false;
    }
    const std::string path = name.front() == '/' ? name : runtimeDir + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        why = quoted + " cannot be reached (its path is too long)";
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        why = quoted + " cannot be reached: " + base::SystemErrorText(errno);
        return false;
    }
    const bool answers =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int error = errno;
    ::close(fd);
    if (!answers) {
        why = quoted + " does not answer (" +
              (error == ENOENT || error == ECONNREFUSED ? "no compositor listens at " + path
                                                        : base::SystemErrorText(error)) +
              ")";
    }
    return answers;
}

DesktopDisplay FindDisplay() {
    if (const std::string chosen = Environment("QT_QPA_PLATFORM"); !chosen.empty())
        return FromChosenPlatforms(chosen);
    // A Wayland session: Wayland itself, unless it does not answer (a display left over from
    // a session that ended) and an X display does.
    std::string waylandWhy;
    const bool session =
        !Environment("WAYLAND_DISPLAY").empty() || !Environment("WAYLAND_SOCKET").empty();
    if (session && QtHasWayland() && WaylandAnswers(waylandWhy))
        return Found("wayland");
    std::string xWhy;
    if (XAnswers(xWhy))
        return Found("xcb");
    if (!session)
        return Missing(Environment("DISPLAY").empty() ? "no display was found" : xWhy);
    if (waylandWhy.empty())
        waylandWhy = "Qt has no Wayland platform here (qt6-wayland)";
    return Missing(Environment("DISPLAY").empty() ? waylandWhy : waylandWhy + ", and " + xWhy);
}
