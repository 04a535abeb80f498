/*
 * Turns a dialog resource into a running modal dialog in two layers: static texts, frames and
 * icons are painted once into a picture, and buttons and text boxes become Qt child widgets placed
 * over it at the same converted coordinates. The widget list runs parallel to the resource's
 * controls, so reading texts back and moving the keyboard both go by control index. Inside a
 * frame, construction also places the dialog and makes the shield; showing it then stacks shield
 * and dialog and sets the focus. A button click ends the dialog with the button's id.
 */
#include "platform/DialogBox.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <sstream>

#include "platform/ClassicStyle.h"
#include "platform/DialogDecoration.h"
#include "platform/Frame.h"
#include "platform/Gdi.h"
#include "platform/ScreenCopy.h"
#include "platform/SurfaceImage.h"
#include "platform/SystemFont.h"
#include "platform/WidgetFont.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

// Dialogs of the period stand on a white background with black text.
constexpr COLORREF kDialogBackground = color::White;
constexpr COLORREF kDialogText = color::Black;

// Adding half the divisor before the integer division rounds a non-negative value to the nearest
// whole, halves upwards: 10 units at base 7 and divisor 4 give (70 + 2) / 4 = 18 for an exact
// 17.5.
int Round(int units, int base, int divisor) {
    return (units * base + divisor / 2) / divisor;
}

// Only a line's top is tested against the rectangle's bottom, so the last line drawn may reach
// below it; lines that would start at or past the bottom are dropped.
void DrawTextLines(HDC dc, const Rect& r, const std::string& text, bool centred) {
    int y = r.top;
    for (const std::string& line : WrapText(text, r.right - r.left)) {
        if (y >= r.bottom)
            break;
        const int width = SystemFont::TextWidth(line);
        // The lower bound of 0 keeps a line wider than the rectangle starting at its left edge
        // instead of to the left of it.
        const int x = centred ? r.left + std::max(0, (r.right - r.left - width) / 2) : r.left;
        TextOut(dc, x, y, line, static_cast<int>(line.size()));
        y += SystemFont::kCellHeight;
    }
}

// The image is copied pixel for pixel from the rectangle's top left corner, neither scaled nor cut
// to the rectangle; only the surface's own edges limit it. A name without an image draws nothing.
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

// The fixed-pitch face of the system font's family, small enough that a line of 80 columns
// fits a box across the client area.
QFont FixedPitchFont() {
    constexpr int kPixelSize = 11;
    QFont font("DejaVu Sans Mono");
    // The style hint steers Qt to another monospaced face where the named family is not installed,
    // so columns still line up.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(kPixelSize);
    return font;
}

// Text the user can select and scroll but not change. It wraps at the box's width, which is why
// the horizontal scroll bar can be switched off without hiding anything.
QWidget* MakeReadOnlyText(const DialogControl& control, const std::string& caption,
                          QWidget* parent) {
    auto* box = new QPlainTextEdit(QString::fromStdString(control.text), parent);
    box->setReadOnly(true);
    // This has to follow setReadOnly, which sets interaction flags of its own and would take the
    // keyboard selection away again.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab then leaves the box, and the request reaches DialogBox::focusNextPrevChild through the
    // parent.
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setStyleSheet(QString("QPlainTextEdit { %1 }").arg(kTextBoxLook));
    box->setFont(control.fixedPitch ? FixedPitchFont() : SystemWidgetFont());
    box->document()->setDocumentMargin(2);
    box->setAccessibleName(QString::fromStdString(caption));
    return box;
}

QWidget* MakeEditText(const DialogControl& control, QWidget* parent) {
    auto* box = new QLineEdit(QString::fromStdString(control.text), parent);
    box->setStyleSheet(QString("QLineEdit { %1 }").arg(kTextBoxLook));
    box->setFont(SystemWidgetFont());
    // With the initial text selected, the first key typed replaces it.
    box->selectAll();
    return box;
}

// A null widget, or one that is neither kind of text box, gives an empty string, since
// qobject_cast yields null for both.
std::string TextOf(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text().toStdString();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
        return box->toPlainText().toStdString();
    return {};
}

// Over the whole frame, under an open dialog: takes every click and turn of the wheel, so
// that nothing beneath the dialog can be reached; it draws nothing.
class Shield : public QWidget {
  public:
    explicit Shield(QWidget* frame) : QWidget(frame) {
        setGeometry(frame->rect());
        // Without a focus policy a click on the shield cannot take the keyboard away from the
        // dialog.
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                // An accepted event stops here; an ignored mouse event would be passed on to the
                // parent, which is the frame.
                event->accept();
                return true;
            default:
                return QWidget::event(event);
        }
    }
};

