#pragma once
// What a screen reader learns of a window's painted client area: a graphic named by the
// window's caption and described in words by the window (Window::AccessibleDescription), asked
// afresh each time, so it always tells what the picture now shows. The push buttons and menus
// are Qt's own widgets and keep Qt's accessible objects, named by their captions.
//
// Internal to the platform layer; the window host installs it once.
namespace platform {

void InstallClientAccessibility();

}  // namespace platform
