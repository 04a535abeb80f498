#include "platform/ScriptRunner.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <charconv>
#include <string_view>

#include "platform/Application.h"
#include "platform/DialogBox.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

constexpr int kMalformedExit = 2;
constexpr int kFailedExit = 1;
constexpr int kCaptionHeight = 18;
// A longer line is malformed; only this much of it is ever held.
constexpr std::size_t kMaximumLineLength = 4096;
// At most this many bytes of a word or path are quoted in a message.
constexpr std::size_t kExcerptLength = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// ASCII white space, all alike: blank, tab, line feed, vertical tab, form feed, return.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool ParseInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return "";
    const auto last = s.find_last_not_of(kWhiteSpace);
    return std::string(s.substr(first, last - first + 1));
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t start = line.find_first_not_of(kWhiteSpace);
    while (start != std::string_view::npos) {
        const std::size_t end = line.find_first_of(kWhiteSpace, start);
        words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(kWhiteSpace, end);
    }
    return words;
}

// Reads one line without its line feed, keeping at most kMaximumLineLength bytes; `overlong`
// tells that more were skipped. False at the end of the input.
bool ReadLine(std::istream& input, std::string& line, bool& overlong) {
    line.clear();
    overlong = false;
    bool any = false;
    for (int c = input.get(); c != std::istream::traits_type::eof(); c = input.get()) {
        any = true;
        if (c == '\n')
            return true;
        if (line.size() < kMaximumLineLength) {
            line += static_cast<char>(c);
        } else {
            overlong = true;
        }
    }
    return any;
}

// Outside text as a message quotes it: one line of plain ASCII, at most kExcerptLength
// bytes then "...", control bytes, bytes of 0x80 and above and the backslash escaped.
std::string ScriptExcerpt(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text.substr(0, kExcerptLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            shown += "\\\\";
        } else if (byte < 0x20 || byte >= 0x7F) {
            shown += "\\x";
            shown += kHexDigits[byte >> 4];
            shown += kHexDigits[byte & 0x0F];
        } else {
            shown += c;
        }
    }
    if (text.size() > kExcerptLength)
        shown += "...";
    return shown;
}

}  // namespace

ScriptRunner::ScriptRunner(std::istream& input, std::function<StateLines()> state,
                           std::ostream& out, std::ostream& err)
    : input_(input), state_(std::move(state)), out_(out), err_(err) {}

void ScriptRunner::Start() {
    QTimer::singleShot(0, [this] { Step(); });
}

void ScriptRunner::Step() {
    if (stopped_)
        return;
    Application::Instance().FlushPaints();
    std::string line;
    bool overlong = false;
    if (!ReadLine(input_, line, overlong)) {
        Quit(0);
        return;
    }
    ++lineNumber_;
    if (overlong) {
        Fail("the line is longer than " + std::to_string(kMaximumLineLength) + " characters");
        return;
    }
    if (lineNumber_ == 1 && line.starts_with(kByteOrderMark))
        line.erase(0, kByteOrderMark.size());
    if (const auto hash = line.find('#'); hash != std::string::npos)
        line.erase(hash);
    line = Trim(line);
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) {
        QTimer::singleShot(0, [this] { Step(); });
        return;
    }
    const std::string rest = Trim(line.substr(words[0].size()));
    if (words[0] == "sleep") {
        int ms = 0;
        if (words.size() != 2 || !ParseInt(words[1], ms) || ms < 0) {
            Fail("sleep needs a number of milliseconds");
            return;
        }
        QTimer::singleShot(ms, [this] { Step(); });
        return;
    }
    // The next line is scheduled first: a command may open a modal dialog, whose own event
    // loop then runs the following lines.
    QTimer::singleShot(0, [this] { Step(); });
    Execute(words, rest);
    out_.flush();
}

bool ScriptRunner::Execute(const std::vector<std::string>& words, const std::string& rest) {
    const std::string& command = words[0];
    const std::size_t args = words.size() - 1;
    int a = 0;
    int b = 0;
    if (command == "button" || command == "menu") {
        if (args != 1 || !ParseInt(words[1], a)) {
            Fail(command + " needs one number");
            return false;
        }
        return command == "button" ? PressButton(a) : ChooseMenu(a);
    }
    if (command == "click") {
        if (args != 2 || !ParseInt(words[1], a) || !ParseInt(words[2], b)) {
            Fail("click needs two numbers, X and Y");
            return false;
        }
        return Click(a, b);
    }
    if (command == "snapshot" || command == "screenshot") {
        if (rest.empty()) {
            Fail(command + " needs a file path");
            return false;
        }
        return command == "snapshot" ? Snapshot(rest) : Screenshot(rest);
    }
    if (args != 0 && (command == "state" || command == "menustate" || command == "dialog" ||
                      command == "quit")) {
        Fail(command + " takes no arguments");
        return false;
    }
    if (command == "state") {
        PrintState();
    } else if (command == "menustate") {
        PrintMenuState();
    } else if (command == "dialog") {
        PrintDialog();
    } else if (command == "quit") {
        Quit(0);
    } else {
        Fail("unknown command '" + ScriptExcerpt(command) + "'");
        return false;
    }
    return true;
}

void ScriptRunner::Fail(const std::string& message) {
    err_ << "tallyra: script line " << lineNumber_ << ": " << message << std::endl;
    Quit(kMalformedExit);
}

void ScriptRunner::Refuse(const std::string& message) {
    err_ << "tallyra: script line " << lineNumber_ << ": " << message << std::endl;
    Quit(kFailedExit);
}

