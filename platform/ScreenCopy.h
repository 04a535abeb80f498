#pragma once
// Copying the open screen: Ctrl+C puts a window's client picture (its backing surface,
// exactly as painted) on the clipboard as an image; Ctrl+S saves it as PNG through a file
// dialog. While a dialog is open the keys copy or save the dialog as a person sees it.
// Internal to the platform layer; the window host and the dialog bind the keys.
#include <string>
#include <string_view>

class QImage;
class QWidget;

namespace platform {

class Window;

void CopyClientToClipboard(const Window& window);
void CopyImageToClipboard(const QImage& image);

// The file name a save suggests: the caption with characters a file name cannot hold
// replaced, and ".png".
std::string SuggestedFileName(std::string_view caption);

// Asks for a file name (the desktop's file chooser, modal over `dialogParent`) and writes the
// picture there; a failed write is reported in a message box. False when nothing was written.
bool SaveClientAs(const Window& window, QWidget* dialogParent);
// The same for any picture, its file name suggested from `caption`.
bool SaveImageAs(const QImage& image, std::string_view caption, QWidget* dialogParent);

}  // namespace platform
