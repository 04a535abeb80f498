/*
 * Carries out a script on Qt's event loop, one line for each Step. Step reads a line, has it
 * parsed, schedules the following Step and passes the command to Execute, which picks the method
 * for it. Because steps are timer events, they go on running inside the event loop of a modal
 * dialog that an earlier command opened, and so later lines can answer that dialog. Malformed
 * lines end in Fail, commands that cannot be carried out in Refuse; both go through Quit, which
 * sets stopped_ so that steps still pending do nothing.
 */
#include "platform/ScriptRunner.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "base/ExitCodes.h"
#include "platform/Application.h"
#include "platform/DialogBox.h"
#include "platform/FileChooser.h"
#include "platform/Printing.h"
#include "platform/ScriptInput.h"
#include "platform/ScriptKeys.h"
#include "platform/ScriptLine.h"
#include "platform/SurfaceImage.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

// `choose cancel` cancels the chooser; a file of that name is chosen as ./cancel.
constexpr const char* kCancelAnswer = "cancel";

}  // namespace

// The streams are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(int fd, std::function<StateLines()> state, std::ostream& out,
                           std::ostream& err)
    : input_(std::make_unique<ScriptInput>(fd)), state_(std::move(state)), out_(out), err_(err) {
    // A chooser a script can answer: Qt's own, not the desktop's.
    UseProgramsOwnChoosers(true);
}

// Defined here, where ScriptInput is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
ScriptRunner::~ScriptRunner() = default;

// No line runs before the event loop does. The timers here and in Step hold `this`, so the runner
// must stay alive while they can still fire.
void ScriptRunner::Start() {
    QTimer::singleShot(0, [this] { Step(); });
}

void ScriptRunner::Step() {
    // A step scheduled before Quit still arrives; it must not read another line.
    if (stopped_)
        return;
    Application::Instance().FlushPaints();
    std::string line;
    switch (input_->NextLine(line)) {
        case ScriptInput::Next::Line:
            break;
        case ScriptInput::Next::Wait:
            // Returns without counting a line or setting a timer: the callback starts Step afresh
            // once there is input, and the event loop is free until then.
            input_->WhenReadable([this] { Step(); });
            return;
        case ScriptInput::Next::End:
            Quit(base::kExitDone);
            return;
    }
    // Blank and comment lines count too, so the number in a message is the line's place in the
    // script.
    ++lineNumber_;
    const base::Result<ScriptCommand> parsed = ParseScriptLine(line, lineNumber_ == 1);
    if (!parsed) {
        Fail(parsed.error());
        return;
    }
    const ScriptCommand& command = *parsed;
    // The delay of the timer is the sleep itself, so windows keep answering meanwhile. The next
    // step is scheduled here alone; falling through would schedule a second one.
    if (command.kind == ScriptCommandKind::Sleep) {
        QTimer::singleShot(command.first, [this] { Step(); });
        return;
    }
    if (command.kind == ScriptCommandKind::Drop) {
        // The window takes a dropped file once the drop has ended: the next line follows
        // that, inside the modal dialog it may open.
        Execute(command);
        QTimer::singleShot(0, [this] { Step(); });
        out_.flush();
        return;
    }
    // The next line is scheduled first: a command may open a modal dialog, whose own event
    // loop then runs the following lines.
    QTimer::singleShot(0, [this] { Step(); });
    // May return long after the following lines have run, when the command opened a modal dialog.
    // `command` belongs to this call's own `parsed`, so those nested steps do not disturb it.
    Execute(command);
    out_.flush();
}

