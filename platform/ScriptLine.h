#pragma once
// One line of a script, read: the command it names and its arguments, or what is wrong with
// it. Words are separated by any ASCII white space; '#' starts a comment; a byte-order mark
// before the first line is skipped. Knows nothing of windows: the script runner carries the
// command out.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace platform {

enum class ScriptCommandKind {
    Blank,  // nothing but white space or a comment
    Button,
    Menu,
    Click,
    Snapshot,
    Screenshot,
    State,
    MenuState,
    Dialog,
    Type,
    Key,
    Drop,
    Choose,
    Print,
    Sleep,
    Quit,
};

struct ScriptCommand {
    ScriptCommandKind kind = ScriptCommandKind::Blank;
    int first = 0;     // the button or menu id, the click's x, the sleep's milliseconds
    int second = 0;    // the click's y
    std::string path;  // snapshot, screenshot, drop, type, key, choose, print: the rest of the line
};

// A longer line is malformed.
constexpr std::size_t kMaximumScriptLineLength = 4096;

// Reads `line` (without its line feed); `firstLine` skips a leading byte-order mark. The
// command when the line is well formed, otherwise what is wrong, outside text quoted as a
// ScriptExcerpt.
base::Result<ScriptCommand> ParseScriptLine(std::string_view line, bool firstLine);

// Outside text as a message quotes it (base::Excerpt): one line of plain ASCII of at most 64
// characters and then "...", with control bytes, bytes of 0x80 and above and the backslash
// escaped (\x01, \\).
std::string ScriptExcerpt(std::string_view text);

}  // namespace platform
