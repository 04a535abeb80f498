#pragma once
// The application object: the open windows in stacking order, the routing of commands from
// the focus window upwards, synchronous SendMessage, modal dialogs from dialog resources,
// and the message loop. It knows no screen of the program; the shell builds on it.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Window.h"

namespace platform {

class DialogBox;

class Application {
  public:
    static Application& Instance();

    // The icon every window of the program shows (the desktop picks the size it draws),
    // message boxes shown before any window exists included.
    void SetProgramIcon(const std::vector<Surface>& sizes);

    // The main window: the program ends when it is destroyed.
    void SetMainWindow(Window* window) { main_ = window; }
    Window* MainWindow() const { return main_; }

    // Creates, shows and activates a window object (a screen, or the main window).
    void MakeWindow(Window* window);

    // The topmost open window, which is the active one.
    Window* ActiveWindow() const;
    // The window object that holds the keyboard focus (a button's own object when a button
    // has it), else the active window.
    Window* FocusWindow() const;
    std::vector<Window*> OpenWindows() const;  // bottom first

    // WM_COMMAND without a control, sent synchronously: routed from the focus window up
    // through its parents (see Route). Returns true when a handler ran.
    bool SendCommand(Window* receiver, int command);
    // A push button's notification to its parent window.
    bool NotifyParent(Window* button);
    // A key (VK_...) pressed on `window`'s client area, or on its push button `control`.
    bool SendKey(Window* window, int key, Window* control);
    // A mouse message to the window under the mouse.
    bool SendMouse(Window* window, int message, int x, int y);

    // Runs the named dialog resource modally over `parent`; returns when it closes.
    // -1 when there is no such resource.
    int DialogBox(Window* parent, std::string_view resourceName);
    // Runs a dialog made at run time (a question with the figures at hand) the same way;
    // `editTexts`, when given, gets what each of its edit boxes held at the end, by id.
    int DialogBox(Window* parent, const DialogResource& resource,
                  std::map<int, std::string>* editTexts = nullptr);
    // The open modal dialog, if any.
    class DialogBox* OpenDialog() const {
        return dialogs_.empty() ? nullptr : dialogs_.back();
    }

    // Paints every window that has a pending paint (the script runner settles on this).
    void FlushPaints();
    // Ends the message loop with `code` once the current handler returns.
    void PostQuit(int code);
    // Ends the run with `code` as closing the main window would: the open dialog is closed
    // first, then the main window with every screen.
    void EndRun(int code);
    int Run();
    // Forgets every window, class and quit request: a fresh start, for tests.
    void Reset();

    // Window-class set-up, once per class name per run.
    bool ClassRegistered(std::string_view name) const;
    void RegisterClass(std::string_view name, const WindowClass& wc);
    const WindowClass* FindClass(std::string_view name) const;

    // Window bookkeeping used by Window.
    void AddOpenWindow(Window* window);
    void RemoveOpenWindow(Window* window);
    void DeleteLater(Window* window);

  private:
    friend class DialogBox;
    Application() = default;

    Window* main_ = nullptr;
    std::vector<Window*> open_;  // top-level windows, bottom first
    std::vector<class DialogBox*> dialogs_;
    std::vector<std::pair<std::string, WindowClass>> classes_;
    bool quitting_ = false;
    int quitCode_ = 0;
};

}  // namespace platform
