#pragma once
// Drives the running program from a script, one command per line, through the same dispatch
// as a person's mouse and menu: button, menu, click, snapshot, screenshot, state, menustate,
// dialog, type (text into the open dialog's edit box), key (a key pressed where the window
// has the keyboard), drop (a file dropped on the active window), choose (answers the open
// file chooser or print dialog: a path, or cancel), print (the active window's printed page
// as PDF), sleep, quit. Each line runs once the previous
// one's paints and commands have settled; ScriptLine reads each line. A malformed line stops the
// run with a message naming the line (exit code 2); so does a command that cannot be carried out,
// such as a button no open window has (exit code 1). Messages quote outside text as a short escaped
// excerpt.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct ScriptCommand;
class ScriptInput;
using StateLines = std::vector<std::pair<std::string, std::string>>;

class ScriptRunner {
  public:
    // Reads descriptor `fd` (a file, a pipe, a terminal) a line at a time, and only when it
    // has data: the windows go on answering while the script waits for its next line. `state`
    // gives the program's own key=value lines.
    ScriptRunner(int fd, std::function<StateLines()> state, std::ostream& out, std::ostream& err);
    ~ScriptRunner();

    // Schedules the first line; the message loop then runs the script.
    void Start();

  private:
    void Step();
    void Execute(const ScriptCommand& command);
    void Fail(const std::string& message);    // a malformed line: stop with exit code 2
    void Refuse(const std::string& message);  // a command not carried out: exit code 1
    void Quit(int code);

    bool PressButton(int id);
    bool ChooseMenu(int id);
    bool Click(int x, int y);
    bool Snapshot(const std::string& path);
    bool Screenshot(const std::string& path);
    void PrintState();
    void PrintMenuState();
    void PrintDialog();
    bool TypeText(const std::string& text);
    bool PressKey(const std::string& keys);
    bool DropFile(const std::string& path);
    bool AnswerChooser(const std::string& answer);
    bool Print(const std::string& path);

    std::unique_ptr<ScriptInput> input_;
    std::function<StateLines()> state_;
    std::ostream& out_;
    std::ostream& err_;
    int lineNumber_ = 0;
    bool stopped_ = false;
};

}  // namespace platform
