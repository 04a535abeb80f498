#include "platform/ScriptKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace platform {

namespace {

// The text a key types (as a keyboard would send it with the key), empty for none.
QString TextOf(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return {};
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return "\r";
        case Qt::Key_Escape:
            return "\x1b";
        case Qt::Key_Tab:
            return "\t";
        default:
            break;
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        const QChar c(static_cast<char16_t>(key));
        return (modifiers & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
    }
    return {};
}

// Whether `shortcut` is live for a key that `target` has: what Qt's shortcut contexts mean.
bool Applies(const QShortcut* shortcut, const QWidget* target) {
    const auto* owner = qobject_cast<const QWidget*>(shortcut->parent());
    if (owner == nullptr || !shortcut->isEnabled() || !owner->isVisible())
        return false;
    switch (shortcut->context()) {
        case Qt::ApplicationShortcut:
            return true;
        case Qt::WindowShortcut:
            return owner->window() == target->window();
        case Qt::WidgetWithChildrenShortcut:
            return owner == target || owner->isAncestorOf(target);
        case Qt::WidgetShortcut:
            return owner == target;
    }
    return false;
}

}  // namespace

bool PressScriptKeys(QWidget* frame, const std::string& keys) {
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromStdString(keys), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return false;
    const QKeyCombination combination = sequence[0];
    const Qt::Key key = combination.key();
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    const QString text = TextOf(key, modifiers);
    // The widget that has the keyboard in the frame, also while the desktop has not given
    // the frame the keyboard (a headless compositor has no keyboard to give).
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != frame)
        target = frame->focusWidget() != nullptr ? frame->focusWidget() : frame;

    // The widget may claim the key before any shortcut takes it (an edit box its Ctrl+C).
    QKeyEvent claim(QEvent::ShortcutOverride, key, modifiers, text);
    claim.ignore();
    QCoreApplication::sendEvent(target, &claim);
    if (!claim.isAccepted()) {
        for (QShortcut* shortcut : frame->findChildren<QShortcut*>()) {
            if (shortcut->key() == QKeySequence(combination) && Applies(shortcut, target)) {
                emit shortcut->activated();
                return true;
            }
        }
    }
    const QPointer<QWidget> receiver = target;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    if (receiver != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(receiver, &release);
    }
    return true;
}

}  // namespace platform
