#pragma once
// What every fuzz target asks of a refusal's message: one line of printable ASCII, of a
// length a person reads.
#include <cstddef>
#include <string_view>

inline bool IsPlainMessage(std::string_view message, std::size_t longest) {
    if (message.empty() || message.size() > longest)
        return false;
    for (const char c : message) {
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}
