/*
 * Turns one script line into a ScriptCommand or a message saying what is wrong with it.
 * ParseScriptLine cuts off the comment, looks the first word up in kCommands, and lets that row's
 * Arguments value decide how the rest is checked and which field it fills. Nothing is remembered
 * between lines, so the caller says which line is the first.
 */
#include "platform/ScriptLine.h"

#include <array>
#include <charconv>
#include <vector>

#include "base/TextExcerpt.h"

namespace platform {

namespace {

constexpr std::size_t kExcerptLength = 64;  // characters of a quoted excerpt, escapes included
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCommentMark = '#';
// ASCII white space, all alike: blank, tab, line feed, vertical tab, form feed, return.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// What follows a command's name.
enum class Arguments { None, OneNumber, TwoNumbers, Milliseconds, Path, Text };

struct CommandForm {
    std::string_view name;
    ScriptCommandKind kind;
    Arguments arguments;
    std::string_view needs;  // the message for wrong arguments
};

// Blank has no row: it comes from a line without words. The key command shares Path because both
// take the rest of the line and refuse an empty one. The message for type is empty because Text
// accepts anything, so it is not shown.
constexpr std::array<CommandForm, 15> kCommands{{
    {"button", ScriptCommandKind::Button, Arguments::OneNumber, "button needs one number"},
    {"menu", ScriptCommandKind::Menu, Arguments::OneNumber, "menu needs one number"},
    {"click", ScriptCommandKind::Click, Arguments::TwoNumbers, "click needs two numbers, X and Y"},
    {"snapshot", ScriptCommandKind::Snapshot, Arguments::Path, "snapshot needs a file path"},
    {"screenshot", ScriptCommandKind::Screenshot, Arguments::Path, "screenshot needs a file path"},
    {"state", ScriptCommandKind::State, Arguments::None, "state takes no arguments"},
    {"menustate", ScriptCommandKind::MenuState, Arguments::None, "menustate takes no arguments"},
    {"dialog", ScriptCommandKind::Dialog, Arguments::None, "dialog takes no arguments"},
    {"type", ScriptCommandKind::Type, Arguments::Text, ""},
    {"key", ScriptCommandKind::Key, Arguments::Path, "key needs a key, such as Escape or Alt+F4"},
    {"drop", ScriptCommandKind::Drop, Arguments::Path, "drop needs a file path"},
    {"choose", ScriptCommandKind::Choose, Arguments::Path, "choose needs a file path, or cancel"},
    {"print", ScriptCommandKind::Print, Arguments::Path, "print needs a file path"},
    {"sleep", ScriptCommandKind::Sleep, Arguments::Milliseconds,
     "sleep needs a number of milliseconds"},
    {"quit", ScriptCommandKind::Quit, Arguments::None, "quit takes no arguments"},
}};

std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kWhiteSpace);
    // Without this, an empty or all-blank string would reach substr with npos as its start, which
    // throws.
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = line.find_first_not_of(kWhiteSpace);
    while (start != std::string_view::npos) {
        const std::size_t end = line.find_first_of(kWhiteSpace, start);
        // For the last word `end` is npos; the huge count is cut by substr to what remains, and
        // the search from npos then ends the loop.
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kWhiteSpace, end);
    }
    return words;
}

// The whole word must be a number that fits an int: "12x" stops before `end`, and "99999999999" is
// reported as out of range. A minus sign is read, a plus sign is not.
bool ParseInt(std::string_view word, int& value) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

base::Result<ScriptCommand> ParseScriptLine(std::string_view line, bool firstLine) {
    // Measured on the raw line, comment and byte-order mark included: 4096 characters pass, 4097
    // fail.
    if (line.size() > kMaximumScriptLineLength) {
        return base::Fail("the line is longer than " + std::to_string(kMaximumScriptLineLength) +
                          " characters");
    }
    if (firstLine && line.starts_with(kByteOrderMark))
        line.remove_prefix(kByteOrderMark.size());
    // With no '#', find gives npos and substr keeps the whole line. A '#' inside a path or typed
    // text starts a comment too.
    line = Trim(line.substr(0, line.find(kCommentMark)));
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty())
        return ScriptCommand{};

    const std::string_view name = words[0];
    const CommandForm* form = nullptr;
    for (const CommandForm& candidate : kCommands) {
        if (candidate.name == name)
            form = &candidate;
    }
    if (form == nullptr)
        return base::Fail("unknown command '" + ScriptExcerpt(name) + "'");

    ScriptCommand command;
    command.kind = form->kind;
    const std::size_t count = words.size() - 1;
    bool fits = false;
    switch (form->arguments) {
        case Arguments::None:
            fits = count == 0;
            break;
        case Arguments::OneNumber:
            fits = count == 1 && ParseInt(words[1], command.first);
            break;
        case Arguments::TwoNumbers:
            fits = count == 2 && ParseInt(words[1], command.first) &&
                   ParseInt(words[2], command.second);
            break;
        case Arguments::Milliseconds:
            // from_chars accepts "-5", so the sign needs its own check; 0 is allowed.
            fits = count == 1 && ParseInt(words[1], command.first) && command.first >= 0;
            break;
        case Arguments::Path:
            // Taken from the line, not from the words, so that inner white space survives: "drop
            // my  file.txt" gives "my  file.txt". The line is already trimmed, so the name stands
            // at its start.
            command.path = std::string(Trim(line.substr(name.size())));
            fits = !command.path.empty();
            break;
        case Arguments::Text:  // any text, none included
            command.path = std::string(Trim(line.substr(name.size())));
            fits = true;
            break;
    }
    if (!fits)
        return base::Fail(std::string(form->needs));
    return command;
}

std::string ScriptExcerpt(std::string_view text) {
    return base::Excerpt(text, kExcerptLength);
}

}  // namespace platform
