#include "platform/QtMessages.h"

#include <QString>
#include <QtGlobal>

namespace platform {

namespace {

QtMessageHandler previousHandler = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
}

}  // namespace

void InstallQtMessageFilter() {
    if (previousHandler == nullptr)
        previousHandler = qInstallMessageHandler(Filter);
}

}  // namespace platform
