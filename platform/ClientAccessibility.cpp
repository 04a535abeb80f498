/*
 * Gives Qt an accessible object for the client area of a window. Qt calls ClientFactory() for its
 * objects, and the object made there reads the owner window's caption and description at each
 * request.
 */
#include "platform/ClientAccessibility.h"

#include <QAccessibleWidget>

#include "platform/Window.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

class ClientAccessible : public QAccessibleWidget {
  public:
    explicit ClientAccessible(ClientArea* area)
        : QAccessibleWidget(area, QAccessible::Graphic), area_(area) {}

    QString text(QAccessible::Text t) const override {
        const Window* owner = area_->Owner();
        // The area can outlast its window's closing; Qt's own text answers then.
        if (owner == nullptr || owner->IsClosed())
            return QAccessibleWidget::text(t);
        switch (t) {
            case QAccessible::Name:
                return QString::fromStdString(owner->Title);
            case QAccessible::Description:
                return QString::fromStdString(owner->AccessibleDescription());
            default:
                return QAccessibleWidget::text(t);
        }
    }

  private:
    ClientArea* area_;
};

QAccessibleInterface* ClientFactory(const QString&, QObject* object) {
    if (auto* area = dynamic_cast<ClientArea*>(object))
        return new ClientAccessible(area);
    // Null lets Qt go on to its other factories, which serve the ordinary widgets.
    return nullptr;
}

}  // namespace

void InstallClientAccessibility() {
    // The static's initializer runs once, so repeated calls do not install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(ClientFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace platform
