#include "platform/Application.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "platform/DialogBox.h"
#include "platform/FileChooser.h"
#include "platform/Resources.h"
#include "platform/SurfaceImage.h"
#include "platform/WindowHost.h"

namespace platform {

Application& Application::Instance() {
    static Application app;
    return app;
}

void Application::SetProgramIcon(const std::vector<Surface>& sizes) {
    QIcon icon;
    for (const Surface& size : sizes)
        icon.addPixmap(QPixmap::fromImage(ToQImage(size)));
    QApplication::setWindowIcon(icon);
}

void Application::MakeWindow(Window* window) {
    if (window != nullptr)
        window->Create();
}

Window* Application::ActiveWindow() const {
    return open_.empty() ? nullptr : open_.back();
}

// Starts from the active window and narrows to a button's object only if Qt's focus lies inside
// that window's client area. Focus in a dialog or elsewhere therefore still gives the active
// window.
Window* Application::FocusWindow() const {
    Window* active = ActiveWindow();
    if (active == nullptr || active->Host() == nullptr)
        return active;
    // A push button of the active window may hold the focus; it has an object of its own.
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
        if (active->Host()->Client()->isAncestorOf(button)) {
            if (Window* object = active->FindButton(button->property("tallyraButtonId").toInt())) {
                return object;
            }
        }
    }
    return active;
}

std::vector<Window*> Application::OpenWindows() const {
    return open_;
}

// Refuses commands above the program's own range, then offers the command to one window after
// another until a handler takes it.
bool Application::SendCommand(Window* receiver, int command) {
    if (command > kLastProgramCommand || receiver == nullptr)
        return false;
    const Message msg{WM_COMMAND, command};
    Window* target = FocusWindow();
    if (target == nullptr)
        target = receiver;
    // Search the target, and while the command was addressed to another window, its parents
    // (a push button thus hands every command to its window).
    while (target != nullptr) {
        if (target->Dispatch(KeyKind::Command, msg))
            return true;
        // The receiver is the last window asked; its parents are not. With a button focused, the
        // button is asked first, then its parent, and the walk stops there if that is the
        // receiver.
        if (target == receiver)
            return false;
        target = target->Parent();
    }
    return false;
}

// Sent as the button's own id with the button attached, so the parent can tell it from a menu
// command, which SendCommand() sends without a control.
bool Application::NotifyParent(Window* button) {
    if (button == nullptr || button->IsClosed() || !dialogs_.empty())
        return false;
    Window* parent = button->Parent();
    if (parent == nullptr || parent->IsClosed())
        return false;
    const Message msg{WM_COMMAND, button->ButtonId(), button};
    return parent->Dispatch(KeyKind::Child, msg);
}

bool Application::SendKey(Window* window, int key, Window* control) {
    if (window == nullptr || window->IsClosed() || !dialogs_.empty())
        return false;
    const Message msg{WM_KEYDOWN, key, control};
    return window->Dispatch(KeyKind::Message, msg);
}

bool Application::SendMouse(Window* window, int message, int x, int y) {
    if (window == nullptr || window->IsClosed() || !dialogs_.empty())
        return false;
    Message msg{message};
    msg.x = x;
    msg.y = y;
    return window->Dispatch(KeyKind::Message, msg);
}

int Application::DialogBox(Window* parent, std::string_view resourceName) {
    const DialogResource* resource = ResourceRegistry::FindDialog(resourceName);
    if (resource == nullptr)
        return -1;
    return DialogBox(parent, *resource);
}

int Application::DialogBox(Window* parent, const DialogResource& resource,
                           std::map<int, std::string>* editTexts) {
    // Made on the heap and watched: in the frame it is the frame's child, and whatever ends
    // the run while it is open must not leave the frame to delete what the stack would.
    auto* const made = new class DialogBox(parent, resource);
    QPointer<class DialogBox> dialog = made;
    dialogs_.push_back(made);
    const int result = dialog->exec();
    std::erase(dialogs_, made);
    if (dialog == nullptr)
        return 0;
    if (editTexts != nullptr)
        *editTexts = dialog->EditTexts();
    dialog->ReturnKeyboard();
    delete dialog;
    return result;
}

void Application::FlushPaints() {
    // Walks a copy, because a paint handler may open or close windows and so change open_.
    for (Window* window : std::vector<Window*>(open_))
        window->ProcessPendingPaint();
}

void Application::PostQuit(int code) {
    // The first code wins: after PostQuit(2), a later PostQuit(0) still ends the loop with 2.
    if (!quitting_)
        quitCode_ = code;
    quitting_ = true;
    // Without a running loop there is nothing to end yet: Run() returns at once. (Qt would
    // otherwise remember the request and end the next loop at its start, a dialog's too.)
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(quitCode_);
}

void Application::EndRun(int code) {
    OpenChooser::Cancel();
    // Every open dialog closes, the topmost first; each one's own loop returns in turn.
    for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it)
        (*it)->reject();
    // The dialog's own loop returns first; the windows go from the main loop.
    QTimer::singleShot(0, [this, code] {
        PostQuit(code);
        if (main_ != nullptr && !main_->IsClosed())
            main_->CloseWindow();
    });
}

int Application::Run() {
    if (quitting_)
        return 0;
    return QApplication::exec();
}

void Application::Reset() {
    // Closing may take a window out of open_, so a copy is walked here too.
    for (Window* window : std::vector<Window*>(open_))
        window->CloseWindow();
    // Closed windows may still be waiting in DeleteLater() timers, and Qt objects for their
    // deferred deletion. Both are run now, before the state is cleared; processEvents() leaves
    // deferred deletions alone, so they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_ = nullptr;
    open_.clear();
    classes_.clear();
    quitting_ = false;
    quitCode_ = 0;
}

bool Application::ClassRegistered(std::string_view name) const {
    return FindClass(name);
}

// A name already known keeps its first definition; the later one is ignored.
void Application::RegisterClass(std::string_view name, const WindowClass& wc) {
    if (!ClassRegistered(name))
        classes_.emplace_back(std::string(name), wc);
}

// The pointer reaches into classes_, so use it before the next registration or Reset().
const WindowClass* Application::FindClass(std::string_view name) const {
    for (const auto& [className, wc] : classes_) {
        if (className == name)
            return &wc;
    }
    return nullptr;
}

void Application::AddOpenWindow(Window* window) {
    if (std::find(open_.begin(), open_.end(), window) == open_.end())
        open_.push_back(window);
}

void Application::RemoveOpenWindow(Window* window) {
    std::erase(open_, window);
}

// Puts the deletion off until the event loop next runs, so that a window can ask for it from
// inside one of its own methods.
void Application::DeleteLater(Window* window) {
    QTimer::singleShot(0, [window] { delete window; });
}

}  // namespace platform
