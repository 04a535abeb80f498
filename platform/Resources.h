#pragma once
// Resource data as the program's resource files would hold it: menus and dialog templates by
// name, and the bitmaps and icons by name. The resources/ layer fills the registry; the
// window layer builds menus and dialogs from it. Names match without regard to case.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Surface.h"

namespace platform {

// One item of a menu: a command item (id > 0), a popup with its own items, or a separator
// line between the items of a popup.
struct MenuItemResource {
    std::string text;
    int id = 0;                           // command number; 0 for a popup
    std::vector<MenuItemResource> items;  // popup contents
    bool rightAligned = false;            // a top-level popup standing at the right end
    bool grayed = false;                  // initially greyed
    bool hidden = false;                  // initially not shown (Window::ShowMenuItem)
    bool separator = false;               // a line, no item
    bool checkable = false;               // a check item: Window::CheckMenuItem sets its mark
    std::string keys = {};                // the key the item shows beside it ("Ctrl+P")
};

struct MenuResource {
    std::string name;
    std::vector<MenuItemResource> popups;  // the menu bar, left to right
};

enum class ControlKind {
    StaticText,    // left-aligned, word-wrapped in its rectangle
    CenteredText,  // the same, each line centred
    BlackFrame,
    Icon,  // `text` names the image resource
    PushButton,
    // A bordered box of text that cannot be changed: word-wrapped, with a scroll bar when the
    // text runs longer than the box; it can be selected and copied, and a screen reader reads
    // it. A line feed in `text` starts a new line.
    ReadOnlyText,
    // A bordered one-line box to type into: `text` is what it holds when the dialog opens, and
    // the dialog's caller gets what it holds when it ends (Application::DialogBox).
    EditText,
};

struct DialogControl {
    ControlKind kind = ControlKind::StaticText;
    std::string text;  // the text, or the icon's resource name
    int id = -1;       // a push button's or an edit box's id (1 for OK); -1 for the others
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    // A ReadOnlyText in a fixed-pitch font, for a text laid out in columns (a report's tables).
    bool fixedPitch = false;
};

struct DialogResource {
    std::string name;
    std::string caption;
    // Dialog units: the client area's place from the owner's client area, and its size.
    int x = 0, y = 0, width = 0, height = 0;
    bool centred = false;  // stands centred over the owner's client area, not at x, y
    std::string fontName;  // empty: the system font
    int fontPointSize = 0;
    std::vector<DialogControl> controls;  // in creation order
    int defaultButton = 1;                // the push button Return presses when it opens
};

// The registry of the program's resources.
class ResourceRegistry {
  public:
    static void AddMenu(MenuResource menu);
    static void AddDialog(DialogResource dialog);
    static void AddImage(std::string name, std::function<Surface()> make);

    static const MenuResource* FindMenu(std::string_view name);
    static const DialogResource* FindDialog(std::string_view name);
    static std::optional<Surface> LoadImage(std::string_view name);
};

}  // namespace platform
