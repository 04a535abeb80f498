#pragma once
// Where a script's lines come from. A stream (a script file) is read a line at a time, as it
// never keeps the reader waiting. A descriptor (standard input: a pipe, a terminal) is read
// only when it has data, so that the program's windows go on answering while whoever writes
// the script takes their time. Knows nothing of what the lines say.
#include <functional>
#include <istream>
#include <memory>
#include <string>

namespace platform {

class ScriptInput {
  public:
    enum class Next {
        Line,  // `line` holds the next line
        Wait,  // no whole line yet: WhenReadable calls back once more may have come
        End,   // no more lines
    };

    static std::unique_ptr<ScriptInput> FromStream(std::istream& stream);
    static std::unique_ptr<ScriptInput> FromDescriptor(int fd);

    virtual ~ScriptInput() = default;

    // The next line without its line feed. Of a line longer than a script line may be, one
    // byte more than that is kept (so that it reads as too long) and the rest skipped; a last
    // line without a line feed is a line too.
    virtual Next NextLine(std::string& line) = 0;

    // Calls `callback` once, from the message loop, when the input may have more to read.
    virtual void WhenReadable(std::function<void()> callback) = 0;
};

}  // namespace platform