// The cast is unchecked, so the caller must first make sure that this is a key event. It looks at
// the key itself and not at the modifiers: F4 pressed while Alt is held does not count.
bool IsAltAlone(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta;
}

// Null when there is no owner or the owner has no host yet; the constructor takes that as the sign
// to make a separate window.
QWidget* FrameOf(const Window* owner) {
    return owner != nullptr && owner->Host() != nullptr ? owner->Host()->TopLevel() : nullptr;
}

}  // namespace

// Position and size are rounded separately and then added, so controls of equal size in units are
// equally large in pixels wherever they stand. The quarter and eighth divisors apply to x and y
// respectively.
Rect DialogUnitsToPixels(int x, int y, int width, int height) {
    const int baseX = SystemFont::AverageCharWidth();
    const int baseY = SystemFont::kCellHeight;
    const int left = Round(x, baseX, 4);
    const int top = Round(y, baseY, 8);
    return {left, top, left + Round(width, baseX, 4), top + Round(height, baseY, 8)};
}

// Words are split at any white space, so line breaks and runs of blanks in the text count as one
// blank, and a blank text gives no lines. With characters 10 pixels wide and a width of 50, "to
// abcdefg h" becomes "to", "abcde" and "fg h": the rest of a cut word stays open for the next
// word.
std::vector<std::string> WrapText(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (SystemFont::TextWidth(candidate) <= width) {
            line = candidate;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        // A word wider than the line (a long path) is cut where it reaches the line's end.
        for (const char c : word) {
            // The test for an empty line lets each line take at least one character, so a width
            // smaller than a character neither stalls the loop nor adds empty lines.
            if (!line.empty() && SystemFont::TextWidth(line + c) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Controls are painted in the resource's order, so a later one covers an earlier one where they
// overlap.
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
                // Despite its name this is a solid brush in the background colour: the frame's
                // inside is filled, so texts meant to stand within it must come after it in the
                // resource.
                HBRUSH hollow = CreateSolidBrush(kDialogBackground);
                HGDIOBJ oldBrush = SelectObject(&dc, hollow);
                HGDIOBJ oldPen = SelectObject(&dc, GetStockObject(BLACK_PEN));
                Rectangle(&dc, r.left, r.top, r.right, r.bottom);
                // The old pen and brush go back in before the deletion, because a GDI object must
                // not be deleted while it is selected into a device context.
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

DialogBox::DialogBox(Window* owner, const DialogResource& resource)
    : QDialog(FrameOf(owner), FrameOf(owner) != nullptr
                                  ? Qt::WindowFlags(Qt::SubWindow)
                                  : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      resource_(resource),
      inFrame_(FrameOf(owner) != nullptr) {
    const QImage client = ToQImage(RenderDialogClient(resource));
    const QPoint origin =
        inFrame_ ? QPoint(DialogDecoration::ClientOrigin().x, DialogDecoration::ClientOrigin().y)
                 : QPoint(0, 0);
    if (inFrame_) {
        // In the frame the picture is larger than the client area: the decoration is rendered
        // around the client's size, and the client is then painted in at the offset that the child
        // widgets below are also shifted by.
        face_ =
            ToQImage(DialogDecoration::Render(resource.caption, client.width(), client.height()));
        QPainter(&face_).drawImage(origin, client);
    } else {
        face_ = client;
    }
    setWindowTitle(QString::fromStdString(resource.caption));
    // A screen reader reads the painted texts too, and a read-only text's: the dialog's
    // description, read as it opens.
    setAccessibleName(QString::fromStdString(resource.caption));
    QStringList painted;
    for (const DialogControl& control : resource.controls) {
        if (control.kind == ControlKind::StaticText || control.kind == ControlKind::CenteredText ||
            control.kind == ControlKind::ReadOnlyText)
            painted << QString::fromStdString(control.text);
    }
    setAccessibleDescription(painted.join('\n'));
    setModal(true);
    // The size must be fixed before PlaceInFrame runs, which centres and clamps by width() and
    // height().
    setFixedSize(face_.size());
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
                // The first edit box wins over a default button found earlier, and later edit
                // boxes leave it alone. For the controls default button, edit A, edit B the choice
                // goes from the button to A and stays there.
                if (firstKeyboard_ == nullptr || qobject_cast<QPushButton*>(firstKeyboard_))
                    firstKeyboard_ = widget;
                break;
            default:
                break;
        }
        if (widget != nullptr)
            widget->setGeometry(origin.x() + r.left, origin.y() + r.top, r.right - r.left,
                                r.bottom - r.top);
        // Painted controls get a null entry, which keeps index i here matched to control i of the
        // resource; EditTexts and ShownTexts rely on that.
        widgets_.push_back(widget);
    }
    if (inFrame_) {
        PlaceInFrame(owner);
        // Naming the dialog as the context object ends the connection when the dialog is
        // destroyed, so the lambda never runs on a dead one.
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { FollowKeyboard(now); });
        return;
    }
    // A window of its own: Ctrl+C and Ctrl+S copy or save the dialog itself (in the frame,
    // the frame's keys do).
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, [this] { Copy(); });
    auto* save = new QShortcut(QKeySequence::Save, this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this,
            [this] { SaveImageAs(Grab(), resource_.caption, this); });
}

DialogBox::~DialogBox() {
    // The shield is the frame's child, not the dialog's, so it would otherwise outlive the dialog
    // and go on blocking the frame. If the frame has already destroyed it, the QPointer is null
    // and the delete does nothing.
    delete shield_;
}

// The client area stands at the resource's position from the owner's client area, as the
// period's dialog manager placed it (its caption bar and border around it), or centred over
// the owner's client area when the resource asks so; either way inside the frame.
void DialogBox::PlaceInFrame(Window* owner) {
    QWidget* frame = parentWidget();
    ownerClient_ = owner->Host()->Client();
    const QPoint client = ownerClient_->mapTo(frame, QPoint(0, 0));
    QPoint at;
    if (resource_.centred) {
        at = client +
             QPoint((Window::kClientWidth - width()) / 2, (Window::kClientHeight - height()) / 2);
    } else {
        const Rect units = DialogUnitsToPixels(resource_.x, resource_.y, 0, 0);
        // The decoration's offset is taken off so that the client area, not the border, lands on
        // the resource's position: for units at (44, 60) and an offset of (4, 24) the dialog's
        // corner goes to (40, 36).
        at = client + QPoint(units.left - DialogDecoration::ClientOrigin().x,
                             units.top - DialogDecoration::ClientOrigin().y);
    }
    // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow.
    // In a frame 640 wide a dialog of 300 may stand at 0 to 340, and one of 700 stands at 0.
    at.setX(std::clamp(at.x(), 0, std::max(0, frame->width() - width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, frame->height() - height())));
    move(at);
    // Noted now, before showEvent moves the focus into the dialog; ReturnKeyboard goes back to it.
    keyboardBefore_ = QApplication::focusWidget();
    shield_ = new Shield(frame);
}

QPushButton* DialogBox::AddButton(const DialogControl& control) {
    auto* button = new QPushButton(QString::fromStdString(control.text), this);
    // FollowKeyboard and PressButton recognise a button by this property, so the name must be the
    // same in all three places.
    button->setProperty("tallyraButtonId", control.id);
    const int id = control.id;
    button->setDefault(id == resource_.defaultButton);
    if (id == resource_.defaultButton && firstKeyboard_ == nullptr)
        firstKeyboard_ = button;
    // The default button's frame drawn over its whole rectangle.
    button->setStyle(ClassicStyle());
    // The id is captured by value, as the control reference need not live as long as the button.
    // done(id) closes the dialog with the id as its result.
    connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
    return button;
}

void DialogBox::showEvent(QShowEvent* event) {
    if (inFrame_) {
        // The order matters: the shield is raised over the page and then the dialog over the
        // shield. The other way round the shield would take the dialog's own clicks.
        shield_->show();
        shield_->raise();
        raise();
    }
    QDialog::showEvent(event);
    // The keyboard starts in the first edit box, else on the default button.
    if (firstKeyboard_ != nullptr)
        firstKeyboard_->setFocus(Qt::OtherFocusReason);
}

// Runs at each focus change in the application. Changes to nothing, or to a widget outside the
// dialog, leave the default mark where it is; from a text box the mark returns to the resource's
// default button.
void DialogBox::FollowKeyboard(QWidget* now) {
    if (now == nullptr || !isAncestorOf(now))
        return;
    auto* focused = qobject_cast<QPushButton*>(now);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        const bool main = button->property("tallyraButtonId").toInt() == resource_.defaultButton;
        button->setDefault(focused != nullptr ? button == focused : main);
    }
}

