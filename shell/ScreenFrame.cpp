/*
 * Draws the client frame from shared constants: the box takes exclusive right and bottom edges
 * (637, 439), the outline the last included ones (636, 438).
 */
#include "shell/ScreenFrame.h"

#include "shell/DrawingHelpers.h"

namespace shell {

void DrawClientBox(platform::HDC dc, platform::COLORREF color) {
    DrawFilledBox(dc, kClientFrame.left, kClientFrame.top, kClientFrame.right, kClientFrame.bottom,
                  kClientFrameWidth, color);
}

void DrawClientOutline(platform::HDC dc, platform::COLORREF color) {
    DrawFrame(dc, kClientOutline.left, kClientOutline.top, kClientOutline.right,
              kClientOutline.bottom, kClientFrameWidth, color);
}

}  // namespace shell
