/*
 * Puts the separator before each number but the first, recognised by the text still being empty.
 */
#include "history/NumbersText.h"

namespace history {

std::string NumbersText(const Draw& draw, std::string_view separator) {
    std::string text;
    for (const std::uint8_t number : draw) {
        if (!text.empty())
            text += separator;
        text += std::to_string(number);
    }
    return text;
}

}  // namespace history
