#include "platform/Frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "platform/Application.h"
#include "platform/DialogBox.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/ScreenCopy.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

// Only the buttons the style names are asked for; a fixed size rules out maximising.
Qt::WindowFlags FlagsForStyle(std::uint32_t style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

// The widget of a page that takes the keyboard when the page shows: the push button its
// window names (Attr.focusButton), else its first push button, else the first widget that
// takes focus at all.
QWidget* FirstFocus(QWidget* page, const Window* owner) {
    const auto buttons = page->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (owner != nullptr &&
            button->property("tallyraButtonId").toInt() == owner->Attr.focusButton)
            return button;
    }
    if (!buttons.isEmpty())
        return buttons.front();
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            return widget;
    }
    return page;
}

// The path of the one local file a drag carries, or nothing.
std::optional<std::string> DroppedFile(const QMimeData* mime) {
    if (mime == nullptr || mime->urls().size() != 1 || !mime->urls().front().isLocalFile())
        return std::nullopt;
    return mime->urls().front().toLocalFile().toStdString();
}

void AddShortcut(QWidget* frame, const QKeySequence& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, frame);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, std::move(action));
}

}  // namespace

Frame::Frame(std::uint32_t style)
    : QWidget(nullptr, FlagsForStyle(style)), stack_(new QStackedLayout(this)) {
    setAcceptDrops(true);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSizeConstraint(QLayout::SetFixedSize);
    const auto shown = [] { return Application::Instance().ActiveWindow(); };
    const auto dialog = [] { return Application::Instance().OpenDialog(); };
    // While a dialog is open the keys act on it: F10 opens no menu beneath it, Ctrl+C and
    // Ctrl+S copy or save the dialog as it is seen.
    AddShortcut(this, Qt::Key_F10, [shown, dialog] {
        if (Window* window = shown();
            dialog() == nullptr && window != nullptr && window->Host() != nullptr)
            window->Host()->OpenMenuBar();
    });
    AddShortcut(this, QKeySequence::Copy, [shown, dialog] {
        if (DialogBox* open = dialog()) {
            open->Copy();
        } else if (Window* window = shown(); window != nullptr && !window->IsClosed()) {
            CopyClientToClipboard(*window);
        }
    });
    AddShortcut(this, QKeySequence::Save, [this, shown, dialog] {
        if (DialogBox* open = dialog()) {
            SaveImageAs(open->Grab(), open->Resource().caption, this);
        } else if (Window* window = shown(); window != nullptr && !window->IsClosed()) {
            SaveClientAs(*window, this);
        }
    });
    // Ctrl+P prints the shown page; nothing while a dialog is open over it.
    AddShortcut(this, QKeySequence::Print, [shown, dialog] {
        if (Window* window = shown();
            dialog() == nullptr && window != nullptr && !window->IsClosed())
            PrintWindow(*window);
    });
    // Alt+F4 where no window manager binds it (no window manager at all, a compositor); an
    // open dialog closes first.
    AddShortcut(this, QKeySequence(Qt::ALT | Qt::Key_F4),
                [] { Application::Instance().EndRun(0); });
    // A window of the program's own over the frame (a file chooser) gives the keyboard back
    // to the frame when it closes, also where no window manager would.
    qApp->installEventFilter(this);
}

bool Frame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
        const auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (window->isWindow() && type != Qt::Popup && type != Qt::ToolTip &&
            type != Qt::SplashScreen) {
            QTimer::singleShot(0, this, [this] { TakeKeyboard(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool Frame::BindsKey(const QKeySequence& keys) const {
    for (const QShortcut* shortcut : findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        if (shortcut->key() == keys)
            return true;
    }
    return false;
}

void Frame::TakeKeyboard() {
    if (isVisible() && !isMinimized() && QApplication::activeWindow() == nullptr &&
        QApplication::activeModalWidget() == nullptr)
        activateWindow();
}

void Frame::FocusTopPage() {
    if (pages_.empty())
        return;
    QWidget* focus = pages_.back().focus;
    if (focus == nullptr || !focus->isVisible())
        focus = FirstFocus(pages_.back().widget, pages_.back().owner);
    focus->setFocus(Qt::OtherFocusReason);
}

void Frame::AddPage(QWidget* page, Window* owner) {
    if (!pages_.empty())
        pages_.back().focus = focusWidget();
    pages_.push_back({page, owner, nullptr});
    stack_->addWidget(page);
    ShowTop();
    FirstFocus(page, owner)->setFocus(Qt::OtherFocusReason);
}

void Frame::RemovePage(QWidget* page) {
    const auto found = std::find_if(pages_.begin(), pages_.end(),
                                    [page](const Page& p) { return p.widget == page; });
    if (found == pages_.end())
        return;
    const bool wasTop = found + 1 == pages_.end();
    pages_.erase(found);
    stack_->removeWidget(page);
    if (!wasTop || pages_.empty())
        return;
    ShowTop();
    QWidget* focus = pages_.back().focus;
    (focus != nullptr ? focus : FirstFocus(pages_.back().widget, pages_.back().owner))
        ->setFocus(Qt::OtherFocusReason);
}

void Frame::ShowTop() {
    stack_->setCurrentWidget(pages_.back().widget);
    RefreshCaption();
}

void Frame::RefreshCaption() {
    if (!pages_.empty())
        setWindowTitle(QString::fromStdString(pages_.back().owner->Title));
}

void Frame::closeEvent(QCloseEvent* event) {
    // The desktop's close button: the run ends as on SIGTERM (the open dialog first, then the
    // screens, then the main window), once this event has returned.
    event->ignore();
    Application::Instance().EndRun(0);
}

}  // namespace platform

namespace platform {

Window* Frame::FileTaker() const {
    for (auto it = pages_.rbegin(); it != pages_.rend(); ++it) {
        if (it->owner != nullptr && !it->owner->IsClosed() && it->owner->AcceptsFileDrops())
            return it->owner;
    }
    return nullptr;
}

void Frame::dragEnterEvent(QDragEnterEvent* event) {
    // Nothing is taken while a dialog is open: it is modal.
    if (Application::Instance().OpenDialog() == nullptr && FileTaker() != nullptr &&
        DroppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void Frame::dropEvent(QDropEvent* event) {
    const std::optional<std::string> path = DroppedFile(event->mimeData());
    Window* taker = FileTaker();
    if (taker == nullptr || !path || Application::Instance().OpenDialog() != nullptr)
        return;
    event->acceptProposedAction();
    // After the drop has ended, so that the window may open a modal dialog.
    QTimer::singleShot(0, this, [this, file = *path] {
        if (Window* window = FileTaker())
            window->FileDropped(file);
    });
}

}  // namespace platform
