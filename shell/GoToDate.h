#pragma once
// "Go to Date..." (and Ctrl+G) on the date-selection screens: a dialog asks for a date or a
// draw number and the draw it names becomes the chosen one at once; what names no draw to
// choose is said in the dialog, which stays open with what was typed. The dialog's look and
// its handler; the choosing is DrawChoice's.
#include <string>

#include "platform/Resources.h"
#include "platform/Window.h"

namespace shell {

constexpr int kGoToDateBox = 100;  // the edit box's id
constexpr int kGoToDateOk = 1;
constexpr int kGoToDateCancel = 2;

// The dialog, holding `typed` in its box, with `problem` under it (or, when there is none,
// the forms it takes).
platform::DialogResource GoToDateDialog(const std::string& typed, const std::string& problem);

// The command's handler, on the window that received it.
void GoToDate(platform::Window& self, const platform::Message& msg);

}  // namespace shell
