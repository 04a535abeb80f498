#pragma once
// The table of screens: for each ScreenState its caption, menu resource and parent state,
// and the factory that constructs it. The layers above register the factories of their
// screens at start-up; the shell registers its own.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Window.h"

namespace shell {

class AnalyzerWindow;

struct ScreenEntry {
    int state;
    std::string_view caption;
    std::string_view menu;
    int parentState;  // -1 for the main window itself
};

extern const std::array<ScreenEntry, 15> ScreenTable;

const ScreenEntry& ScreenFor(int state);

using ScreenFactory = std::function<AnalyzerWindow*(platform::Window* parent, std::string caption)>;
void RegisterScreen(int state, ScreenFactory factory);
// Registers the screen class `Screen`, constructed from its parent and caption.
template <typename Screen>
void RegisterScreenClass(int state) {
    RegisterScreen(state, [](platform::Window* parent, std::string caption) -> AnalyzerWindow* {
        return new Screen(parent, std::move(caption));
    });
}
// What the screen of `state` shows, in words, for a screen reader: computed from the shared
// state when asked. The layers register them beside their screens.
using ScreenDescription = std::function<std::string()>;
void RegisterDescription(int state, ScreenDescription describe);
// Empty when none is registered.
std::string DescribeScreen(int state);

// Constructs the screen of `state` with the table's caption; null when none is registered.
AnalyzerWindow* ConstructScreen(int state, platform::Window* parent);

}  // namespace shell
