#pragma once

class QWidget;

namespace platform {

// Tells the X window manager what kind of window an owned window (a screen over its parent,
// or a dialog) is, where the toolkit's own choice would give it buttons it must not have.
// Openbox draws its iconify and maximise buttons on every dialog-type window,
// whatever the window's Motif hints ask, and leaves them off toolbar-type windows only; so
// under openbox an owned window is declared a toolbar first and a dialog second. Every other
// window manager honours the hints and keeps the toolkit's dialog type.
//
// Not for the main window, and it does nothing off X11. Call it before the window is first
// shown: it creates the native window, and the type is read when the window is mapped.
void DeclareOwnedWindowType(QWidget& topLevel);

}  // namespace platform