// The methods' bool results are not looked at: a refused command has already reported itself and
// stopped the run through Refuse. Sleep does nothing here because Step has dealt with it.
void ScriptRunner::Execute(const ScriptCommand& command) {
    switch (command.kind) {
        case ScriptCommandKind::Blank:
        case ScriptCommandKind::Sleep:
            break;
        case ScriptCommandKind::Button:
            PressButton(command.first);
            break;
        case ScriptCommandKind::Menu:
            ChooseMenu(command.first);
            break;
        case ScriptCommandKind::Click:
            Click(command.first, command.second);
            break;
        case ScriptCommandKind::Snapshot:
            Snapshot(command.path);
            break;
        case ScriptCommandKind::Screenshot:
            Screenshot(command.path);
            break;
        case ScriptCommandKind::State:
            PrintState();
            break;
        case ScriptCommandKind::MenuState:
            PrintMenuState();
            break;
        case ScriptCommandKind::Dialog:
            PrintDialog();
            break;
        case ScriptCommandKind::Drop:
            DropFile(command.path);
            break;
        case ScriptCommandKind::Choose:
            AnswerChooser(command.path);
            break;
        case ScriptCommandKind::Print:
            Print(command.path);
            break;
        case ScriptCommandKind::Type:
            TypeText(command.path);
            break;
        case ScriptCommandKind::Key:
            PressKey(command.path);
            break;
        case ScriptCommandKind::Quit:
            Quit(base::kExitDone);
            break;
    }
}

void ScriptRunner::Fail(const std::string& message) {
    err_ << "tallyra: script line " << lineNumber_ << ": " << message << std::endl;
    Quit(base::kExitUsage);
}

void ScriptRunner::Refuse(const std::string& message) {
    err_ << "tallyra: script line " << lineNumber_ << ": " << message << std::endl;
    Quit(base::kExitError);
}

// The first call decides the exit code; later ones return at once. An error code is posted
// straight away and leaves the windows as they are, while a normal end closes things in order:
// chooser, dialog, main window.
void ScriptRunner::Quit(int code) {
    if (stopped_)
        return;
    // Set before anything is closed, since steps may still fire in the event loops that run until
    // then.
    stopped_ = true;
    out_.flush();
    Application& app = Application::Instance();
    if (code != base::kExitDone) {
        app.PostQuit(code);
        return;
    }
    // As closing the main window would: an open chooser or dialog goes first.
    QTimer::singleShot(0, [] {
        Application& app = Application::Instance();
        OpenChooser::Cancel();
        if (auto* dialog = app.OpenDialog())
            dialog->reject();
        // A second turn of the event loop lets the rejected dialog's own loop end before the main
        // window is closed.
        QTimer::singleShot(0, [] {
            Application& app = Application::Instance();
            if (Window* main = app.MainWindow(); main != nullptr && !main->IsClosed()) {
                main->CloseWindow();
            } else {
                // With no main window left to close, the quit has to be posted directly.
                app.PostQuit(base::kExitDone);
            }
        });
    });
}

// Looks where a person could press: an open chooser refuses the command, an open dialog is
// searched alone, and the windows come into it when neither is open.
bool ScriptRunner::PressButton(int id) {
    Application& app = Application::Instance();
    // A chooser is modal over everything: only `choose` answers it.
    if (OpenChooser::IsOpen()) {
        Refuse("button " + std::to_string(id) + " refused: a file chooser is open");
        return false;
    }
    if (auto* dialog = app.OpenDialog()) {
        if (dialog->PressButton(id))
            return true;
        Refuse("the open dialog has no button " + std::to_string(id));
        return false;
    }
    const std::vector<Window*> open = app.OpenWindows();
    // Searched from the back of the list, so if two windows have a button with this id, the one
    // later in the list gets the press.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (Window* button = (*it)->FindButton(id)) {
            for (auto* push : (*it)->Host()->Client()->findChildren<QPushButton*>()) {
                if (push->property("tallyraButtonId").toInt() == id) {
                    // click() does not move the keyboard focus as a real mouse press does, and a
                    // later `key` line depends on where the focus is.
                    push->setFocus(Qt::MouseFocusReason);
                    push->click();
                    // Leaves both loops at once, as the click may have closed windows or changed
                    // the widgets being walked.
                    return true;
                }
            }
            // No push button carries this id, so the button's parent is notified directly.
            return app.NotifyParent(button);
        }
    }
    Refuse("no open window has a button " + std::to_string(id));
    return false;
}

