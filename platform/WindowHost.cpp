#include "platform/WindowHost.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/Application.h"
#include "platform/ClassicStyle.h"
#include "platform/ScreenCopy.h"
#include "platform/SurfaceImage.h"
#include "platform/Window.h"

namespace platform {

namespace {

// An owned window (a screen over its parent) is a dialog-type window to the window manager:
// transient for its owner, kept above it, minimised with it. Only the buttons the style
// names are asked for; a fixed size rules out maximising.
Qt::WindowFlags FlagsForStyle(std::uint32_t style, bool owned) {
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

ClientArea::ClientArea(Window* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setFixedSize(Window::kClientWidth, Window::kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::Present(const Rect& r) {
    if (r.IsEmpty())
        return;
    update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

bool ClientArea::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const std::string text = owner_ != nullptr && !owner_->IsClosed()
                                 ? owner_->ToolTipAt(help->pos().x(), help->pos().y())
                                 : std::string();
    if (text.empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), QString::fromStdString(text), this);
    }
    return true;
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect r = event->rect();
    if (owner_ == nullptr || owner_->IsClosed()) {
        painter.fillRect(r, Qt::white);
        return;
    }
    owner_->ProcessPendingPaint();
    // The backing surface is shown as it is, from its own pixels (it holds them in the
    // image's format); nearest neighbour on a high-density screen, scaled by a whole factor.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(r, ImageOf(owner_->ClientSurface()), r);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && owner_ != nullptr && !owner_->IsClosed()) {
        const QPoint p = event->position().toPoint();
        Application::Instance().SendMouse(owner_, WM_LBUTTONDOWN, p.x(), p.y());
    }
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && owner_ != nullptr && !owner_->IsClosed()) {
        const QPoint p = event->position().toPoint();
        Application::Instance().SendMouse(owner_, WM_LBUTTONUP, p.x(), p.y());
    }
}

TopLevelWidget::TopLevelWidget(Window* owner, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), owner_(owner) {
    setAcceptDrops(owner != nullptr && owner->AcceptsFileDrops());
}

namespace {

// The path of the one local file a drag carries, or nothing.
std::optional<std::string> DroppedFile(const QMimeData* mime) {
    if (mime == nullptr || mime->urls().size() != 1 || !mime->urls().front().isLocalFile())
        return std::nullopt;
    return mime->urls().front().toLocalFile().toStdString();
}

}  // namespace

void TopLevelWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (owner_ != nullptr && owner_->AcceptsFileDrops() && DroppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void TopLevelWidget::dropEvent(QDropEvent* event) {
    const std::optional<std::string> path = DroppedFile(event->mimeData());
    if (owner_ == nullptr || !owner_->AcceptsFileDrops() || !path)
        return;
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, file = *path] {
        if (owner_ != nullptr)
            owner_->FileDropped(file);
    });
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    // Return and Enter press the focused button, as Space does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The screen open over this window, if any, and the one over that, and so on: the window a
// person sees in its place.
static QWidget* TopmostScreenOver(QWidget* window) {
    for (;;) {
        QWidget* over = nullptr;
        for (QObject* child : window->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget != nullptr && widget->isWindow() && widget->isVisible() &&
                dynamic_cast<TopLevelWidget*>(widget) != nullptr)
                over = widget;
        }
        if (over == nullptr)
            return window;
        window = over;
    }
}

void TopLevelWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Activated while a screen covers it (from the window manager's window list, say): the
    // keyboard would go to buttons nobody can see, so the screen on top takes it.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (Application::Instance().OpenDialog() != nullptr)
        return;
    QWidget* top = TopmostScreenOver(this);
    if (top == this)
        return;
    QTimer::singleShot(0, top, [top] {
        top->raise();
        top->activateWindow();
    });
}

void TopLevelWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    // Only a window with a system menu can be closed by the user, and not while a modal
    // dialog is open over the program.
    Application& app = Application::Instance();
    if (owner_ == nullptr || owner_->IsClosed() || app.OpenDialog() != nullptr)
        return;
    if ((owner_->Attr.style & WS_SYSMENU) == 0)
        return;
    owner_->CloseWindow();
}