void DialogBox::ReturnKeyboard() {
    if (!inFrame_)
        return;
    if (shield_ != nullptr)
        shield_->hide();
    // The earlier widget may have been destroyed (the QPointer is then null) or hidden while the
    // dialog was open; in those cases the frame's top page gets the keyboard.
    if (keyboardBefore_ != nullptr && keyboardBefore_->isVisible() &&
        !isAncestorOf(keyboardBefore_)) {
        keyboardBefore_->setFocus(Qt::OtherFocusReason);
    } else if (auto* frame = dynamic_cast<Frame*>(parentWidget())) {
        frame->FocusTopPage();
    }
}

bool DialogBox::focusNextPrevChild(bool next) {
    if (!inFrame_)
        return QDialog::focusNextPrevChild(next);
    // Tab and Shift+Tab go round the dialog's own controls, in their order, and never on to
    // the page beneath.
    std::vector<QWidget*> stops;
    for (QWidget* widget : widgets_) {
        if (widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled())
            stops.push_back(widget);
    }
    // Returning true even with nowhere to go tells Qt that the key is dealt with, so the focus
    // does not move on into the frame.
    if (stops.empty())
        return true;
    const auto at = std::find(stops.begin(), stops.end(), focusWidget());
    const std::size_t count = stops.size();
    std::size_t index = 0;
    if (at != stops.end()) {
        const auto here = static_cast<std::size_t>(at - stops.begin());
        // Adding count before taking 1 off keeps the unsigned index from wrapping below 0. With
        // three stops, forward from 2 gives 3 % 3 = 0 and backward from 0 gives 2. When no stop
        // has the focus, either direction starts at the first.
        index = next ? (here + 1) % count : (here + count - 1) % count;
    }
    stops[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool DialogBox::event(QEvent* event) {
    // Alt alone would reach the menu bar beneath through the frame: the dialog keeps it.
    if (inFrame_ &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress ||
         event->type() == QEvent::KeyRelease) &&
        IsAltAlone(event)) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void DialogBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, face_);
}

