#include "platform/Frame.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <algorithm>
#include <functional>

#include "platform/Application.h"
#include "platform/Messages.h"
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

// The widget of a page that takes the keyboard when the page shows: its first push button,
// else the first widget that takes focus at all.
QWidget* FirstFocus(QWidget* page) {
    if (auto* button = page->findChild<QPushButton*>())
        return button;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            return widget;
    }
    return page;
}

void AddShortcut(QWidget* frame, const QKeySequence& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, frame);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, std::move(action));
}

}  // namespace

Frame::Frame(std::uint32_t style)
    : QWidget(nullptr, FlagsForStyle(style)), stack_(new QStackedLayout(this)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSizeConstraint(QLayout::SetFixedSize);
    const auto shown = [] { return Application::Instance().ActiveWindow(); };
    AddShortcut(this, Qt::Key_F10, [shown] {
        if (Window* window = shown(); window != nullptr && window->Host() != nullptr)
            window->Host()->OpenMenuBar();
    });
    AddShortcut(this, QKeySequence::Copy, [shown] {
        if (Window* window = shown(); window != nullptr && !window->IsClosed())
            CopyClientToClipboard(*window);
    });
    AddShortcut(this, QKeySequence::Save, [this, shown] {
        if (Window* window = shown(); window != nullptr && !window->IsClosed())
            SaveClientAs(*window, this);
    });
    // Alt+F4 where no window manager binds it (no window manager at all, a compositor).
    AddShortcut(this, QKeySequence(Qt::ALT | Qt::Key_F4),
                [] { Application::Instance().EndRun(0); });
}

void Frame::AddPage(QWidget* page, Window* owner) {
    if (!pages_.empty())
        pages_.back().focus = focusWidget();
    pages_.push_back({page, owner, nullptr});
    stack_->addWidget(page);
    ShowTop();
    FirstFocus(page)->setFocus(Qt::OtherFocusReason);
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
    (focus != nullptr ? focus : FirstFocus(pages_.back().widget))->setFocus(Qt::OtherFocusReason);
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
