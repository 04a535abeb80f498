/*
 * Wraps the application's widget style in a proxy that answers one style hint and draws one
 * primitive itself, and passes everything else to the base style. ClassicStyle() builds the proxy
 * on demand and hands out the same object while the application lives.
 */
#include "platform/ClassicStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

namespace {

class Classic : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DrawMenuBarSeparator)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // The default button's 1-pixel frame on its outermost rows and columns; the button's
    // panel stands inside it.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameDefaultButton) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect r = option->rect;
        const QColor frame = option->palette.shadow().color();
        painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), frame);
        // QRect::bottom() and right() are the last row and column inside the rectangle, so no edge
        // falls outside it: top 0 and height 23 give row 22.
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), frame);
        painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), frame);
        painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), frame);
    }
};

}  // namespace

QStyle* ClassicStyle() {
    // The QPointer turns null when the application deletes the style, so a later application gets
    // a new one.
    static QPointer<QStyle> style;
    if (style.isNull()) {
        // The proxy takes ownership of its base, so it gets a new style of the same name and not
        // the application's own.
        style = new Classic(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

}  // namespace platform
