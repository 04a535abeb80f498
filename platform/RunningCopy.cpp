#include "platform/RunningCopy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include "platform/Application.h"
#include "platform/DialogBox.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

constexpr char kRequest[] = "front\n";
constexpr qint64 kRequestSize = sizeof kRequest - 1;

QString SocketPath(const std::string& dataDir) {
    return QDir(QString::fromStdString(dataDir)).absoluteFilePath(RunningCopy::kFileName);
}

void Raise(QWidget* top) {
    if (top == nullptr)
        return;
    if (top->isMinimized())
        top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
    top->show();
    top->raise();
}

}  // namespace

RunningCopy::RunningCopy() = default;
RunningCopy::~RunningCopy() = default;

bool RunningCopy::Listen(const std::string& dataDir, std::function<void()> bringToFront,
                         std::string& error) {
    bringToFront_ = std::move(bringToFront);
    const QString path = SocketPath(dataDir);
    QLocalServer::removeServer(path);  // left by a copy that ended; we hold the lock
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path)) {
        error =
            "cannot listen on " + path.toStdString() + ": " + server_->errorString().toStdString();
        server_.reset();
        return false;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                if (peer->bytesAvailable() < kRequestSize)
                    return;
                const QByteArray request = peer->read(kRequestSize);
                peer->disconnectFromServer();
                if (request == kRequest && bringToFront_)
                    bringToFront_();
            });
        }
    });
    return true;
}

bool RunningCopy::AskToComeToFront(const std::string& dataDir, int deadlineMs) {
    QLocalSocket socket;
    // The running copy may have taken the lock a moment before it listens.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        socket.connectToServer(SocketPath(dataDir));
        if (socket.waitForConnected(deadlineMs))
            break;
        if (waited.elapsed() >= deadlineMs)
            return false;
        QThread::msleep(50);
    }
    socket.write(kRequest, kRequestSize);
    if (!socket.waitForBytesWritten(deadlineMs))
        return false;
    // The running copy hangs up once it has the request.
    socket.waitForDisconnected(deadlineMs);
    return true;
}

void BringProgramToFront() {
    Application& app = Application::Instance();
    Window* main = app.MainWindow();
    if (main == nullptr || main->Host() == nullptr)
        return;
    Raise(main->Host()->TopLevel());
    QWidget* topmost = main->Host()->TopLevel();
    for (Window* window : app.OpenWindows()) {
        if (window->Host() != nullptr && window != main) {
            Raise(window->Host()->TopLevel());
            topmost = window->Host()->TopLevel();
        }
    }
    if (QWidget* dialog = app.OpenDialog()) {
        Raise(dialog);
        topmost = dialog;
    }
    topmost->activateWindow();
}

}  // namespace platform