WindowHost::WindowHost(Window* owner, QWidget* parentWidget) : owner_(owner) {
    top_ = new TopLevelWidget(owner, parentWidget,
                              FlagsForStyle(owner->Attr.style, parentWidget != nullptr));
    auto* layout = new QVBoxLayout(top_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new ClientArea(owner, top_);
    layout->addWidget(client_);
    AddShortcut(Qt::Key_F10, [this] { OpenMenuBar(); });
    AddShortcut(QKeySequence::Copy, [this] {
        if (!owner_->IsClosed())
            CopyClientToClipboard(*owner_);
    });
    AddShortcut(QKeySequence::Save, [this] {
        if (!owner_->IsClosed())
            SaveClientAs(*owner_, top_);
    });
}

void WindowHost::AddShortcut(const QKeySequence& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, top_);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, std::move(action));
}

WindowHost::~WindowHost() {
    Destroy();
}

QPushButton* WindowHost::AddButton(Window* button) {
    auto* push = new PushButton(QString::fromStdString(button->Title), client_);
    const Rect r = button->ButtonRect();
    push->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    push->setAutoDefault(false);
    push->setDefault(false);
    push->setProperty("tallyraButtonId", button->ButtonId());
    QObject::connect(push, &QPushButton::clicked,
                     [button] { Application::Instance().NotifyParent(button); });
    push->show();
    return push;
}

void WindowHost::BuildMenu(const MenuResource& menu) {
    menuBar_ = new QMenuBar(top_);
    menuBar_->setNativeMenuBar(false);
    // One bar, so the keyboard walks through every menu; a separator before the first
    // right-aligned popup puts it and the popups after it at the right end.
    menuBar_->setStyle(ClassicStyle());
    bool rightPart = false;
    for (const MenuItemResource& popup : menu.popups) {
        if (popup.rightAligned && !rightPart) {
            menuBar_->addSeparator();
            rightPart = true;
        }
        if (popup.id > 0) {
            AddCommand(nullptr, popup);
            continue;
        }
        QMenu* qmenu = menuBar_->addMenu(QString::fromStdString(popup.text));
        AddItems(qmenu, popup.items);
    }
    top_->layout()->setMenuBar(menuBar_);
}

void WindowHost::OpenMenuBar() {
    if (menuBar_ == nullptr || menuBar_->activeAction() != nullptr)
        return;
    for (QAction* action : menuBar_->actions()) {
        if (!action->isSeparator() && action->isVisible()) {
            menuBar_->setActiveAction(action);
            return;
        }
    }
}

void WindowHost::AddItems(QMenu* menu, const std::vector<MenuItemResource>& items) {
    for (const MenuItemResource& item : items) {
        if (item.id > 0) {
            AddCommand(menu, item);
        } else {
            AddItems(menu->addMenu(QString::fromStdString(item.text)), item.items);
        }
    }
}

QAction* WindowHost::AddCommand(QMenu* menu, const MenuItemResource& item) {
    QAction* action = menu != nullptr ? menu->addAction(QString::fromStdString(item.text))
                                      : menuBar_->addAction(QString::fromStdString(item.text));
    action->setProperty("tallyraText", QString::fromStdString(item.text));
    action->setEnabled(!item.grayed);
    const int id = item.id;
    Window* owner = owner_;
    QObject::connect(action, &QAction::triggered, [owner, id] {
        if (!owner->IsClosed())
            Application::Instance().SendCommand(owner, id);
    });
    order_.emplace_back(id, action);
    return action;
}

std::vector<QAction*> WindowHost::Actions(int id) const {
    std::vector<QAction*> found;
    for (const auto& [itemId, action] : order_) {
        if (itemId == id)
            found.push_back(action);
    }
    return found;
}

void WindowHost::Destroy() {
    if (top_ == nullptr)
        return;
    client_->Detach();
    top_->Detach();
    for (QPushButton* button : client_->findChildren<QPushButton*>())
        button->disconnect();
    for (const auto& item : order_)
        item.second->disconnect();
    top_->hide();
    // The widgets may be in the middle of delivering the click that closed them.
    top_->deleteLater();
    top_ = nullptr;
    client_ = nullptr;
    menuBar_ = nullptr;
    order_.clear();
}

}  // namespace platform
