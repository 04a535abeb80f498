#include "platform/MessageBox.h"

#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/DialogBox.h"
#include "platform/SystemFont.h"

namespace platform {

namespace {

// Measures in dialog units: across a quarter of the average character width, down an eighth
// of a text line (so a line is 8 high).
constexpr int kMargin = 8;
constexpr int kIconSize = 16;  // the 32 x 32 icon
constexpr int kTextGap = 8;    // between the icon and the text
constexpr int kLineHeight = 8;
constexpr int kLongestLine = 240;  // about 60 characters
constexpr int kMostLines = 16;     // more scroll in a read-only text
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 8;
constexpr int kTextId = 100;

struct Button {
    int id;
    const char* text;
};

std::vector<Button> ButtonsOf(std::uint32_t style) {
    switch (style & 0x0Fu) {
        case MB_OKCANCEL:
            return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_YESNOCANCEL:
            return {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO:
            return {{IDYES, "Yes"}, {IDNO, "No"}};
        default:
            return {{IDOK, "OK"}};
    }
}

int UnitsAcross(int pixels) {
    const int base = SystemFont::AverageCharWidth();
    return (pixels * 4 + base - 1) / base;
}

// A line too wide for `width` pixels even alone (a long path) is cut where it must be.
void BreakLongLine(const std::string& line, int width, std::vector<std::string>& lines) {
    std::string part;
    for (const char c : line) {
        if (!part.empty() && SystemFont::TextWidth(part + c) > width) {
            lines.push_back(part);
            part.clear();
        }
        part += c;
    }
    lines.push_back(part);
}

// The text's lines as the box shows them: each paragraph word-wrapped, blank ones kept.
std::vector<std::string> LinesOf(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph(text.substr(start, end - start));
        const std::vector<std::string> wrapped = WrapText(paragraph, width);
        if (wrapped.empty())
            lines.emplace_back();
        for (const std::string& line : wrapped) {
            if (SystemFont::TextWidth(line) > width) {
                BreakLongLine(line, width, lines);
            } else {
                lines.push_back(line);
            }
        }
        start = end + 1;
    }
    return lines;
}

// The program's icon: the one the main window's class shows.
std::string ProgramIcon() {
    const Application& app = Application::Instance();
    const Window* main = app.MainWindow();
    const WindowClass* wc = main != nullptr ? app.FindClass(main->ClassName()) : nullptr;
    return wc != nullptr ? wc->iconName : std::string();
}

}  // namespace

DialogResource MessageBoxDialog(std::string_view text, std::string_view caption,
                                std::uint32_t style) {
    DialogResource dialog;
    dialog.name = "MessageBox";
    dialog.caption = std::string(caption);
    dialog.centred = true;
    const std::string icon = ProgramIcon();
    const int textLeft = icon.empty() ? kMargin : kMargin + kIconSize + kTextGap;
    if (!icon.empty())
        dialog.controls.push_back(
            {ControlKind::Icon, icon, -1, kMargin, kMargin, kIconSize, kIconSize});

    const int widthPixels = DialogUnitsToPixels(0, 0, kLongestLine, 0).right;
    const std::vector<std::string> lines = LinesOf(text, widthPixels);
    int textWidth = 0;
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, UnitsAcross(SystemFont::TextWidth(line)));
    int textHeight = 0;
    if (lines.size() > static_cast<std::size_t>(kMostLines)) {
        textWidth = kLongestLine + 12;  // and a scroll bar
        textHeight = kMostLines * kLineHeight;
        dialog.controls.push_back({ControlKind::ReadOnlyText, std::string(text), kTextId, textLeft,
                                   kMargin, textWidth, textHeight});
    } else {
        for (const std::string& line : lines) {
            dialog.controls.push_back({ControlKind::StaticText, line, -1, textLeft,
                                       kMargin + textHeight, textWidth, kLineHeight});
            textHeight += kLineHeight;
        }
    }

    const std::vector<Button> buttons = ButtonsOf(style);
    const int count = static_cast<int>(buttons.size());
    const int row = count * kButtonWidth + (count - 1) * kButtonGap;
    dialog.width = std::max(textLeft + textWidth + kMargin, row + 2 * kMargin);
    const int buttonsTop = kMargin + std::max(textHeight, icon.empty() ? 0 : kIconSize) + kMargin;
    int x = (dialog.width - row) / 2;
    for (const Button& button : buttons) {
        dialog.controls.push_back({ControlKind::PushButton, button.text, button.id, x, buttonsTop,
                                   kButtonWidth, kButtonHeight});
        x += kButtonWidth + kButtonGap;
    }
    dialog.height = buttonsTop + kButtonHeight + kMargin;
    const bool second = (style & MB_DEFBUTTON2) != 0 && count > 1;
    dialog.defaultButton = buttons[second ? 1 : 0].id;
    return dialog;
}

int MessageBox(Window* owner, std::string_view text, std::string_view caption,
               std::uint32_t style) {
    Application& app = Application::Instance();
    if (owner == nullptr)
        owner = app.ActiveWindow();
    const int pressed = app.DialogBox(owner, MessageBoxDialog(text, caption, style));
    if (pressed != 0)
        return pressed;
    // Escape, or closed.
    switch (style & 0x0Fu) {
        case MB_OK:
            return IDOK;
        case MB_YESNO:
            return IDNO;
        default:
            return IDCANCEL;
    }
}

}  // namespace platform
