#pragma once
// A window object: creation attributes, child push buttons by id, a per-class handler table,
// a backing surface that paints draw into, device contexts inside and outside painting, and
// the window's menu. The Qt widgets behind it are hidden in WindowHost; this header stays
// free of Qt so the layers above can include it. Routing between windows is Application's job.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Gdi.h"
#include "platform/HandlerTable.h"
#include "platform/Messages.h"
#include "platform/Surface.h"

namespace platform {

class WindowHost;

struct CreationAttributes {
    std::uint32_t style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
    int x = 0;
    int y = 0;
    int width = 640;  // outer size: caption and menu bar included
    int height = 480;
    std::string menuName;  // menu resource, empty for none
    // The push button that has the keyboard when the window opens (so Return presses it);
    // -1: the first one Qt's focus order gives.
    int focusButton = -1;
};

// What a window class sets up once per run: its icon and its background brush.
struct WindowClass {
    std::string iconName;
    HBRUSH background = nullptr;  // null: white
};

struct MenuItemState {
    int id = 0;
    std::string text;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
};

class Window {
  public:
    // The client area of a 640 x 480 window: a 1-pixel border each side, the caption and
    // the menu bar taken off. The screens draw up to x 637 and y 439.
    static constexpr int kClientWidth = 638;
    static constexpr int kClientHeight = 440;

    // A window object; it joins its parent's children and is destroyed with it.
    Window(Window* parent, std::string caption);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The caption; the frame shows the caption of the window shown in it.
    std::string Title;
    // Changes the caption, and the frame's when this window is the one shown.
    void SetCaption(std::string caption);
    CreationAttributes Attr;

    Window* Parent() const { return parent_; }

    // Child push buttons, in creation order. A button is a window object of its own whose
    // notifications go to this window; it has no handler tables.
    Window* AddButton(int id, std::string caption, int x, int y, int width, int height);
    Window* FindButton(int id) const;
    std::vector<const Window*> Buttons() const;
    bool IsButton() const { return buttonId_ >= 0; }
    int ButtonId() const { return buttonId_; }
    Rect ButtonRect() const { return buttonRect_; }

    // The class: windows of one class name share one set-up, made on the first creation.
    virtual std::string_view ClassName() const { return "Window"; }
    virtual void GetWindowClass(WindowClass& wc);
    virtual const HandlerTable* Handlers() const { return nullptr; }
    // Draws the client area; `dc` is clipped to the invalid rectangle.
    virtual void Paint(HDC dc, bool erase, const Rect& invalid);

    // A file dropped on the window from the desktop: windows that take one say so, and get
    // its path once the drop has ended (so the handler may open a modal dialog).
    virtual bool AcceptsFileDrops() const { return false; }
    virtual void FileDropped(const std::string& path) { (void)path; }

    // What the window says about client point (x, y) where the mouse rests (a tooltip);
    // empty for nothing. It draws nothing.
    virtual std::string ToolTipAt(int x, int y) const {
        (void)x, (void)y;
        return {};
    }

    // Where the keyboard is on the client picture, for a window whose picture takes picks by
    // keyboard as well as by mouse (a number's column, a cell); empty for any other window.
    // The frame draws the mark over the picture on the screen while the client area holds
    // the keyboard, which only the Tab key gives it; the surface never holds the mark.
    virtual Rect KeyboardMark() const { return {}; }
    // Redraws the mark where it now is (the surface is left alone).
    void InvalidateKeyboardMark();

    // What the client picture shows, in words, for a screen reader (its name is the caption).
    virtual std::string AccessibleDescription() const { return {}; }

    // The lines a printed page of the window carries under its picture: its caption, and
    // what else the window says of what it shows.
    virtual std::vector<std::string> PageCaption() const { return {Title}; }

    // Searches this window's tables for the key and runs the handler; false when none.
    bool Dispatch(KeyKind kind, const Message& msg);

    // Makes the window on screen (widgets, buttons, menu) and shows it.
    void Create();
    bool IsClosed() const { return closed_; }
    // Destroys the window and its children (each receives WM_DESTROY, children first). The
    // object is freed once the current handler has returned.
    void CloseWindow();

    void InvalidateRect(const Rect* rect, bool erase);
    HDC GetDC();
    void ReleaseDC(HDC dc);
    // Runs a pending paint now: erase (when asked) and Paint, clipped to the invalid area.
    void ProcessPendingPaint();
    const Surface& ClientSurface() const { return surface_; }

    // Menu items by command number; an unknown number is ignored (false). A hidden item is
    // none a person can choose: HasMenuItem and MenuItems leave it out.
    bool EnableMenuItem(int id, int flags);
    bool IsMenuItemEnabled(int id) const;
    // Sets or clears the mark of check item `id`; false when the menu has no such item.
    bool CheckMenuItem(int id, bool checked);
    bool IsMenuItemChecked(int id) const;
    bool HasMenuItem(int id) const;
    std::vector<MenuItemState> MenuItems() const;
    // An item's text (shown as written: '&' marks no key) and whether it is shown, changed
    // while the window runs (a list of recent files).
    bool SetMenuItemText(int id, const std::string& text);
    bool ShowMenuItem(int id, bool shown);

    WindowHost* Host() const { return host_.get(); }

    // Default processing of a message no table handled (WM_DESTROY ends the program for the
    // main window).
    virtual void DefaultProcessing(const Message& msg);

  private:
    friend class Application;
    void DestroyTree();
    void PresentRect(const Rect& r);

    Window* parent_;
    std::vector<Window*> children_;
    int buttonId_ = -1;
    Rect buttonRect_;
    bool closed_ = false;
    Surface surface_;
    Rect invalid_;
    bool eraseInvalid_ = false;
    COLORREF background_ = color::White;
    std::unique_ptr<WindowHost> host_;
};

}  // namespace platform
