/*
 * Keeps a window's picture in a surface of its own and lets the Qt widgets only show it.
 * Invalidating adds to a pending rectangle and asks the client widget to update; its paint event
 * then calls back to run Paint into the surface and shows the result. Create builds the host and,
 * before showing it, gives it the menu and the buttons already added. Closing runs in two stages:
 * WM_DESTROY and the widgets' removal happen at once, while the object itself is handed to
 * Application for later deletion, so a handler may close its own window.
 */
#include "platform/Window.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "base/ExitCodes.h"
#include "platform/Application.h"
#include "platform/Frame.h"
#include "platform/Resources.h"
#include "platform/SurfaceImage.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

constexpr Rect kClientRect{0, 0, Window::kClientWidth, Window::kClientHeight};

QIcon IconFromSurface(const Surface& s) {
    return QIcon(QPixmap::fromImage(ToQImage(s)));
}

}  // namespace

Window::Window(Window* parent, std::string caption) : Title(std::move(caption)), parent_(parent) {
    if (parent_ != nullptr)
        parent_->children_.push_back(this);
}

Window::~Window() {
    // Each child erases itself from children_ as it is deleted, so the loop walks a copy. Children
    // go first because their hosts may borrow this window's frame.
    for (Window* child : std::vector<Window*>(children_))
        delete child;
    if (parent_ != nullptr)
        std::erase(parent_->children_, this);
    if (host_)
        host_->Destroy();
    Application& app = Application::Instance();
    app.RemoveOpenWindow(this);
    if (app.MainWindow() == this)
        app.SetMainWindow(nullptr);
}

Window* Window::AddButton(int id, std::string caption, int x, int y, int width, int height) {
    auto* button = new Window(this, std::move(caption));
    button->buttonId_ = id;
    // Right and bottom are exclusive: x 10, y 20, size 80 by 24 gives {10, 20, 90, 44}, and the
    // host subtracts to get the size back.
    button->buttonRect_ = {x, y, x + width, y + height};
    // Before Create there is no host; the button then waits in children_ until Create makes its
    // widget.
    if (host_)
        host_->AddButton(button);
    return button;
}

Window* Window::FindButton(int id) const {
    for (Window* child : children_) {
        if (child->IsButton() && child->buttonId_ == id && !child->closed_)
            return child;
    }
    return nullptr;
}

// Unlike FindButton, this doesn't filter out closed buttons, which stay in children_ while their
// parent is being torn down.
std::vector<const Window*> Window::Buttons() const {
    std::vector<const Window*> buttons;
    for (const Window* child : children_) {
        if (child->IsButton())
            buttons.push_back(child);
    }
    return buttons;
}

void Window::GetWindowClass(WindowClass& wc) {
    wc.background = nullptr;
}

void Window::Paint(HDC, bool, const Rect&) {}

bool Window::Dispatch(KeyKind kind, const Message& msg) {
    const HandlerTable* table = Handlers();
    if (table == nullptr)
        return false;
    // Messages are looked up by message number, every other kind by the id the message carries.
    const Handler* handler = table->Find(kind, kind == KeyKind::Message ? msg.message : msg.id);
    if (handler == nullptr)
        return false;
    (*handler)(*this, msg);
    return true;
}

void Window::DefaultProcessing(const Message& msg) {
    if (msg.message == WM_DESTROY && this == Application::Instance().MainWindow()) {
        Application::Instance().PostQuit(base::kExitDone);
    }
}

void Window::Create() {
    if (host_ || IsButton())
        return;
    Application& app = Application::Instance();
    // Set-up is keyed by class name alone, so GetWindowClass isn't asked again for a later window
    // of the same name.
    if (!app.ClassRegistered(ClassName())) {
        WindowClass wc;
        GetWindowClass(wc);
        app.RegisterClass(ClassName(), wc);
    }
    const WindowClass* wc = app.FindClass(ClassName());
    background_ = wc->background != nullptr ? wc->background->color : color::White;

    // A screen shows in its parent's frame, in place of the window beneath it.
    host_ = std::make_unique<WindowHost>(this, parent_ != nullptr ? parent_->host_.get() : nullptr);
    if (parent_ == nullptr) {
        if (auto icon = ResourceRegistry::LoadImage(wc->iconName); icon && !wc->iconName.empty())
            host_->TopLevel()->setWindowIcon(IconFromSurface(*icon));
    }
    if (!Attr.menuName.empty()) {
        if (const MenuResource* menu = ResourceRegistry::FindMenu(Attr.menuName)) {
            host_->BuildMenu(*menu);
        }
    }
    for (Window* child : children_) {
        if (child->IsButton())
            host_->AddButton(child);
    }
    // The surface starts in the background colour, and the whole client area is marked so that the
    // first paint draws everything.
    surface_ = Surface(kClientWidth, kClientHeight, background_);
    InvalidateRect(nullptr, true);
    app.AddOpenWindow(this);
    if (Attr.style & WS_VISIBLE)
        host_->Show();
}

void Window::SetCaption(std::string caption) {
    if (caption == Title)
        return;
    Title = std::move(caption);
    if (host_)
        host_->TopLevel()->RefreshCaption();
}

