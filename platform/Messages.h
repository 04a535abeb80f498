#pragma once
// Window messages and the message record the window layer dispatches by number.
#include <cstdint>

namespace platform {

class Window;

constexpr int WM_DESTROY = 0x0002;
constexpr int WM_COMMAND = 0x0111;
constexpr int WM_LBUTTONDOWN = 0x0201;
constexpr int WM_LBUTTONUP = 0x0202;

// Commands above this number get the platform's default processing.
constexpr int kLastProgramCommand = 24575;

struct Message {
    int message = 0;            // WM_...
    int id = 0;                 // WM_COMMAND: command number or child id
    Window* control = nullptr;  // WM_COMMAND from a push button: the button's window
    int x = 0;                  // WM_LBUTTONDOWN/UP: client coordinates
    int y = 0;
};

// Window styles, as creation attributes carry them.
constexpr std::uint32_t WS_POPUP = 0x80000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_CAPTION = 0x00C00000;
constexpr std::uint32_t WS_SYSMENU = 0x00080000;
constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;

// Menu item states for EnableMenuItem.
constexpr int MF_ENABLED = 0x0000;
constexpr int MF_GRAYED = 0x0001;

}  // namespace platform
