/*
 * Escapes the text byte by byte and stops at the first piece that would pass the limit.
 */
#include "base/TextExcerpt.h"

namespace base {

std::string Excerpt(std::string_view text, std::size_t length) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        std::string piece(1, c);
        if (byte == '\\') {
            piece = "\\\\";
        } else if (byte < 0x20 || byte >= 0x7F) {
            piece = {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
        }
        // An escape is never split: with length 5, abc and byte 0x01 give 3 + 4 > 5, so "abc..."
        // results, longer than length.
        if (shown.size() + piece.size() > length) {
            shown += "...";
            break;
        }
        shown += piece;
    }
    return shown;
}

}  // namespace base
