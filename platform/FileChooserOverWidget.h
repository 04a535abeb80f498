#pragma once
// The desktop's file chooser (FileChooser.h) over any widget of the program, where a dialog's
// own key asks over the dialog (Ctrl+S on a dialog): part of the platform's Qt face.
#include <optional>
#include <string>

#include "platform/FileChooser.h"

class QWidget;

namespace platform {

// As ChooseFile over a window, modal over `parent`.
std::optional<std::string> ChooseFile(QWidget* parent, const FileChoice& choice);

}  // namespace platform