void Window::CloseWindow() {
    if (closed_)
        return;
    // The tree comes down while parent_ is still set, so WM_DESTROY handlers can reach the parent.
    DestroyTree();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
    Application::Instance().DeleteLater(this);
}

void Window::DestroyTree() {
    // Set before any handler runs: a CloseWindow call from a WM_DESTROY handler then returns at
    // once instead of starting a second teardown.
    closed_ = true;
    for (Window* child : std::vector<Window*>(children_)) {
        if (!child->closed_)
            child->DestroyTree();
    }
    if (!IsButton()) {
        const Message destroy{WM_DESTROY};
        // A handler found for WM_DESTROY replaces the default, including the main window's quit.
        if (!Dispatch(KeyKind::Message, destroy))
            DefaultProcessing(destroy);
    }
    Application::Instance().RemoveOpenWindow(this);
    // The widgets go now; the object stays until its handler has returned, drawing nowhere.
    host_.reset();
}

void Window::InvalidateRect(const Rect* rect, bool erase) {
    // A null rectangle means the whole client area; others are clipped, so {600, 400, 700, 500}
    // becomes {600, 400, 638, 440}.
    const Rect r = (rect != nullptr ? *rect : kClientRect).Intersect(kClientRect);
    if (r.IsEmpty())
        return;
    invalid_ = invalid_.Unite(r);
    // One request to erase holds until the next paint, even if later requests don't ask for it.
    eraseInvalid_ = eraseInvalid_ || erase;
    if (host_)
        host_->Client()->update();
}

void Window::ProcessPendingPaint() {
    if (invalid_.IsEmpty() || closed_)
        return;
    const Rect r = invalid_;
    const bool erase = eraseInvalid_;
    // Cleared before Paint runs, so an InvalidateRect made while painting is kept for the next
    // paint rather than wiped afterwards.
    invalid_ = {};
    eraseInvalid_ = false;
    DeviceContext dc(&surface_, r);
    // The background goes in as the paint first draws: a paint that begins by filling the
    // whole area (as most screens' frames do) leaves it nothing to write.
    if (erase)
        surface_.DeferFill(r, background_);
    Paint(&dc, erase, r);
    PresentRect(r);
}

// Leaves invalid_ alone, so this alone causes no Paint call; the widget copies the surface again
// and draws the mark over it.
void Window::InvalidateKeyboardMark() {
    if (host_)
        host_->Client()->update();
}

// The caller owns the context and must hand it to ReleaseDC, which puts the drawn area on screen
// and frees it.
HDC Window::GetDC() {
    return new DeviceContext(&surface_, kClientRect);
}

void Window::ReleaseDC(HDC dc) {
    if (dc == nullptr)
        return;
    PresentRect(dc->Drawn());
    delete dc;
}

void Window::PresentRect(const Rect& r) {
    if (host_)
        host_->Client()->Present(r);
}

// Only the MF_GRAYED bit counts; flags without it enable the item. Several actions may share an id
// and all are changed, while the query methods read the first.
bool Window::EnableMenuItem(int id, int flags) {
    if (!host_)
        return false;
    const std::vector<QAction*> actions = host_->Actions(id);
    for (QAction* action : actions)
        action->setEnabled((flags & MF_GRAYED) == 0);
    return !actions.empty();
}

bool Window::IsMenuItemEnabled(int id) const {
    if (!host_)
        return false;
    const std::vector<QAction*> actions = host_->Actions(id);
    return !actions.empty() && actions.front()->isEnabled();
}

bool Window::HasMenuItem(int id) const {
    if (!host_)
        return false;
    const std::vector<QAction*> actions = host_->Actions(id);
    return !actions.empty() && actions.front()->isVisible();
}

bool Window::CheckMenuItem(int id, bool checked) {
    if (!host_)
        return false;
    const std::vector<QAction*> actions = host_->Actions(id);
    for (QAction* action : actions)
        action->setChecked(checked);
    return !actions.empty();
}

bool Window::IsMenuItemChecked(int id) const {
    if (!host_)
        return false;
    const std::vector<QAction*> actions = host_->Actions(id);
    return !actions.empty() && actions.front()->isChecked();
}

std::vector<MenuItemState> Window::MenuItems() const {
    std::vector<MenuItemState> items;
    if (!host_)
        return items;
    for (const auto& [id, action] : host_->MenuOrder()) {
        if (action->isVisible()) {
            // The text comes from the property because the action's own text has its ampersands
            // doubled: "A&B" is held there as "A&&B".
            items.push_back({id, action->property("tallyraText").toString().toStdString(),
                             action->isEnabled(), action->isCheckable(), action->isChecked()});
        }
    }
    return items;
}

bool Window::SetMenuItemText(int id, const std::string& text) {
    if (!host_)
        return false;
    const std::vector<QAction*> actions = host_->Actions(id);
    for (QAction* action : actions)
        WindowHost::SetItemText(action, text);
    return !actions.empty();
}

// A hidden item keeps its action, so it can still be found by id, retitled and shown again.
bool Window::ShowMenuItem(int id, bool shown) {
    if (!host_)
        return false;
    const std::vector<QAction*> actions = host_->Actions(id);
    for (QAction* action : actions)
        action->setVisible(shown);
    return !actions.empty();
}

}  // namespace platform
