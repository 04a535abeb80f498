#pragma once
// The program's one top-level window, the frame the desktop draws its caption and border
// around. Every window object shows in it as a page (its menu bar over its client area): the
// main window first, each screen opened over it in place, and closing a screen shows again
// the page beneath, as it was. The frame's caption is the shown page's; it keeps its fixed
// size; its close button and Alt+F4 end the run as SIGTERM does (an open dialog closes
// first). The keys that act on the shown page (F10, Ctrl+C, Ctrl+S, Ctrl+P) are bound here
// once, and act on the open dialog instead while one is (dialogs are layers inside the frame).
//
// It knows nothing of the pages' contents or of routing; internal to the platform layer.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

class QKeySequence;
class QStackedLayout;

namespace platform {

class Window;

class Frame : public QWidget {
  public:
    explicit Frame(std::uint32_t style);

    // Shows `page` (owned by `owner`) over the pages already there, and gives it the keyboard.
    void AddPage(QWidget* page, Window* owner);
    // Takes `page` out; the page beneath shows again with the focus it had.
    void RemovePage(QWidget* page);
    // The caption of the page on top, or of the frame when none is left.
    void RefreshCaption();
    // Whether the frame binds `keys` itself, for every page.
    bool BindsKey(const QKeySequence& keys) const;
    // Gives the keyboard to the page on top: where it was, else its first button.
    void FocusTopPage();
    // Takes the desktop's input focus when the program has none (no window manager gives
    // it, or one of the program's own windows over it has just closed).
    void TakeKeyboard();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // One local file dragged over the frame is taken when a page's window takes files (the
    // topmost such); the drop hands its path to that window after the drop has ended.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    struct Page {
        QWidget* widget;
        Window* owner;
        QPointer<QWidget> focus;  // where the keyboard was when a page went over it
    };
    void ShowTop();
    Window* FileTaker() const;

    QStackedLayout* stack_;
    std::vector<Page> pages_;  // bottom first
};

}  // namespace platform
