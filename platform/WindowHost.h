#pragma once
// The Qt widgets behind a window object: a fixed-size top-level widget with the menu bar
// above a 638 x 440 client area that shows the backing surface, and the push buttons over
// it; the keys a desktop program offers (F10 for the menu bar, Return on a button, Ctrl+C
// and Ctrl+S to copy and save the client picture). Internal to the platform layer.
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Resources.h"

namespace platform {

class Window;

class ClientArea : public QWidget {
  public:
    ClientArea(Window* owner, QWidget* parent);
    void Present(const Rect& r);  // repaints the changed part, shown from the surface itself
    void Detach() { owner_ = nullptr; }

  protected:
    bool event(QEvent* event) override;  // tooltips: the window object's ToolTipAt
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Window* owner_;
};

// A push button that Return and Enter press as well as Space.
class PushButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The window the window manager frames: closes only windows with a system menu, and hands
// the keyboard on to the screen open over it, which a person sees instead of it.
class TopLevelWidget : public QWidget {
  public:
    TopLevelWidget(Window* owner, QWidget* parent, Qt::WindowFlags flags);
    void Detach() { owner_ = nullptr; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // One local file dragged over a window that takes files is accepted; the drop hands its
    // path to the window object after the drop has ended.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    Window* owner_;
};

class WindowHost {
  public:
    WindowHost(Window* owner, QWidget* parentWidget);
    ~WindowHost();

    TopLevelWidget* TopLevel() const { return top_; }
    ClientArea* Client() const { return client_; }
    QPushButton* AddButton(Window* button);
    void BuildMenu(const MenuResource& menu);
    // F10: highlights the menu bar's first menu and opens it; the arrow keys go on from there.
    void OpenMenuBar();
    std::vector<QAction*> Actions(int id) const;
    const std::vector<std::pair<int, QAction*>>& MenuOrder() const { return order_; }
    // Detaches the widgets from their window object, then deletes them.
    void Destroy();

  private:
    void AddShortcut(const QKeySequence& keys, std::function<void()> action);
    void AddItems(QMenu* menu, const std::vector<MenuItemResource>& items);
    QAction* AddCommand(QMenu* menu, const MenuItemResource& item);

    Window* owner_;
    TopLevelWidget* top_ = nullptr;
    ClientArea* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::vector<std::pair<int, QAction*>> order_;  // command items in menu order
};

}  // namespace platform
