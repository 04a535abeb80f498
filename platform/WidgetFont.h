#pragma once
// The system font as Qt's widgets show text in it (menus, buttons, the dialogs' text boxes):
// part of the platform's Qt face, which only the program's wiring and the tests see.
#include <QFont>

namespace platform {

// The loaded system font (SystemFont.h) as Qt's widgets take it: the same face, size and
// rendering as the glyphs SystemFont draws, so that Qt loads one font engine for both.
QFont SystemWidgetFont();

}  // namespace platform
