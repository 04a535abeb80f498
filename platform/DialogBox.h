#pragma once
// A modal dialog built from a dialog resource: dialog units turned into pixels from the
// system font's metrics, static texts word-wrapped in their rectangles, centred texts, a
// black frame, an icon, a read-only text of many lines (a widget of its own: selectable,
// copyable, read by a screen reader), and push buttons that end the dialog with their id.
// Internal to the platform layer; Application::DialogBox runs it.
#include <QDialog>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Resources.h"
#include "platform/Surface.h"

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
    // The dialog as a person sees it, and its top left relative to `window`'s top left.
    QImage Grab() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The widget of a ReadOnlyText control, placed over its rectangle.
    QWidget* AddReadOnlyText(const DialogControl& control);

    DialogResource resource_;
    QImage client_;
};

}  // namespace platform
