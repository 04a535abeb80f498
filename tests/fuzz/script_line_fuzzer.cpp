// Fuzzes the script line reader with arbitrary bytes, line by line as the runner reads them.
// Beyond not crashing: a bad line gets a message of one short line of plain ASCII; a good
// one names a command whose path (or key), if any, is trimmed and not empty (the text that
// type puts in an edit box is trimmed too, and may be empty).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ScriptLine.h"
#include "tests/fuzz/PlainMessage.h"

namespace {

constexpr std::size_t kLongestMessage = 200;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

void Check(std::string_view line, bool firstLine) {
    const base::Result<platform::ScriptCommand> parsed = platform::ParseScriptLine(line, firstLine);
    if (!parsed) {
        if (!IsPlainMessage(parsed.error(), kLongestMessage))
            std::abort();
        return;
    }
    const std::string& path = parsed->path;
    const bool takesPath = parsed->kind == platform::ScriptCommandKind::Snapshot ||
                           parsed->kind == platform::ScriptCommandKind::Screenshot ||
                           parsed->kind == platform::ScriptCommandKind::Drop ||
                           parsed->kind == platform::ScriptCommandKind::Choose ||
                           parsed->kind == platform::ScriptCommandKind::Print ||
                           parsed->kind == platform::ScriptCommandKind::Key;
    const bool takesText = parsed->kind == platform::ScriptCommandKind::Type;
    if (!takesText && takesPath != !path.empty())
        std::abort();
    if (!path.empty() && (kWhiteSpace.find(path.front()) != std::string_view::npos ||
                          kWhiteSpace.find(path.back()) != std::string_view::npos ||
                          path.find('#') != std::string::npos)) {
        std::abort();
    }
    if (parsed->kind == platform::ScriptCommandKind::Sleep && parsed->first < 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    bool firstLine = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        Check(text.substr(0, end), firstLine);
        firstLine = false;
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return 0;
}
