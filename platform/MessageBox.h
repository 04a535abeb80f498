#pragma once
// The period's message box, as a dialog inside the program's frame: the program's icon at the
// left, the text beside it, a paragraph to each static text, word-wrapped (a word too long for
// a line is cut; a text too long for the frame scrolls in a read-only text), and the buttons
// centred under them, the default one with the keyboard. Before the program has a window it
// is a window of its own. It knows nothing of what the message says.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resources.h"

namespace platform {

class Window;

// The buttons, as the period's MessageBox styles name them; MB_DEFBUTTON2 makes the second
// one the default (Return) and gives it the keyboard.
constexpr std::uint32_t MB_OK = 0x0000;
constexpr std::uint32_t MB_OKCANCEL = 0x0001;
constexpr std::uint32_t MB_YESNOCANCEL = 0x0003;
constexpr std::uint32_t MB_YESNO = 0x0004;
constexpr std::uint32_t MB_DEFBUTTON2 = 0x0100;

// What a message box ends with.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxButton {
    int id = 0;
    std::string text;
};

// The dialog of a message box (laid out for the system font now loaded): `paragraphs`, each
// its own static text ("" a blank line), and `buttons` in their order, `defaultButton` the
// default one.
DialogResource MessageBoxDialog(const std::vector<std::string>& paragraphs,
                                std::string_view caption,
                                const std::vector<MessageBoxButton>& buttons, int defaultButton);
// The same for `text` (a line feed starts a paragraph) with the buttons `style` names.
DialogResource MessageBoxDialog(std::string_view text, std::string_view caption,
                                std::uint32_t style);

// Shows the message box over `owner` (null: the window in front) and returns the button
// pressed. Escape (or closing it) gives IDCANCEL where there is a Cancel button, IDOK for
// MB_OK alone, and IDNO for MB_YESNO.
int MessageBox(Window* owner, std::string_view text, std::string_view caption,
               std::uint32_t style = MB_OK);

}  // namespace platform
