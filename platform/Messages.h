#pragma once
// Window messages and the message record the window layer dispatches by number.
#include <cstdint>

namespace platform {

class Window;

constexpr int WM_DESTROY = 0x0002;
constexpr int WM_KEYDOWN = 0x0100;  // id: the virtual key (VK_...)
constexpr int WM_COMMAND = 0x0111;
constexpr int WM_LBUTTONDOWN = 0x0201;
constexpr int WM_LBUTTONUP = 0x0202;

// The virtual keys the window layer passes on with WM_KEYDOWN.
constexpr int VK_RETURN = 0x0D;  // Return and Enter
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;  // Page Up
constexpr int VK_NEXT = 0x22;   // Page Down
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;

// Commands above this number get the platform's default processing.
constexpr int kLastProgramCommand = 24575;

struct Message {
    int message = 0;            // WM_...
    int id = 0;                 // WM_COMMAND: command number or child id
    Window* control = nullptr;  // WM_COMMAND, WM_KEYDOWN from a push button: the button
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
