#pragma once
// Small helpers for reading the fields of a text file a person brings (a results file):
// ASCII character classes, trimming blanks, and the excerpt of a field a message quotes.
// They know nothing of draws.
#include <cctype>
#include <string>
#include <string_view>

namespace history {

inline char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A field as a message shows it (base::Excerpt), in double quotes, cut after 40 characters.
std::string QuotedExcerpt(std::string_view text);

}  // namespace history
