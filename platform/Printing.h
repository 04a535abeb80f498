#pragma once
// Printing a window: one page holding its client picture exactly as painted (its backing
// surface, each pixel a square of the page, the picture as large as the page allows), and the
// window's page caption under it (Window::PageCaption). Through Qt's print dialog (Ctrl+P, a
// "Print..." item), or straight into a PDF file (a script's `print PATH.pdf`): the same page.
// It knows nothing of what the window shows.
#include <string>

#include "base/Result.h"

namespace platform {

class Window;

// Qt's print dialog over the window's frame, then the page to the printer chosen (or to the
// PDF file the dialog names). False when the user cancelled; a failure is told in a message
// box.
bool PrintWindow(const Window& window);

// Writes the page as a one-page PDF file at `path`, as snapshots are written: only over a
// regular file or at a new path, through a temporary file renamed over it. On failure the
// reason says why.
base::Status WritePdf(const Window& window, const std::string& path);

}  // namespace platform
