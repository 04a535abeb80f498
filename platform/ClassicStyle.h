#pragma once
// The widget style of the program's menu bars and dialog buttons: the application's style
// with two changes. A separator on a menu bar right-aligns the menus after it (so a
// right-aligned Help stays in the one bar the keyboard walks through), and a default push
// button's frame covers the button's whole rectangle. Internal to the platform layer.
class QStyle;

namespace platform {

// One instance per run, made on first use over the application's style at that time.
QStyle* ClassicStyle();

}  // namespace platform
