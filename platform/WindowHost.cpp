#include "platform/WindowHost.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>
#include <QVBoxLayout>
#include <cstdint>
#include <cstring>

#include "platform/Application.h"
#include "platform/ClassicStyle.h"
#include "platform/ClientAccessibility.h"
#include "platform/Frame.h"
#include "platform/SurfaceImage.h"
#include "platform/Window.h"

namespace platform {

namespace {

// Qt keeps the accessible object it made for a widget or menu item (a button makes one as it
// takes its text, whether or not a screen reader listens) beyond the widget's deletion:
// without this, every screen opened and closed would leave its buttons' objects behind until
// the program ends. So the page's objects go with the page.
void ForgetAccessibleObjects(QWidget* page) {
    QList<QObject*> objects = page->findChildren<QObject*>();
    objects.append(page);
    for (QObject* object : objects) {
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
    }
}

// The virtual key of a key the window layer passes on, else 0.
int VirtualKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        default:
            return 0;
    }
}

// The keyboard's mark: a dotted frame, black on white so that it shows on every colour.
void DrawKeyboardMark(QPainter& painter, const Rect& r) {
    const QRect box(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(box);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(box);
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
    if (hasFocus()) {
        if (const Rect mark = owner_->KeyboardMark(); !mark.IsEmpty())
            DrawKeyboardMark(painter, mark);
    }
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
    const int key = VirtualKey(*event);
    if (key == 0 || owner_ == nullptr || owner_->IsClosed() ||
        !Application::Instance().SendKey(owner_, key, nullptr)) {
        QWidget::keyPressEvent(event);
    }
}

void ClientArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ClientArea::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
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

PushButton::PushButton(Window* button, QWidget* parent)
    : QPushButton(QString::fromStdString(button->Title), parent), button_(button) {}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (const int key = VirtualKey(*event); key != 0 && key != VK_RETURN && key != VK_SPACE) {
        if (!button_->IsClosed() &&
            Application::Instance().SendKey(button_->Parent(), key, button_))
            return;
    }
    // Return and Enter press the focused button, as Space does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

WindowHost::WindowHost(Window* owner, WindowHost* parentHost) : owner_(owner) {
    InstallClientAccessibility();
    if (parentHost != nullptr && parentHost->frame_ != nullptr) {
        frame_ = parentHost->frame_;
    } else {
        frame_ = new Frame(owner->Attr.style);
        ownsFrame_ = true;
    }
    page_ = new QWidget(frame_);
    auto* layout = new QVBoxLayout(page_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new ClientArea(owner, page_);
    // Only a picture that takes picks by keyboard takes the keyboard, and only from Tab.
    client_->setFocusPolicy(owner->KeyboardMark().IsEmpty() ? Qt::NoFocus : Qt::TabFocus);
    layout->addWidget(client_);
}

void WindowHost::Show() {
    frame_->AddPage(page_, owner_);
    if (!ownsFrame_)
        return;
    // The frame stands where the main window's attributes say, by its outer corner, where the
    // desktop lets a program place its window (X11; never Wayland). Qt places a window by its
    // frame after move(), and a resize turns that back to the inside: so the size settles first.
    frame_->layout()->activate();
    frame_->move(owner_->Attr.x, owner_->Attr.y);
    frame_->show();
    // With no window manager nothing would give the new window the keyboard.
    frame_->activateWindow();
}

WindowHost::~WindowHost() {
    Destroy();
}

QPushButton* WindowHost::AddButton(Window* button) {
    auto* push = new PushButton(button, client_);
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
    menuBar_ = new QMenuBar(page_);
    menuBar_->setNativeMenuBar(false);
    // One bar, so the keyboard walks through every menu; a separator before the first
    // right-aligned popup puts it and the popups after it at the right end.
    menuBar_->setStyle(ClassicStyle());
    // As wide as the client area from the start: Qt's menu bar gives its height for the width
    // it has, and laid out narrower it would wrap its menus into rows the frame then takes
    // its size from (a resize after the frame is placed, which moves it on X11).
    menuBar_->setFixedWidth(Window::kClientWidth);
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
    page_->layout()->setMenuBar(menuBar_);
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
        if (item.separator) {
            menu->addSeparator();
        } else if (item.id > 0) {
            AddCommand(menu, item);
        } else {
            AddItems(menu->addMenu(QString::fromStdString(item.text)), item.items);
        }
    }
}

QAction* WindowHost::AddCommand(QMenu* menu, const MenuItemResource& item) {
    QAction* action = menu != nullptr ? menu->addAction(QString()) : menuBar_->addAction(QString());
    SetItemText(action, item.text);
    action->setEnabled(!item.grayed);
    action->setVisible(!item.hidden);
    action->setCheckable(item.checkable);
    const int id = item.id;
    Window* owner = owner_;
    QObject::connect(action, &QAction::triggered, [owner, id] {
        if (!owner->IsClosed())
            Application::Instance().SendCommand(owner, id);
    });
    if (!item.keys.empty()) {
        // Shown beside the item, acting there only while the menu is open. A key the frame
        // binds for every page (Ctrl+P) is the frame's; any other chooses the item while its
        // page has the keyboard, as long as the item is enabled and no dialog is open.
        const QKeySequence keys(QString::fromStdString(item.keys));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        if (!frame_->BindsKey(keys)) {
            auto* shortcut = new QShortcut(keys, page_);
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            QObject::connect(shortcut, &QShortcut::activated, [action] {
                if (action->isEnabled() && Application::Instance().OpenDialog() == nullptr)
                    action->trigger();
            });
        }
    }
    order_.emplace_back(id, action);
    return action;
}

void WindowHost::SetItemText(QAction* action, const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace('&', "&&");
    action->setText(shown);
    action->setProperty("tallyraText", QString::fromStdString(text));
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
    if (page_ == nullptr)
        return;
    client_->Detach();
    for (QPushButton* button : client_->findChildren<QPushButton*>())
        button->disconnect();
    for (const auto& item : order_)
        item.second->disconnect();
    frame_->RemovePage(page_);
    page_->hide();
    ForgetAccessibleObjects(page_);
    // The widgets may be in the middle of delivering the click that closed them.
    page_->deleteLater();
    if (ownsFrame_) {
        frame_->hide();
        frame_->deleteLater();
    }
    frame_ = nullptr;
    page_ = nullptr;
    client_ = nullptr;
    menuBar_ = nullptr;
    order_.clear();
}

}  // namespace platform