void ScriptRunner::Quit(int code) {
    if (stopped_)
        return;
    stopped_ = true;
    out_.flush();
    Application& app = Application::Instance();
    if (code != 0) {
        app.PostQuit(code);
        return;
    }
    // As closing the main window would: an open dialog goes first.
    QTimer::singleShot(0, [] {
        Application& app = Application::Instance();
        if (auto* dialog = app.OpenDialog())
            dialog->reject();
        QTimer::singleShot(0, [] {
            Application& app = Application::Instance();
            if (Window* main = app.MainWindow(); main != nullptr && !main->IsClosed()) {
                main->CloseWindow();
            } else {
                app.PostQuit(0);
            }
        });
    });
}

bool ScriptRunner::PressButton(int id) {
    Application& app = Application::Instance();
    if (auto* dialog = app.OpenDialog()) {
        if (dialog->PressButton(id))
            return true;
        Refuse("the open dialog has no button " + std::to_string(id));
        return false;
    }
    const std::vector<Window*> open = app.OpenWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (Window* button = (*it)->FindButton(id)) {
            for (auto* push : (*it)->Host()->Client()->findChildren<QPushButton*>()) {
                if (push->property("tallyraButtonId").toInt() == id) {
                    push->setFocus(Qt::MouseFocusReason);
                    push->click();
                    return true;
                }
            }
            return app.NotifyParent(button);
        }
    }
    Refuse("no open window has a button " + std::to_string(id));
    return false;
}

bool ScriptRunner::ChooseMenu(int id) {
    Application& app = Application::Instance();
    if (app.OpenDialog() != nullptr) {
        Refuse("menu " + std::to_string(id) + " refused: a dialog is open");
        return false;
    }
    Window* active = app.ActiveWindow();
    if (active == nullptr || !active->HasMenuItem(id)) {
        Refuse("menu " + std::to_string(id) + " refused: the active window has no such item");
        return false;
    }
    if (!active->IsMenuItemEnabled(id)) {
        Refuse("menu " + std::to_string(id) + " refused: the item is grayed");
        return false;
    }
    for (QAction* action : active->Host()->Actions(id)) {
        action->trigger();
        break;
    }
    return true;
}

bool ScriptRunner::Click(int x, int y) {
    Application& app = Application::Instance();
    Window* active = app.ActiveWindow();
    if (app.OpenDialog() != nullptr) {
        Refuse("click refused: a dialog is open");
        return false;
    }
    if (active == nullptr || x < 0 || y < 0 || x >= Window::kClientWidth ||
        y >= Window::kClientHeight) {
        Refuse("click refused: the position is outside the client area");
        return false;
    }
    app.SendMouse(active, WM_LBUTTONDOWN, x, y);
    if (!active->IsClosed())
        app.SendMouse(active, WM_LBUTTONUP, x, y);
    return true;
}

bool ScriptRunner::Snapshot(const std::string& path) {
    Application& app = Application::Instance();
    app.FlushPaints();
    Window* active = app.ActiveWindow();
    std::string error;
    if (active == nullptr) {
        Refuse("no window is open to take a snapshot of");
        return false;
    }
    if (!active->ClientSurface().SavePng(path, error)) {
        Refuse("cannot write " + ScriptExcerpt(path));
        return false;
    }
    return true;
}

bool ScriptRunner::Screenshot(const std::string& path) {
    Application& app = Application::Instance();
    app.FlushPaints();
    Window* active = app.ActiveWindow();
    if (active == nullptr || active->Host() == nullptr) {
        Refuse("no window is open to take a screenshot of");
        return false;
    }
    QWidget* top = active->Host()->TopLevel();
    QImage image = top->grab().toImage();
    if (auto* dialog = app.OpenDialog()) {
        // The dialog stands over the window where the person sees it, under its caption bar
        // (drawn here when the platform has no window manager to draw it).
        QPainter painter(&image);
        const QPoint at = dialog->geometry().topLeft() - top->geometry().topLeft();
        const QImage content = dialog->Grab();
        if (dialog->geometry().top() - dialog->frameGeometry().top() < kCaptionHeight) {
            const QRect bar(at.x(), at.y() - kCaptionHeight, content.width(), kCaptionHeight);
            painter.fillRect(bar, QColor(0x00, 0x00, 0x80));
            painter.setPen(Qt::white);
            painter.drawText(bar, Qt::AlignCenter, dialog->windowTitle());
        }
        painter.drawImage(at, content);
    }
    if (!image.save(QString::fromStdString(path), "PNG")) {
        Refuse("cannot write " + ScriptExcerpt(path));
        return false;
    }
    return true;
}

void ScriptRunner::PrintState() {
    Application& app = Application::Instance();
    for (const auto& [key, value] : state_())
        out_ << key << '=' << value << '\n';
    Window* active = app.ActiveWindow();
    out_ << "active_caption=" << (active != nullptr ? active->Title : "") << '\n';
    auto* dialog = app.OpenDialog();
    out_ << "dialog_caption=" << (dialog != nullptr ? dialog->Resource().caption : "") << '\n';
}

void ScriptRunner::PrintMenuState() {
    for (Window* window : Application::Instance().OpenWindows()) {
        for (const MenuItemState& item : window->MenuItems()) {
            out_ << window->Title << '\t' << item.id << '\t'
                 << (item.enabled ? "enabled" : "grayed") << '\t' << item.text << '\n';
        }
    }
}

void ScriptRunner::PrintDialog() {
    auto* dialog = Application::Instance().OpenDialog();
    if (dialog == nullptr) {
        Refuse("no dialog is open");
        return;
    }
    out_ << dialog->Resource().caption << '\n';
    for (const DialogControl& control : dialog->Resource().controls) {
        if (control.kind == ControlKind::StaticText || control.kind == ControlKind::CenteredText) {
            out_ << control.text << '\n';
        }
    }
}

}  // namespace platform