// The checks go from the general to the particular, so the message names the first obstacle: an
// open dialog, a missing item, a grayed item.
bool ScriptRunner::ChooseMenu(int id) {
    Application& app = Application::Instance();
    if (app.OpenDialog() != nullptr || OpenChooser::IsOpen()) {
        Refuse("menu " + std::to_string(id) + " refused: a dialog is open" +
               (OpenChooser::IsOpen() ? " (a file chooser)" : ""));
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
        // Only the first action is triggered; triggering several for the same id would run the
        // command more than once.
        break;
    }
    return true;
}

// A drop as the desktop delivers it: the drag enters the active window, and if it is
// accepted the file is dropped there.
bool ScriptRunner::DropFile(const std::string& path) {
    Application& app = Application::Instance();
    Window* active = app.ActiveWindow();
    if (app.OpenDialog() != nullptr || OpenChooser::IsOpen()) {
        Refuse("drop refused: a dialog is open");
        return false;
    }
    if (active == nullptr || active->Host() == nullptr) {
        Refuse("drop refused: no window is open");
        return false;
    }
    QWidget* target = active->Host()->TopLevel();
    // Both events point to this local object, which works because sendEvent returns only after the
    // event has been handled.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Cleared so that the test below sees an acceptance given by the window's own handler.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(target, &enter);
    if (!target->acceptDrops() || !enter.isAccepted()) {
        Refuse("drop refused: the active window takes no files");
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return true;
}

// The chooser was opened by an earlier line, and its event loop is what runs this one.
bool ScriptRunner::AnswerChooser(const std::string& answer) {
    const std::optional<std::string> path =
        answer == kCancelAnswer ? std::nullopt : std::optional<std::string>(answer);
    if (!OpenChooser::Answer(path)) {
        Refuse("choose refused: no file chooser is open");
        return false;
    }
    return true;
}

// Writes the PDF without going through a print dialog, and needs no more than an active window: an
// open dialog does not refuse it.
bool ScriptRunner::Print(const std::string& path) {
    Application& app = Application::Instance();
    Window* active = app.ActiveWindow();
    if (active == nullptr) {
        Refuse("no window is open to print");
        return false;
    }
    if (const base::Status written = WritePdf(*active, path); !written) {
        Refuse(written.error());
        return false;
    }
    return true;
}

bool ScriptRunner::Click(int x, int y) {
    Application& app = Application::Instance();
    Window* active = app.ActiveWindow();
    if (app.OpenDialog() != nullptr || OpenChooser::IsOpen()) {
        Refuse("click refused: a dialog is open");
        return false;
    }
    // Positions count from 0, so the last valid x is kClientWidth - 1 and the last valid y is
    // kClientHeight - 1.
    if (active == nullptr || x < 0 || y < 0 || x >= Window::kClientWidth ||
        y >= Window::kClientHeight) {
        Refuse("click refused: the position is outside the client area");
        return false;
    }
    app.SendMouse(active, WM_LBUTTONDOWN, x, y);
    // The press may already have closed the window, which must then get no release.
    if (!active->IsClosed())
        app.SendMouse(active, WM_LBUTTONUP, x, y);
    return true;
}

// Saves the client area's own pixels, so an open dialog or the frame around it is not in the
// picture; Screenshot shows those.
bool ScriptRunner::Snapshot(const std::string& path) {
    Application& app = Application::Instance();
    // Paints still waiting are made first, or the file would show the surface as it was before
    // them.
    app.FlushPaints();
    Window* active = app.ActiveWindow();
    if (active == nullptr) {
        Refuse("no window is open to take a snapshot of");
        return false;
    }
    if (const base::Status saved = active->ClientSurface().SavePng(path); !saved) {
        Refuse(saved.error());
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
    // The frame as it is seen: an open dialog is drawn inside it.
    const QImage image = active->Host()->TopLevel()->grab().toImage();
    if (const base::Status written = WritePng(image, path); !written) {
        Refuse(written.error());
        return false;
    }
    return true;
}

// The program's own lines come first, then four from the platform layer. Those four are printed
// even when nothing is open, with an empty value, so a reader of the output finds the same keys
// each time.
void ScriptRunner::PrintState() {
    Application& app = Application::Instance();
    for (const auto& [key, value] : state_())
        out_ << key << '=' << value << '\n';
    Window* active = app.ActiveWindow();
    out_ << "active_caption=" << (active != nullptr ? active->Title : "") << '\n';
    out_ << "chooser_caption=" << OpenChooser::Caption() << '\n';
    auto* dialog = app.OpenDialog();
    // Where the dialog stands over the window's client area, border and caption included.
    std::string place;
    // Without a dialog the rectangle is empty and `place` stays so. A dialog from (10, 20) to
    // (210, 120) gives "dialog_rect=10,20,210,120".
    if (const Rect r = dialog != nullptr ? dialog->PlaceInClient() : Rect{}; !r.IsEmpty()) {
        place = std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                std::to_string(r.right) + "," + std::to_string(r.bottom);
    }
    out_ << "dialog_rect=" << place << '\n';
    out_ << "dialog_caption=" << (dialog != nullptr ? dialog->Resource().caption : "") << '\n';
}

// Covers all open windows, not just the active one. The fields are separated by tabs: title, id,
// enabled or grayed, text, and a fifth field for checkable items alone, so a line has four or five
// fields.
void ScriptRunner::PrintMenuState() {
    for (Window* window : Application::Instance().OpenWindows()) {
        for (const MenuItemState& item : window->MenuItems()) {
            out_ << window->Title << '\t' << item.id << '\t'
                 << (item.enabled ? "enabled" : "grayed") << '\t' << item.text;
            if (item.checkable)
                out_ << '\t' << (item.checked ? "checked" : "unchecked");
            out_ << '\n';
        }
    }
}

void ScriptRunner::PrintDialog() {
    auto* dialog = Application::Instance().OpenDialog();
    // Unlike `state`, which prints empty values, asking for the texts of a dialog that is not
    // there stops the run.
    if (dialog == nullptr) {
        Refuse("no dialog is open");
        return;
    }
    out_ << dialog->Resource().caption << '\n';
    for (const std::string& text : dialog->ShownTexts())
        out_ << text << '\n';
}

// An open dialog does not refuse a key, as it does a click or a menu command: the key goes to the
// widget that has the keyboard in the frame, which may be the dialog's.
bool ScriptRunner::PressKey(const std::string& keys) {
    Window* active = Application::Instance().ActiveWindow();
    if (active == nullptr || active->Host() == nullptr) {
        Refuse("key refused: no window is open");
        return false;
    }
    // A chooser is modal over the frame: only `choose` answers it.
    if (OpenChooser::IsOpen()) {
        Refuse("key refused: a file chooser is open");
        return false;
    }
    if (!PressScriptKeys(active->Host()->TopLevel(), keys)) {
        // The key text comes from the script, so it is quoted as an excerpt that keeps the message
        // to one line of plain ASCII.
        Refuse("key refused: '" + ScriptExcerpt(keys) + "' names no key");
        return false;
    }
    return true;
}

// The parser has trimmed the text and lets it be empty: a bare "type" arrives here as "".
bool ScriptRunner::TypeText(const std::string& text) {
    auto* dialog = Application::Instance().OpenDialog();
    if (dialog == nullptr) {
        Refuse("type refused: no dialog is open");
        return false;
    }
    if (!dialog->TypeText(text)) {
        Refuse("type refused: the open dialog has no edit box");
        return false;
    }
    return true;
}

}  // namespace platform
