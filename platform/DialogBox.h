#pragma once
// A modal dialog built from a dialog resource: dialog units turned into pixels from the
// system font's metrics, static texts word-wrapped in their rectangles, centred texts, a
// black frame, an icon, read-only texts and edit boxes, and push buttons that end the dialog
// with their id. Internal to the platform layer; Application::DialogBox runs it.
#include <QDialog>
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
// line stands alone on its line.
std::vector<std::string> WrapText(const std::string& text, int width);

// Draws the dialog's client area (everything but its push buttons) into a surface.
Surface RenderDialogClient(const DialogResource& resource);

class DialogBox : public QDialog {
  public:
    DialogBox(Window* parent, const DialogResource& resource);

    const DialogResource& Resource() const { return resource_; }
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
    // The dialog as a person sees it.
    QImage Grab() const;
    // Ctrl+C: the text selected in a read-only text, else the dialog as a person sees it.
    void Copy();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPushButton* AddButton(const DialogControl& control);

    DialogResource resource_;
    QImage client_;
    std::vector<QWidget*> widgets_;  // by control: the widget of a control Qt draws, or null
};

}  // namespace platform
