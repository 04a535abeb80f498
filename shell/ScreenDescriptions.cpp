#include "shell/ScreenDescriptions.h"

namespace shell {

std::string NumbersText(const history::Draw& draw) {
    std::string text;
    for (const auto number : draw) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(number);
    }
    return text;
}

}  // namespace shell
