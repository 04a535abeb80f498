#pragma once
// The "system font": DejaVu Sans Bold, unantialiased, at the pixel size that makes every digit
// 8 pixels wide, drawn in text cells 16 pixels high. A glyph is rendered into a mask the first
// time it is drawn and kept, so drawing text is plain pixel work. Needs a QGuiApplication at
// Load time and while text is drawn.
// Printable ASCII (32..126) has glyphs; any other character is drawn as '?'. Before Load,
// every character is a blank cell 8 pixels wide. It does not lay out lines or select fonts.
#include <string>
#include <string_view>

#include "base/Result.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace platform {

class SystemFont {
  public:
    static constexpr int kCellHeight = 16;
    static constexpr int kDigitWidth = 8;

    // Loads the font, or says what is missing.
    static base::Status Load();
    static bool IsLoaded();

    static int CharWidth(char c);
    static int TextWidth(std::string_view text);
    // Average character width as dialog units need it (the 52 letters' mean, rounded).
    static int AverageCharWidth();
    // The Qt family name of the loaded font, for widgets that show text (menus, buttons); the
    // font itself as Qt's widgets take it is SystemWidgetFont (WidgetFont.h).
    static std::string FamilyName();
    static int PixelSize();

    // Draws the character cells of `text` from (x, y) rightwards: each cell's background in
    // `background` when `opaque`, the glyphs in `color`, all clipped to `clip`. Returns the
    // cells' width (TextWidth of `text`).
    static int DrawText(Surface& surface, int x, int y, std::string_view text, COLORREF color,
                        COLORREF background, bool opaque, const Rect& clip);
    // Draws one character cell at (x, y), as DrawText does.
    static void DrawChar(Surface& surface, int x, int y, char c, COLORREF text, COLORREF background,
                         bool opaque, const Rect& clip);
};

}  // namespace platform
