// Reading script lines: white space, comments, the byte-order mark, arguments, and what a
// message quotes of a bad line.
#include "platform/ScriptLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ParseScriptLine;
using platform::ScriptCommandKind;

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

TEST(ScriptLine, ReadsCommandsWhateverTheWhiteSpace) {
    struct Case {
        std::string line;
        ScriptCommandKind kind;
        int first;
        int second;
        std::string path;
    };
    for (const Case& c : {
             Case{"\vsnapshot vt.png", ScriptCommandKind::Snapshot, 0, 0, "vt.png"},
             Case{"screenshot \f my shot.png \r", ScriptCommandKind::Screenshot, 0, 0,
                  "my shot.png"},
             Case{"\tbutton\v1000\f", ScriptCommandKind::Button, 1000, 0, ""},
             Case{"click 10\t-3 # a comment", ScriptCommandKind::Click, 10, -3, ""},
             Case{"sleep 0", ScriptCommandKind::Sleep, 0, 0, ""},
             Case{"drop  /tmp/official results.csv ", ScriptCommandKind::Drop, 0, 0,
                  "/tmp/official results.csv"},
             Case{"choose  /tmp/my records/own.csv", ScriptCommandKind::Choose, 0, 0,
                  "/tmp/my records/own.csv"},
             Case{"choose cancel", ScriptCommandKind::Choose, 0, 0, "cancel"},
             Case{"print page.pdf", ScriptCommandKind::Print, 0, 0, "page.pdf"},
             Case{"type  1995-07-29 ", ScriptCommandKind::Type, 0, 0, "1995-07-29"},
             Case{"type Jul 29, 1995", ScriptCommandKind::Type, 0, 0, "Jul 29, 1995"},
             Case{"type", ScriptCommandKind::Type, 0, 0, ""},
             Case{"key Alt+F4", ScriptCommandKind::Key, 0, 0, "Alt+F4"},
             Case{" \v\f\r\t# only a comment", ScriptCommandKind::Blank, 0, 0, ""},
             Case{"", ScriptCommandKind::Blank, 0, 0, ""},
         }) {
        const auto parsed = ParseScriptLine(c.line, false);
        ASSERT_TRUE(parsed) << c.line << ": " << parsed.error();
        EXPECT_EQ(parsed->kind, c.kind) << c.line;
        EXPECT_EQ(parsed->first, c.first) << c.line;
        EXPECT_EQ(parsed->second, c.second) << c.line;
        EXPECT_EQ(parsed->path, c.path) << c.line;
    }
}

TEST(ScriptLine, SkipsAByteOrderMarkOnlyBeforeTheFirstLine) {
    EXPECT_EQ(ParseScriptLine("\xEF\xBB\xBFstate", true)->kind, ScriptCommandKind::State);
    EXPECT_EQ(ParseScriptLine("\xEF\xBB\xBFstate", false).error(),
              "unknown command '\\xEF\\xBB\\xBFstate'");
}

TEST(ScriptLine, NamesWhatIsWrongQuotingAShortEscapedExcerpt) {
    struct Case {
        std::string line;
        std::string error;
    };
    for (const Case& c : {
             Case{"button 99999999999", "button needs one number"},
             Case{"drop", "drop needs a file path"},
             Case{"key", "key needs a key, such as Escape or Alt+F4"},
             Case{"choose", "choose needs a file path, or cancel"},
             Case{"print ", "print needs a file path"},
             Case{"button 12x", "button needs one number"},
             Case{"menu", "menu needs one number"},
             Case{"click 1", "click needs two numbers, X and Y"},
             Case{"sleep -5", "sleep needs a number of milliseconds"},
             Case{"snapshot \t ", "snapshot needs a file path"},
             Case{"state now", "state takes no arguments"},
             Case{std::string("fr\0ob\x01\x1b[\xc3\xa4\\", 11),
                  "unknown command 'fr\\x00ob\\x01\\x1B[\\xC3\\xA4\\\\'"},
             Case{std::string(100, 'w'), "unknown command '" + std::string(64, 'w') + "...'"},
             Case{"sbts" + std::string(100, '\xDB'),
                  "unknown command 'sbts" + Repeated("\\xDB", 15) + "...'"},
             Case{std::string(4097, ' '), "the line is longer than 4096 characters"},
         }) {
        const auto parsed = ParseScriptLine(c.line, false);
        EXPECT_FALSE(parsed) << c.line;
        EXPECT_EQ(parsed.error(), c.error);
    }
}

}  // namespace
