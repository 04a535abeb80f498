#pragma once
// Opening and closing screens: the main window's screen buttons, a first-level screen's
// "Exit", the date-selection screens' button 1020 and a second-level screen's "Exit", and
// "Exit Program". Each keeps ScreenState and the greyed menu items in step.
#include "platform/Window.h"

namespace shell {

void OpenFirstLevelScreen(platform::Window& self, const platform::Message& msg);
// "Check a Ticket..." on the main window: opens the ticket screen as a button opens a screen.
void OpenTicketScreen(platform::Window& self, const platform::Message& msg);
void ExitFirstLevelScreen(platform::Window& self, const platform::Message& msg);
void OpenSecondLevelScreen(platform::Window& self, const platform::Message& msg);
void ExitSecondLevelScreen(platform::Window& self, const platform::Message& msg);
void ExitProgram(platform::Window& self, const platform::Message& msg);

}  // namespace shell
