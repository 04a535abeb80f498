#pragma once
// The handlers that change the shared selections: the tested number (menu, DOWN, UP), the
// time period (buttons and menu) and the draw cursor of the date-selection screens (buttons
// and the "Go Back"/"Go Forward" menus). Each ends with its repaint or internal command.
#include "platform/Window.h"

namespace shell {

void SelectNumber(platform::Window& self, const platform::Message& msg);
void NumberDown(platform::Window& self, const platform::Message& msg);
void NumberUp(platform::Window& self, const platform::Message& msg);
void SelectPeriodButton(platform::Window& self, const platform::Message& msg);
void SelectPeriodMenu(platform::Window& self, const platform::Message& msg);
void MoveCursorButton(platform::Window& self, const platform::Message& msg);
void MoveCursorMenu(platform::Window& self, const platform::Message& msg);

// The cursor rules on their own; `key` is a child id 1021..1026 or a command 301..304 or
// 401..404. State 7 has rules of its own for its buttons.
void MoveCursor(int key);

}  // namespace shell
