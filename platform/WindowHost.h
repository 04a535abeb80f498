#pragma once
// The Qt widgets behind a window object: a page of the program's one frame, with the menu
// bar above a 638 x 440 client area that shows the backing surface, and the push buttons
// over it; Return and Enter press a button. The frame binds the keys that act on the shown
// page. Internal to the platform layer.
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/Frame.h"
#include "platform/Geometry.h"
#include "platform/Resources.h"

namespace platform {

class Window;

class ClientArea : public QWidget {
  public:
    ClientArea(Window* owner, QWidget* parent);
    void Present(const Rect& r);  // repaints the changed part, shown from the surface itself
    void Detach() { owner_ = nullptr; }
    Window* Owner() const { return owner_; }

  protected:
    bool event(QEvent* event) override;  // tooltips: the window object's ToolTipAt
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    Window* owner_;
};

// A push button that Return and Enter press as well as Space; the arrow and page keys go on
// to its window.
class PushButton : public QPushButton {
  public:
    PushButton(Window* button, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Window* button_;
};

class WindowHost {
  public:
    // The main window's host makes the frame; a screen's shows in the frame of `parentHost`.
    WindowHost(Window* owner, WindowHost* parentHost);
    ~WindowHost();

    // The program's top-level window, the parent of its dialogs.
    Frame* TopLevel() const { return frame_; }
    // Shows the page in the frame, over the pages there; the main window's shows the frame.
    void Show();
    ClientArea* Client() const { return client_; }
    QPushButton* AddButton(Window* button);
    void BuildMenu(const MenuResource& menu);
    // F10: highlights the menu bar's first menu and opens it; the arrow keys go on from there.
    void OpenMenuBar();
    std::vector<QAction*> Actions(int id) const;
    // Shows `text` on a menu item as written ('&' marks no key) and keeps it for menustate.
    static void SetItemText(QAction* action, const std::string& text);
    const std::vector<std::pair<int, QAction*>>& MenuOrder() const { return order_; }
    // Detaches the widgets from their window object, then deletes them.
    void Destroy();

  private:
    void AddItems(QMenu* menu, const std::vector<MenuItemResource>& items);
    QAction* AddCommand(QMenu* menu, const MenuItemResource& item);

    Window* owner_;
    Frame* frame_ = nullptr;
    bool ownsFrame_ = false;
    QWidget* page_ = nullptr;
    ClientArea* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::vector<std::pair<int, QAction*>> order_;  // command items in menu order
};

}  // namespace platform
