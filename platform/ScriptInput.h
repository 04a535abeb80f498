#pragma once
// Where a script's lines come from: a descriptor (a file, a pipe, a terminal) read only when
// it has data, so that the program's windows go on answering while whoever writes the script
// takes their time. Knows nothing of what the lines say.
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace platform {

class ScriptInput {
  public:
    enum class Next {
        Line,  // `line` holds the next line
        Wait,  // no whole line yet: WhenReadable calls back once more may have come
        End,   // no more lines
    };

    // Reads `fd`, which stays open as long as the input lives (it is not closed here).
    explicit ScriptInput(int fd);
    ~ScriptInput();

    // The next line without its line feed. Of a line longer than a script line may be, one
    // byte more than that is kept (so that it reads as too long) and the rest skipped; a last
    // line without a line feed is a line too. A read error ends the input.
    Next NextLine(std::string& line);

    // Calls `callback` once, from the message loop, when the input may have more to read.
    void WhenReadable(std::function<void()> callback);

  private:
    bool HasData() const;
    void ReadChunk();

    int fd_;
    std::deque<std::string> lines_;  // whole lines read and not yet taken
    std::string partial_;            // the line under way (empty: none)
    bool atEnd_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> callback_;
};

}  // namespace platform
