/*
 * Cuts text into lines, drops comments and then splits at separators. The entries are views into
 * the caller's text and copy nothing, so that text must outlive them.
 */
#include "base/ListEntries.h"

#include <algorithm>

namespace base {

std::string_view TrimmedBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> ListEntries(std::string_view text) {
    std::vector<std::string_view> entries;
    while (!text.empty()) {
        const std::size_t lineEnd = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, lineEnd);
        // Cut before the split, so a comma inside a comment makes no entry.
        line = line.substr(0, std::min(line.find('#'), line.size()));
        // The last line may have no line end to skip, hence the limit.
        text.remove_prefix(std::min(lineEnd + 1, text.size()));
        while (true) {
            const std::size_t cut = std::min(line.find_first_of(",;"), line.size());
            if (const std::string_view entry = TrimmedBlanks(line.substr(0, cut)); !entry.empty()) {
                entries.push_back(entry);
            }
            if (cut == line.size()) {
                break;
            }
            line.remove_prefix(cut + 1);
        }
    }
    return entries;
}

}  // namespace base
