#pragma once
// The frame a dialog of the period stands in when the program draws it itself, inside its
// window: a thin black line, a border in the active caption's navy and a second black line
// around a caption bar (the system-menu box at its left, the caption centred in white) over
// the dialog's client area. Only the pixels and their measures; the dialog box places the
// client area and its controls inside. Internal to the platform layer.
#include <string>

#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace platform {

struct DialogDecoration {
    static constexpr int kBorder = 5;          // each side: black, three of navy, black
    static constexpr int kCaptionHeight = 18;  // the caption bar, over a black line
    static constexpr int kSystemMenuWidth = 18;

    // Where the client area stands inside the decorated window.
    static constexpr Point ClientOrigin() { return {kBorder, kBorder + kCaptionHeight + 1}; }
    // The decorated window's size around a client area of `width` x `height`.
    static constexpr Point OuterSize(int width, int height) {
        return {width + 2 * kBorder, height + 2 * kBorder + kCaptionHeight + 1};
    }
    // The caption bar's system-menu box, in the decorated window's coordinates.
    static constexpr Rect SystemMenuBox() {
        return {kBorder, kBorder, kBorder + kSystemMenuWidth, kBorder + kCaptionHeight};
    }
    // The whole caption bar, the system-menu box included.
    static Rect CaptionBar(int outerWidth) {
        return {kBorder, kBorder, outerWidth - kBorder, kBorder + kCaptionHeight};
    }

    // The decorated window of `caption` around a client area of `width` x `height`; the
    // client area itself is left white, for the dialog to draw.
    static Surface Render(const std::string& caption, int width, int height);
};

}  // namespace platform
