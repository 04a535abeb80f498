#include "platform/DialogBox.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <sstream>

#include "platform/ClassicStyle.h"
#include "platform/Gdi.h"
#include "platform/ScreenCopy.h"
#include "platform/SurfaceImage.h"
#include "platform/SystemFont.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

// Dialogs of the period stand on a white background with black text.
constexpr COLORREF kDialogBackground = color::White;
constexpr COLORREF kDialogText = color::Black;

int Round(int units, int base, int divisor) {
    return (units * base + divisor / 2) / divisor;
}

void DrawTextLines(HDC dc, const Rect& r, const std::string& text, bool centred) {
    int y = r.top;
    for (const std::string& line : WrapText(text, r.right - r.left)) {
        if (y >= r.bottom)
            break;
        const int width = SystemFont::TextWidth(line);
        const int x = centred ? r.left + std::max(0, (r.right - r.left - width) / 2) : r.left;
        TextOut(dc, x, y, line, static_cast<int>(line.size()));
        y += SystemFont::kCellHeight;
    }
}

void DrawIcon(Surface& target, const Rect& r, const std::string& name) {
    const auto icon = ResourceRegistry::LoadImage(name);
    if (!icon)
        return;
    for (int y = 0; y < icon->Height(); ++y) {
        for (int x = 0; x < icon->Width(); ++x) {
            if (target.InBounds(r.left + x, r.top + y)) {
                target.SetPixel(r.left + x, r.top + y, icon->Pixel(x, y));
            }
        }
    }
}

}  // namespace

Rect DialogUnitsToPixels(int x, int y, int width, int height) {
    const int baseX = SystemFont::AverageCharWidth();
    const int baseY = SystemFont::kCellHeight;
    const int left = Round(x, baseX, 4);
    const int top = Round(y, baseY, 8);
    return {left, top, left + Round(width, baseX, 4), top + Round(height, baseY, 8)};
}

std::vector<std::string> WrapText(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && SystemFont::TextWidth(candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

Surface RenderDialogClient(const DialogResource& resource) {
    const Rect size = DialogUnitsToPixels(0, 0, resource.width, resource.height);
    Surface surface(size.right, size.bottom, kDialogBackground);
    DeviceContext dc(&surface, {0, 0, size.right, size.bottom});
    SetBkColor(&dc, kDialogBackground);
    SetTextColor(&dc, kDialogText);
    for (const DialogControl& control : resource.controls) {
        const Rect r = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
        switch (control.kind) {
            case ControlKind::StaticText:
                DrawTextLines(&dc, r, control.text, false);
                break;
            case ControlKind::CenteredText:
                DrawTextLines(&dc, r, control.text, true);
                break;
            case ControlKind::BlackFrame: {
                HBRUSH hollow = CreateSolidBrush(kDialogBackground);
                HGDIOBJ oldBrush = SelectObject(&dc, hollow);
                HGDIOBJ oldPen = SelectObject(&dc, GetStockObject(BLACK_PEN));
                Rectangle(&dc, r.left, r.top, r.right, r.bottom);
                SelectObject(&dc, oldPen);
                SelectObject(&dc, oldBrush);
                DeleteObject(hollow);
                break;
            }
            case ControlKind::Icon:
                DrawIcon(surface, r, control.text);
                break;
            case ControlKind::PushButton:
            case ControlKind::ReadOnlyText:  // widgets of their own, over the client
                break;
        }
    }
    return surface;
}

DialogBox::DialogBox(Window* parent, const DialogResource& resource)
    : QDialog(parent != nullptr && parent->Host() != nullptr ? parent->Host()->TopLevel() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      resource_(resource),
      client_(ToQImage(RenderDialogClient(resource))) {
    setWindowTitle(QString::fromStdString(resource.caption));
    setModal(true);
    setFixedSize(client_.width(), client_.height());
    QWidget* firstFocus = nullptr;
    for (const DialogControl& control : resource.controls) {
        if (control.kind == ControlKind::ReadOnlyText) {
            firstFocus = AddReadOnlyText(control);
            continue;
        }
        if (control.kind != ControlKind::PushButton)
            continue;
        const Rect r = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
        auto* button = new QPushButton(QString::fromStdString(control.text), this);
        button->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
        button->setProperty("tallyraButtonId", control.id);
        const int id = control.id;
        button->setDefault(id == resource.defaultButton);
        if (id == resource.defaultButton)
            button->setFocus(Qt::OtherFocusReason);
        // The default button's frame drawn over its whole rectangle.
        button->setStyle(ClassicStyle());
        connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
    }
    // A screen reader reads the text at once: it takes the keyboard first.
    if (firstFocus != nullptr)
        firstFocus->setFocus(Qt::OtherFocusReason);
    // The dialog stands at its position in dialog units from the parent's client area.
    if (parent != nullptr && parent->Host() != nullptr) {
        const Rect at = DialogUnitsToPixels(resource.x, resource.y, 0, 0);
        const QPoint origin = parent->Host()->Client()->mapToGlobal(QPoint(0, 0));
        move(origin + QPoint(at.left, at.top));
    }
    // Ctrl+C and Ctrl+S copy or save the dialog itself: the window beneath takes no keys
    // while it is open. A selection in the dialog's text is copied as text instead.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, [this] {
        if (auto* text = qobject_cast<QPlainTextEdit*>(focusWidget());
            text != nullptr && text->textCursor().hasSelection()) {
            text->copy();
            return;
        }
        CopyImageToClipboard(Grab());
    });
    auto* save = new QShortcut(QKeySequence::Save, this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this,
            [this] { SaveImageAs(Grab(), resource_.caption, this); });
}

QWidget* DialogBox::AddReadOnlyText(const DialogControl& control) {
    const Rect r = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
    auto* edit = new QPlainTextEdit(QString::fromStdString(control.text), this);
    edit->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    edit->setReadOnly(true);
    // Selectable and copyable by mouse and keyboard (the caret moves through the text).
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setTabChangesFocus(true);
    edit->setFont(SystemFont::WidgetFont());
    edit->setAccessibleName(QString::fromStdString(resource_.caption));
    edit->setProperty("tallyraControlId", control.id);
    return edit;
}

bool DialogBox::PressButton(int id) {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->property("tallyraButtonId").toInt() == id) {
            button->click();
            return true;
        }
    }
    return false;
}

QImage DialogBox::Grab() const {
    return const_cast<DialogBox*>(this)->grab().toImage();
}

void DialogBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, client_);
}

}  // namespace platform
