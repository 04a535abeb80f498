#pragma once
// The desktop's own choosers: the file chooser (QFileDialog, which goes through the desktop
// portal where one runs) and the print dialog, modal over the program's frame. One is open at
// a time; a script answers the open one (`choose PATH`, `choose cancel`), and the end of the
// run (the close button, Alt+F4, SIGTERM, `quit`) cancels it first. In a script run the
// chooser is Qt's own, the same on every machine, so that a script can answer it.
//
// It knows nothing of what the file is for: the caller reads or writes it.
#include <functional>
#include <optional>
#include <string>

namespace platform {

class Window;

enum class ChooserPurpose { Open, Save };

struct FileChoice {
    ChooserPurpose purpose = ChooserPurpose::Open;
    std::string caption;  // the chooser's title: "Open Record"
    std::string filter;   // "Draw records (*.csv);;All files (*)"
    // Where the chooser starts: a folder, a file in its folder, or a bare file name in the
    // home folder; empty: the home folder (the download folder with fromDownloads, where
    // there is one).
    std::string suggested;
    bool fromDownloads = false;
    std::string defaultSuffix;  // added to a name typed without one (Save), without the dot
};

// Asks for a file, modal over `owner`'s frame: the path chosen, or nothing when the user
// cancelled. A save chooser asks before an existing file is replaced (the desktop's own
// question); a script's answer stands for both.
std::optional<std::string> ChooseFile(const Window* owner, const FileChoice& choice);

// What the script runner and the end of the run see of the open chooser.
class OpenChooser {
  public:
    // Whether a chooser is open, and its caption (empty when none is open).
    static bool IsOpen();
    static std::string Caption();
    // Answers the open chooser with `path` (a file chosen) or nothing (cancelled): false when
    // no chooser is open.
    static bool Answer(const std::optional<std::string>& path);
    // Cancels the open chooser, if any.
    static void Cancel();

    // For the print dialog (Printing.cpp), which registers itself as the open chooser while
    // it runs: what an answer with a path does to it, and the dialog to end.
    struct Registration {
        std::string caption;
        std::function<void(const std::optional<std::string>&)> answer;
    };
    static void Register(Registration registration);
    static void Unregister();
};

// Whether choosers are Qt's own, for a run driven by a script; off by default.
void UseProgramsOwnChoosers(bool own);
bool UsesProgramsOwnChoosers();

}  // namespace platform
