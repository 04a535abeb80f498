#include "platform/RunningCopy.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>
#include <cerrno>
#include <cstring>

#include "base/SystemErrorText.h"
#include "platform/Application.h"
#include "platform/DialogBox.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

constexpr char kRequest[] = "front\n";
constexpr std::size_t kRequestSize = sizeof kRequest - 1;
constexpr int kRetryMs = 50;
constexpr mode_t kUserOnly = S_IRUSR | S_IWUSR;

std::string SocketPath(const std::string& dataDir) {
    return QDir(QString::fromStdString(dataDir))
        .absoluteFilePath(RunningCopy::kFileName)
        .toStdString();
}

// The address of the socket at `path`; false when the path is too long for one.
bool AddressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

const sockaddr* AsAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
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

// A copy that has connected, and what it has sent so far.
struct RunningCopy::Peer {
    std::unique_ptr<QSocketNotifier> readable;
    std::string received;
};

RunningCopy::RunningCopy() = default;

RunningCopy::~RunningCopy() {
    while (!peers_.empty())
        ClosePeer(peers_.begin()->first);
    listening_.reset();
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(path_.c_str());
    }
}

base::Status RunningCopy::Listen(const std::string& dataDir, std::function<void()> bringToFront) {
    bringToFront_ = std::move(bringToFront);
    const std::string path = SocketPath(dataDir);
    const auto fail = [&](const std::string& why) {
        return base::Fail("cannot listen on " + path + ": " + why);
    };
    sockaddr_un address;
    if (!AddressOf(path, address))
        return fail("the path is too long for a socket");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fail(base::SystemErrorText(errno));
    ::unlink(path.c_str());  // left by a copy that ended; we hold the lock
    // On Linux a socket's mode before it is bound becomes its file's, so the file is open to
    // the user alone from the moment it appears.
    if (::fchmod(fd, kUserOnly) != 0 || ::bind(fd, AsAddress(address), sizeof address) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        const int why = errno;
        ::close(fd);
        return fail(base::SystemErrorText(why));
    }
    listener_ = fd;
    path_ = path;
    listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(listening_.get(), &QSocketNotifier::activated, listening_.get(),
                     [this] { AcceptPeers(); });
    return base::Ok();
}

void RunningCopy::AcceptPeers() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return;  // none left waiting (EAGAIN), or one that went away meanwhile
        }
        auto peer = std::make_unique<Peer>();
        peer->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(peer->readable.get(), &QSocketNotifier::activated, peer->readable.get(),
                         [this, fd] { ReadPeer(fd); });
        peers_[fd] = std::move(peer);
    }
}

void RunningCopy::ReadPeer(int fd) {
    const auto found = peers_.find(fd);
    if (found == peers_.end())
        return;
    Peer& peer = *found->second;
    char bytes[kRequestSize];
    const ssize_t got = ::read(fd, bytes, kRequestSize - peer.received.size());
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0) {
        ClosePeer(fd);  // hung up, or failed, before a whole request
        return;
    }
    peer.received.append(bytes, static_cast<std::size_t>(got));
    if (peer.received.size() < kRequestSize)
        return;
    const bool asked = peer.received == std::string_view(kRequest, kRequestSize);
    ClosePeer(fd);  // one request a connection: the asking copy waits for the hang-up
    if (asked && bringToFront_)
        bringToFront_();
}

void RunningCopy::ClosePeer(int fd) {
    const auto found = peers_.find(fd);
    if (found == peers_.end())
        return;
    // The notifier may be the one whose signal is being delivered: it goes once that is done.
    QSocketNotifier* readable = found->second->readable.release();
    readable->setEnabled(false);
    readable->deleteLater();
    peers_.erase(found);
    ::close(fd);
}

bool RunningCopy::AskToComeToFront(const std::string& dataDir, int deadlineMs) {
    sockaddr_un address;
    if (!AddressOf(SocketPath(dataDir), address))
        return false;
    const timeval timeout{deadlineMs / 1000, (deadlineMs % 1000) * 1000};
    // The running copy may have taken the lock a moment before it listens.
    QElapsedTimer waited;
    waited.start();
    int fd = -1;
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        if (::connect(fd, AsAddress(address), sizeof address) == 0)
            break;
        ::close(fd);
        if (waited.elapsed() >= deadlineMs)
            return false;
        QThread::msleep(kRetryMs);
    }
    std::size_t sent = 0;
    while (sent < kRequestSize) {
        const ssize_t put = ::send(fd, kRequest + sent, kRequestSize - sent, MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        sent += static_cast<std::size_t>(put);
    }
    // The running copy hangs up once it has the request.
    char ignored;
    while (sent == kRequestSize) {
        const ssize_t got = ::read(fd, &ignored, 1);
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    ::close(fd);
    return sent == kRequestSize;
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