// In the frame the caption bar does what the desktop's would: dragged, it moves the dialog
// (within the frame); the system-menu box opens the system menu, whose Close closes it.
void DialogBox::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const Rect menuBox = DialogDecoration::SystemMenuBox();
    const Rect bar = DialogDecoration::CaptionBar(width());
    if (!inFrame_ || event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
    } else if (menuBox.Contains(p.x(), p.y())) {
        // The menu box is tried before the bar, so where the two overlap a press opens the menu
        // and starts no drag.
        OpenSystemMenu();
    } else if (bar.Contains(p.x(), p.y())) {
        dragging_ = true;
        // The point within the dialog that the mouse holds; mouseMoveEvent keeps it under the
        // pointer.
        dragOffset_ = p;
    }
}

void DialogBox::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    const QWidget* frame = parentWidget();
    // With the dialog at (100, 50), gripped at (30, 5), a move to local (42, 9) is (142, 59) in
    // the frame, so the dialog goes to (112, 54). A parent surely exists here, because dragging
    // starts only in the frame.
    QPoint at = mapToParent(event->position().toPoint()) - dragOffset_;
    at.setX(std::clamp(at.x(), 0, std::max(0, frame->width() - width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, frame->height() - height())));
    move(at);
}

void DialogBox::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QDialog::mouseReleaseEvent(event);
}

void DialogBox::OpenSystemMenu() {
    QMenu menu(this);
    // The text after the tab is only shown in the menu's shortcut column; it binds no key.
    menu.addAction("Close\tAlt+F4", this, [this] { reject(); });
    const Rect box = DialogDecoration::SystemMenuBox();
    // exec returns only once the menu has closed, so the menu can live on the stack.
    menu.exec(mapToGlobal(QPoint(box.left, box.bottom)));
}

// The dialog's position is in frame coordinates and is mapped into the owner's client area. A
// separate window, or an owner's client widget that is gone, gives an empty rectangle.
Rect DialogBox::PlaceInClient() const {
    if (!inFrame_ || ownerClient_ == nullptr)
        return {};
    const QPoint at = ownerClient_->mapFrom(parentWidget(), pos());
    return {at.x(), at.y(), at.x() + width(), at.y() + height()};
}

// Should two edit boxes share an id, the later control's text is the one kept.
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

// A focused edit box counts only when it is a direct child of the dialog. The whole content is
// replaced, whatever was selected.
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
            // The click runs done(id) before it returns, so the dialog has already ended when the
            // caller gets true.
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
    // QWidget::grab is not const, hence the cast. It renders the dialog with its child widgets, so
    // buttons and typed text are in the image, but not the page or shield beneath.
    return const_cast<DialogBox*>(this)->grab().toImage();
}

}  // namespace platform
