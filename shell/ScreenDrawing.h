#pragma once
// The words every screen's paint is written in, gathered so that a screen brings them in with
// one `using namespace shell::drawing;`: the device context, the colours, placed texts and the
// one writer. It names nothing new; it only gathers.
#include "platform/Gdi.h"
#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"

namespace shell::drawing {

using platform::HDC;
using shell::PlacedText;
using shell::Write;
namespace color = shell::color;

}  // namespace shell::drawing
