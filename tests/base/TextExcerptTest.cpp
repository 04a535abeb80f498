/*
 * Runs a table of texts through base::Excerpt and compares what is shown. The length bounds the
 * escaped text, and the three dots come on top of it. Six letters and one control byte escape to
 * exactly 10 characters and stay whole; seven letters and that byte would need 11, so the escape
 * is dropped for the dots.
 */
#include "base/TextExcerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextExcerpt, EscapesWhatIsNotPlainAsciiAndCutsAtTheLength) {
    struct Case {
        std::string text;
        std::size_t length;
        std::string shown;
    };
    const Case cases[] = {
        {"plain", 10, "plain"},
        {"", 10, ""},
        {"exactly10!", 10, "exactly10!"},
        {"eleven char", 10, "eleven cha..."},
        {"a\\b", 10, "a\\\\b"},
        {"tab\there", 20, "tab\\x09here"},
        {"caf\xC3\xA9", 20, "caf\\xC3\\xA9"},
        {std::string("nul\0x", 5), 20, "nul\\x00x"},
        {"\x7F", 20, "\\x7F"},
        // An escape is never split: it is kept whole or cut before.
        {"abcdefg\x01", 10, "abcdefg..."},
        {"abcdef\x01", 10, "abcdef\\x01"},
        {"abcdefghi\\", 10, "abcdefghi..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::Excerpt(c.text, c.length), c.shown) << c.text;
}

}  // namespace
