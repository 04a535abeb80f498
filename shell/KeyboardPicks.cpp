#include "shell/KeyboardPicks.h"

#include "history/Draw.h"
#include "platform/Application.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

using namespace platform;

constexpr int kGridRows = 7;
constexpr int kGoBack100 = command::FirstGoBack;
constexpr int kGoForward100 = command::FirstGoForward;

// A date-selection key and the button or menu item it stands for (0: none).
struct CursorKey {
    int key;
    int button;
    int command;
};
constexpr CursorKey kCursorKeys[] = {
    {VK_LEFT, child::OneDrawBack, 0},
    {VK_RIGHT, child::OneDrawAhead, 0},
    {VK_UP, child::EightDrawsBack, 0},
    {VK_DOWN, child::EightDrawsAhead, 0},
    {VK_HOME, child::FirstEnteredDraw, 0},
    {VK_END, child::LastEnteredDraw, 0},
    {VK_PRIOR, 0, kGoBack100},
    {VK_NEXT, 0, kGoForward100},
};

bool IsDateSelection(int state) {
    return state == screen::FrequencyChartSelectDate || state == screen::EnterDataSelectDate ||
           state == screen::ArchivesSelectDate;
}

}  // namespace

bool IsPickKey(int key) {
    return key == VK_RETURN || key == VK_SPACE;
}

// Home and End go to the first and the last number on every picture; 0 for other keys.
int EndOfNumbers(int key) {
    return key == VK_HOME ? history::kLowestNumber : key == VK_END ? history::kHighestNumber : 0;
}

int StepAlongLine(int number, int key) {
    switch (key) {
        case VK_LEFT:
        case VK_UP:
            return number > history::kLowestNumber ? number - 1 : number;
        case VK_RIGHT:
        case VK_DOWN:
            return number < history::kHighestNumber ? number + 1 : number;
        default:
            return EndOfNumbers(key);
    }
}

int StepOnGrid(int number, int key) {
    const int column = (number - 1) / kGridRows;
    const int row = (number - 1) % kGridRows;
    int to = number;
    switch (key) {
        case VK_UP:
            to = row > 0 ? number - 1 : number;
            break;
        case VK_DOWN:
            to = row < kGridRows - 1 ? number + 1 : number;
            break;
        case VK_LEFT:
            to = column > 0 ? number - kGridRows : number;
            break;
        case VK_RIGHT:
            to = number + kGridRows;
            break;
        default:
            return EndOfNumbers(key);
    }
    return to <= history::kHighestNumber ? to : number;
}

void DateSelectionKey(Window& self, const Message& msg) {
    if (!IsDateSelection(State().ScreenState))
        return;
    for (const CursorKey& k : kCursorKeys) {
        if (k.key != msg.id)
            continue;
        Application& app = Application::Instance();
        if (Window* button = k.button != 0 ? self.FindButton(k.button) : nullptr)
            app.NotifyParent(button);
        if (k.command != 0 && self.HasMenuItem(k.command) && self.IsMenuItemEnabled(k.command))
            app.SendCommand(&self, k.command);
        return;
    }
}

}  // namespace shell
