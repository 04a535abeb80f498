#include "platform/QtMessages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

QtMessageHandler previousHandler = nullptr;
std::function<void(const std::string&)> platformFailure;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && platformFailure && message.contains("platform plugin")) {
        platformFailure(message.section('\n', 0, 0).toStdString());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
}

}  // namespace

void EndRunOnPlatformFailure(std::function<void(const std::string&)> end) {
    platformFailure = std::move(end);
    InstallQtMessageFilter();
}

void InstallQtMessageFilter() {
    if (previousHandler == nullptr)
        previousHandler = qInstallMessageHandler(Filter);
}

}  // namespace platform
