#include "platform/DialogDecoration.h"

#include <algorithm>

#include "platform/SystemFont.h"

namespace platform {

namespace {

// The colours of the period's default scheme for an active window.
constexpr COLORREF kActiveCaption = RGB(0x00, 0x00, 0x80);
constexpr COLORREF kCaptionText = color::White;
constexpr COLORREF kFrameLine = color::Black;
constexpr COLORREF kSystemMenuFace = color::LightGrey;
constexpr COLORREF kSystemMenuShadow = color::Grey;

// A one-pixel outline just inside `r`.
void Outline(Surface& s, const Rect& r, COLORREF c) {
    s.Fill({r.left, r.top, r.right, r.top + 1}, c);
    s.Fill({r.left, r.bottom - 1, r.right, r.bottom}, c);
    s.Fill({r.left, r.top, r.left + 1, r.bottom}, c);
    s.Fill({r.right - 1, r.top, r.right, r.bottom}, c);
}

// The system-menu box of a dialog: a grey face with the short bar of the space key (white,
// with a shadow below and to the right), a black line at its right.
void DrawSystemMenuBox(Surface& s, const Rect& box) {
    s.Fill(box, kSystemMenuFace);
    s.Fill({box.right - 1, box.top, box.right, box.bottom}, kFrameLine);
    const int barLeft = box.left + 4;
    const int barTop = box.top + (box.bottom - box.top) / 2 - 1;
    s.Fill({barLeft + 1, barTop + 1, barLeft + 11, barTop + 4}, kSystemMenuShadow);
    s.Fill({barLeft, barTop, barLeft + 10, barTop + 3}, kCaptionText);
    Outline(s, {barLeft, barTop, barLeft + 10, barTop + 3}, kFrameLine);
}

}  // namespace

Surface DialogDecoration::Render(const std::string& caption, int width, int height) {
    const Point outer = OuterSize(width, height);
    Surface s(outer.x, outer.y, color::White);
    // The border: black, navy, black.
    s.Fill({0, 0, outer.x, outer.y}, kActiveCaption);
    Outline(s, {0, 0, outer.x, outer.y}, kFrameLine);
    Outline(s, {kBorder - 1, kBorder - 1, outer.x - kBorder + 1, outer.y - kBorder + 1},
            kFrameLine);
    // The caption bar over a black line, the client area under it.
    const Rect bar = CaptionBar(outer.x);
    s.Fill(bar, kActiveCaption);
    s.Fill({bar.left, bar.bottom, bar.right, bar.bottom + 1}, kFrameLine);
    const Point client = ClientOrigin();
    s.Fill({client.x, client.y, client.x + width, client.y + height}, color::White);
    DrawSystemMenuBox(s, SystemMenuBox());
    // The caption centred in the rest of the bar; from its left end when it is longer.
    const Rect room{SystemMenuBox().right, bar.top, bar.right, bar.bottom};
    const int textWidth = SystemFont::TextWidth(caption);
    const int x = room.left + std::max(0, (room.right - room.left - textWidth) / 2);
    const int y = room.top + (room.bottom - room.top - SystemFont::kCellHeight) / 2;
    SystemFont::DrawText(s, x, y, caption, kCaptionText, kActiveCaption, false, room);
    return s;
}

}  // namespace platform
