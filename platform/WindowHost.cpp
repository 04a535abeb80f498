#include "platform/WindowHost.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/Application.h"
#include "platform/Window.h"

namespace platform {

namespace {

// The client area keeps a Qt image of the backing surface, refreshed where it changed.
void CopySurface(const Surface& from, QImage& to, const Rect& r) {
    const Rect area = r.Intersect({0, 0, from.Width(), from.Height()});
    for (int y = area.top; y < area.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(to.scanLine(y));
        const COLORREF* row = from.Pixels().data() + std::size_t(y) * std::size_t(from.Width());
        for (int x = area.left; x < area.right; ++x) {
            // 0x00BBGGRR to 0xFFRRGGBB: swap the red and blue bytes.
            const COLORREF c = row[x];
            line[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    }
}

Qt::WindowFlags FlagsForStyle(std::uint32_t style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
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

ClientArea::ClientArea(Window* owner, QWidget* parent)
    : QWidget(parent),
      owner_(owner),
      image_(Window::kClientWidth, Window::kClientHeight, QImage::Format_RGB32) {
    setFixedSize(Window::kClientWidth, Window::kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.fill(Qt::white);
}

void ClientArea::Present(const Rect& r) {
    if (r.IsEmpty())
        return;
    CopySurface(owner_->ClientSurface(), image_, r);
    update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

void ClientArea::paintEvent(QPaintEvent* event) {
    if (owner_ != nullptr && !owner_->IsClosed())
        owner_->ProcessPendingPaint();
    QPainter painter(this);
    // Nearest neighbour on a high-density screen: the image is scaled by a whole factor.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect r = event->rect();
    painter.drawImage(r, image_, r);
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
    : QWidget(parent, flags), owner_(owner) {}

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
    top_ = new TopLevelWidget(owner, parentWidget, FlagsForStyle(owner->Attr.style));
    auto* layout = new QVBoxLayout(top_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new ClientArea(owner, top_);
    layout->addWidget(client_);
}

WindowHost::~WindowHost() {
    Destroy();
}

QPushButton* WindowHost::AddButton(Window* button) {
    auto* push = new QPushButton(QString::fromStdString(button->Title), client_);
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
    QMenuBar* rightBar = nullptr;
    for (const MenuItemResource& popup : menu.popups) {
        QMenuBar* bar = menuBar_;
        if (popup.rightAligned) {
            // Qt has no right-aligned menu: a second bar stands in the right corner.
            if (rightBar == nullptr) {
                rightBar = new QMenuBar(menuBar_);
                rightBar->setNativeMenuBar(false);
                menuBar_->setCornerWidget(rightBar, Qt::TopRightCorner);
            }
            bar = rightBar;
        }
        if (popup.id > 0) {
            AddCommand(nullptr, popup);
            continue;
        }
        QMenu* qmenu = bar->addMenu(QString::fromStdString(popup.text));
        AddItems(qmenu, popup.items);
    }
    top_->layout()->setMenuBar(menuBar_);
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
