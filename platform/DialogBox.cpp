#include "platform/DialogBox.h"

#include <QLineEdit>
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

// An edit control of the period: black text in the system font on white, inside a one-pixel
// black border.
constexpr const char* kTextBoxLook =
    "border: 1px solid black; background: white; color: black; padding: 0px 1px;";

QWidget* MakeReadOnlyText(const DialogControl& control, const std::string& caption,
                          QWidget* parent) {
    auto* box = new QPlainTextEdit(QString::fromStdString(control.text), parent);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setStyleSheet(QString("QPlainTextEdit { %1 }").arg(kTextBoxLook));
    box->setFont(SystemFont::WidgetFont());
    box->document()->setDocumentMargin(2);
    box->setAccessibleName(QString::fromStdString(caption));
    return box;
}

QWidget* MakeEditText(const DialogControl& control, QWidget* parent) {
    auto* box = new QLineEdit(QString::fromStdString(control.text), parent);
    box->setStyleSheet(QString("QLineEdit { %1 }").arg(kTextBoxLook));
    box->setFont(SystemFont::WidgetFont());
    box->selectAll();
    return box;
}

std::string TextOf(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text().toStdString();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
        return box->toPlainText().toStdString();
    return {};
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
            case ControlKind::ReadOnlyText:
            case ControlKind::EditText:
                break;  // Qt's widgets, over the picture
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
    QWidget* firstEdit = nullptr;
    for (const DialogControl& control : resource.controls) {
        const Rect r = DialogUnitsToPixels(control.x, control.y, control.width, control.height);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::PushButton:
                widget = AddButton(control);
                break;
            case ControlKind::ReadOnlyText:
                widget = MakeReadOnlyText(control, resource.caption, this);
                break;
            case ControlKind::EditText:
                widget = MakeEditText(control, this);
                if (firstEdit == nullptr)
                    firstEdit = widget;
                break;
            default:
                break;
        }
        if (widget != nullptr)
            widget->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
        widgets_.push_back(widget);
    }
    // The keyboard starts in the first edit box, else on the default button.
    if (firstEdit != nullptr)
        firstEdit->setFocus(Qt::OtherFocusReason);
    // The dialog stands at its position in dialog units from the parent's client area.
    if (parent != nullptr && parent->Host() != nullptr) {
        const Rect at = DialogUnitsToPixels(resource.x, resource.y, 0, 0);
        const QPoint origin = parent->Host()->Client()->mapToGlobal(QPoint(0, 0));
        move(origin + QPoint(at.left, at.top));
    }
    // Ctrl+C and Ctrl+S copy or save the dialog itself: the window beneath takes no keys
    // while it is open.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, [this] { Copy(); });
    auto* save = new QShortcut(QKeySequence::Save, this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this,
            [this] { SaveImageAs(Grab(), resource_.caption, this); });
}

QPushButton* DialogBox::AddButton(const DialogControl& control) {
    auto* button = new QPushButton(QString::fromStdString(control.text), this);
    button->setProperty("tallyraButtonId", control.id);
    const int id = control.id;
    button->setDefault(id == resource_.defaultButton);
    if (id == resource_.defaultButton)
        button->setFocus(Qt::OtherFocusReason);
    // The default button's frame drawn over its whole rectangle.
    button->setStyle(ClassicStyle());
    connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
    return button;
}

std::map<int, std::string> DialogBox::EditTexts() const {
    std::map<int, std::string> texts;
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (resource_.controls[i].kind == ControlKind::EditText)
            texts[resource_.controls[i].id] = TextOf(widgets_[i]);
    }
    return texts;
}

std::vector<std::string> DialogBox::ShownTexts() const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        switch (resource_.controls[i].kind) {
            case ControlKind::StaticText:
            case ControlKind::CenteredText:
                texts.push_back(resource_.controls[i].text);
                break;
            case ControlKind::ReadOnlyText:
            case ControlKind::EditText:
                texts.push_back(TextOf(widgets_[i]));
                break;
            default:
                break;
        }
    }
    return texts;
}

bool DialogBox::TypeText(const std::string& text) {
    QLineEdit* target = qobject_cast<QLineEdit*>(focusWidget());
    if (target == nullptr || target->parentWidget() != this)
        target = findChild<QLineEdit*>();
    if (target == nullptr)
        return false;
    target->setText(QString::fromStdString(text));
    return true;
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

void DialogBox::Copy() {
    // The text selected in a read-only text (an edit box copies its own), else the picture.
    if (auto* box = qobject_cast<QPlainTextEdit*>(focusWidget());
        box != nullptr && box->textCursor().hasSelection()) {
        box->copy();
        return;
    }
    CopyImageToClipboard(Grab());
}

QImage DialogBox::Grab() const {
    return const_cast<DialogBox*>(this)->grab().toImage();
}

void DialogBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, client_);
}

}  // namespace platform
