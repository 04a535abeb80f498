/*
 * Turns a message into a dialog description, has the application run it, and maps the outcome to a
 * button id. The style is first resolved to a button list and a default id, and the text is split
 * at line feeds. The layout then works downwards in dialog units: icon, text, button row, with the
 * box size coming last from what was placed. Text is measured in pixels with the system font and
 * converted to units, so a description fits only the font loaded when it was built.
 */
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

// Only the low four bits choose the set, so MB_DEFBUTTON2 does not disturb the choice; a value
// without a case gets a lone OK. The list is never empty, which the default-button lookup relies
// on.
std::vector<MessageBoxButton> ButtonsOf(std::uint32_t style) {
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

// Rounds up, so the converted width is never narrower than the text. With an average width of 7,
// 10 pixels give (40 + 6) / 7 = 6 units, where rounding down would give 5.
int UnitsAcross(int pixels) {
    const int base = SystemFont::AverageCharWidth();
    return (pixels * 4 + base - 1) / base;
}

// A text's paragraphs: its lines.
std::vector<std::string> ParagraphsOf(std::string_view text) {
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    // The `<=` keeps the empty piece at the end: "a\n" yields "a" and "", and an empty text yields
    // one empty paragraph.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        paragraphs.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return paragraphs;
}

// The program's icon: the one the main window's class shows.
std::string ProgramIcon() {
    // Without a main window or a registered class for it the name is empty, and the layout then
    // leaves out the icon and its column.
    const Application& app = Application::Instance();
    const Window* main = app.MainWindow();
    const WindowClass* wc = main != nullptr ? app.FindClass(main->ClassName()) : nullptr;
    return wc != nullptr ? wc->iconName : std::string();
}

}  // namespace

DialogResource MessageBoxDialog(const std::vector<std::string>& paragraphs,
                                std::string_view caption,
                                const std::vector<MessageBoxButton>& buttons, int defaultButton) {
    DialogResource dialog;
    dialog.name = "MessageBox";
    dialog.caption = std::string(caption);
    dialog.centred = true;
    dialog.defaultButton = defaultButton;
    const std::string icon = ProgramIcon();
    // The text starts at 8 without an icon, and at 8 + 16 + 8 = 32 with one.
    const int textLeft = icon.empty() ? kMargin : kMargin + kIconSize + kTextGap;
    if (!icon.empty())
        dialog.controls.push_back(
            {ControlKind::Icon, icon, -1, kMargin, kMargin, kIconSize, kIconSize});

    // Each paragraph as many lines high as it wraps to, the box as wide as its longest line.
    const int widthPixels = DialogUnitsToPixels(0, 0, kLongestLine, 0).right;
    std::vector<int> lineCounts;
    int textWidth = 0;
    int lines = 0;
    for (const std::string& paragraph : paragraphs) {
        const std::vector<std::string> wrapped = WrapText(paragraph, widthPixels);
        for (const std::string& line : wrapped)
            textWidth = std::max(textWidth, UnitsAcross(SystemFont::TextWidth(line)));
        // A paragraph that wraps to nothing still counts as one line, so a blank one keeps its
        // height.
        lineCounts.push_back(std::max<int>(1, static_cast<int>(wrapped.size())));
        lines += lineCounts.back();
    }
    int textHeight = 0;
    if (lines > kMostLines) {
        std::string whole;
        for (const std::string& paragraph : paragraphs)
            whole += (whole.empty() ? "" : "\n") + paragraph;
        textWidth = kLongestLine + 12;  // and a scroll bar
        textHeight = kMostLines * kLineHeight;
        dialog.controls.push_back(
            {ControlKind::ReadOnlyText, whole, kTextId, textLeft, kMargin, textWidth, textHeight});
    } else {
        // textHeight serves as the offset of the next paragraph and ends as the height of them
        // all.
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            const int height = lineCounts[i] * kLineHeight;
            dialog.controls.push_back({ControlKind::StaticText, paragraphs[i], -1, textLeft,
                                       kMargin + textHeight, textWidth, height});
            textHeight += height;
        }
    }

    const int count = static_cast<int>(buttons.size());
    const int row = count * kButtonWidth + std::max(0, count - 1) * kButtonGap;
    // A short text must not squeeze the buttons: three need 3 * 40 + 2 * 8 = 136, so the box is at
    // least 152 wide.
    dialog.width = std::max(textLeft + textWidth + kMargin, row + 2 * kMargin);
    // The row clears the taller of text and icon: one line beside an icon gives 8 + 16 + 8 = 32.
    const int buttonsTop = kMargin + std::max(textHeight, icon.empty() ? 0 : kIconSize) + kMargin;
    int x = (dialog.width - row) / 2;
    for (const MessageBoxButton& button : buttons) {
        dialog.controls.push_back({ControlKind::PushButton, button.text, button.id, x, buttonsTop,
                                   kButtonWidth, kButtonHeight});
        x += kButtonWidth + kButtonGap;
    }
    dialog.height = buttonsTop + kButtonHeight + kMargin;
    return dialog;
}

DialogResource MessageBoxDialog(std::string_view text, std::string_view caption,
                                std::uint32_t style) {
    const std::vector<MessageBoxButton> buttons = ButtonsOf(style);
    // With a single button the flag is ignored, since index 1 would lie past the end of the list.
    const bool second = (style & MB_DEFBUTTON2) != 0 && buttons.size() > 1;
    return MessageBoxDialog(ParagraphsOf(text), caption, buttons, buttons[second ? 1 : 0].id);
}

int MessageBox(Window* owner, std::string_view text, std::string_view caption,
               std::uint32_t style) {
    Application& app = Application::Instance();
    if (owner == nullptr)
        owner = app.ActiveWindow();
    const int pressed = app.DialogBox(owner, MessageBoxDialog(text, caption, style));
    // Every button id is nonzero, which leaves 0 free to mean that no button was pressed.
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
