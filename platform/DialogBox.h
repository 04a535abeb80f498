#pragma once
// A modal dialog built from a dialog resource: dialog units turned into pixels from the
// system font's metrics, static texts word-wrapped in their rectangles, centred texts, a
// black frame, an icon, read-only texts and edit boxes, and push buttons that end the dialog
// with their id. Internal to the platform layer; Application::DialogBox runs it.
//
// Over a window of the program it is a layer inside the program's one frame: drawn over the
// page with its own caption bar and border (DialogDecoration), at the position its resource
// gives from the owner's client area (or centred over it), so it stands exactly there on
// every desktop, Wayland included, and keeps the keyboard the frame has. While it is open a
// shield over the whole frame takes the mouse, the keyboard stays inside it (Tab goes round
// its own controls), Alt does not reach the menu bar, and the frame's keys act on it (see
// Frame). Without a window (no frame yet) it is a window of its own, as dialogs used to be.
#include <QDialog>
#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Resources.h"
#include "platform/Surface.h"

class QPushButton;

namespace platform {

class Window;

// Dialog units to pixels: x by a quarter of the average character width, y by an eighth of
// the character height, rounded to the nearest pixel.
Rect DialogUnitsToPixels(int x, int y, int width, int height);

// Breaks `text` into lines no wider than `width` pixels at blanks; a word wider than the
// line is cut where it reaches the line's end.
std::vector<std::string> WrapText(const std::string& text, int width);

// Draws the dialog's client area (everything but its push buttons) into a surface.
Surface RenderDialogClient(const DialogResource& resource);

class DialogBox : public QDialog {
  public:
    DialogBox(Window* owner, const DialogResource& resource);
    ~DialogBox() override;

    const DialogResource& Resource() const { return resource_; }
    // Whether it is drawn inside the program's frame (else it is a window of its own).
    bool InFrame() const { return inFrame_; }
    // Presses push button `id`; false when the dialog has none.
    bool PressButton(int id);
    // What each edit box holds now, by id: what the dialog's caller gets.
    std::map<int, std::string> EditTexts() const;
    // The texts a person reads in the dialog, in the controls' order: the static texts, and
    // what each read-only text and edit box holds now.
    std::vector<std::string> ShownTexts() const;
    // Puts `text` in the edit box that has the keyboard (else the first one) in place of what
    // it held, as typing it there would; false when the dialog has no edit box.
    bool TypeText(const std::string& text);
    // The dialog as a person sees it: in the frame with its caption bar and border.
    QImage Grab() const;
    // Where the dialog stands in `owner`'s client coordinates, its border included.
    Rect PlaceInClient() const;
    // Ctrl+C: the text selected in a read-only text, else the dialog as a person sees it.
    void Copy();
    // Gives the keyboard back to where it was when the dialog opened (the frame does so when
    // that is gone).
    void ReturnKeyboard();

  protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPushButton* AddButton(const DialogControl& control);
    void PlaceInFrame(Window* owner);
    // The default button follows the keyboard, as in the period's dialogs: the push button
    // that has it, else the resource's default one.
    void FollowKeyboard(QWidget* now);
    void OpenSystemMenu();

    DialogResource resource_;
    bool inFrame_ = false;
    QImage face_;  // the client area's pixels, in the frame with the decoration around them
    std::vector<QWidget*> widgets_;     // by control: the widget of a control Qt draws, or null
    QWidget* firstKeyboard_ = nullptr;  // the control that takes the keyboard when it opens
    QPointer<QWidget> shield_;          // over the frame, under the dialog, while it is open
    QPointer<QWidget> keyboardBefore_;  // where the keyboard was when it opened
    QPointer<QWidget> ownerClient_;
    QPoint dragOffset_;
    bool dragging_ = false;
};

}  // namespace platform
