#include "platform/RunningCopy.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <fcntl.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/SystemErrorText.h"
#include "platform/Application.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

constexpr std::string_view kRequest = "front";
constexpr char kEnd = '\n';
constexpr std::size_t kLongestRequest = kRequest.size() + 1 + RunningCopy::kLongestToken + 1;
constexpr int kRetryMs = 50;
constexpr mode_t kUserOnly = S_IRUSR | S_IWUSR;

// A socket's address: its path, or, for a path too long for an address, the path through a
// descriptor of its folder (/proc/self/fd/N/NAME), held open while the address is in use.
class SocketAddress {
  public:
    explicit SocketAddress(const std::string& path) {
        address_.sun_family = AF_UNIX;
        std::string usable = path;
        if (usable.size() >= sizeof address_.sun_path) {
            const std::size_t slash = path.rfind('/');
            const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
            folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folder_ < 0)
                return;
            usable = "/proc/self/fd/" + std::to_string(folder_) + "/" + path.substr(slash + 1);
            if (usable.size() >= sizeof address_.sun_path)
                return;
        }
        std::memcpy(address_.sun_path, usable.c_str(), usable.size() + 1);
        valid_ = true;
    }
    ~SocketAddress() {
        if (folder_ >= 0)
            ::close(folder_);
    }
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    bool Valid() const { return valid_; }
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t Size() const { return sizeof address_; }

  private:
    sockaddr_un address_{};
    int folder_ = -1;
    bool valid_ = false;
};

// A token as passed on: printable ASCII without blanks, at most kLongestToken characters;
// anything else is no token.
bool IsToken(std::string_view token) {
    if (token.empty() || token.size() > RunningCopy::kLongestToken)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// The token of a whole request ("front" or "front TOKEN"); false for any other.
bool ReadRequest(std::string_view request, std::string& token) {
    if (request == kRequest) {
        token.clear();
        return true;
    }
    if (!request.starts_with(kRequest) || request.size() < kRequest.size() + 2 ||
        request[kRequest.size()] != ' ')
        return false;
    const std::string_view given = request.substr(kRequest.size() + 1);
    if (!IsToken(given))
        return false;
    token = std::string(given);
    return true;
}

// Whether `path` is a socket of this user's: the only kind a request goes to.
bool IsOwnSocket(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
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

std::string RunningCopy::SocketPathOf(const std::string& dataDir) {
    return QDir(QString::fromStdString(dataDir)).absoluteFilePath(kFileName).toStdString();
}

std::string RunningCopy::LaunchToken() {
    const char* token = std::getenv("XDG_ACTIVATION_TOKEN");
    return token != nullptr && IsToken(token) ? std::string(token) : std::string();
}

base::Status RunningCopy::Listen(const std::string& dataDir,
                                 std::function<void(const std::string&)> bringToFront) {
    bringToFront_ = std::move(bringToFront);
    const std::string path = SocketPathOf(dataDir);
    const auto fail = [&](const std::string& why) {
        return base::Fail("cannot listen on " + path + ": " + why);
    };
    const SocketAddress address(path);
    if (!address.Valid())
        return fail("its folder cannot be reached");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fail(base::SystemErrorText(errno));
    ::unlink(path.c_str());  // left by a copy that ended; we hold the lock
    // On Linux a socket's mode before it is bound becomes its file's, so the file is open to
    // the user alone from the moment it appears.
    if (::fchmod(fd, kUserOnly) != 0 || ::bind(fd, address.Get(), address.Size()) != 0 ||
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
    char bytes[kLongestRequest];
    const ssize_t got = ::read(fd, bytes, kLongestRequest - peer.received.size());
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0) {
        ClosePeer(fd);  // hung up, or failed, before a whole request
        return;
    }
    peer.received.append(bytes, static_cast<std::size_t>(got));
    const std::size_t end = peer.received.find(kEnd);
    if (end == std::string::npos) {
        if (peer.received.size() >= kLongestRequest)
            ClosePeer(fd);  // too long to be a request
        return;
    }
    std::string token;
    const bool asked = ReadRequest(std::string_view(peer.received).substr(0, end), token);
    ClosePeer(fd);  // one request a connection: the asking copy waits for the hang-up
    if (asked && bringToFront_)
        bringToFront_(token);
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

bool RunningCopy::AskToComeToFront(const std::string& socketPath, const std::string& token,
                                   int deadlineMs) {
    const SocketAddress address(socketPath);
    if (!address.Valid())
        return false;
    const std::string request =
        std::string(kRequest) + (IsToken(token) ? " " + token : std::string()) + kEnd;
    const timeval timeout{deadlineMs / 1000, (deadlineMs % 1000) * 1000};
    // The running copy may have taken the lock a moment before it listens.
    QElapsedTimer waited;
    waited.start();
    int fd = -1;
    for (;;) {
        // Only a socket of this user's is asked (the path may come from a file beside a
        // record others can write to).
        if (IsOwnSocket(socketPath)) {
            fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0)
                return false;
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            if (::connect(fd, address.Get(), address.Size()) == 0)
                break;
            ::close(fd);
        }
        if (waited.elapsed() >= deadlineMs)
            return false;
        QThread::msleep(kRetryMs);
    }
    std::size_t sent = 0;
    while (sent < request.size()) {
        const ssize_t put = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        sent += static_cast<std::size_t>(put);
    }
    // The running copy hangs up once it has the request.
    char ignored;
    while (sent == request.size()) {
        const ssize_t got = ::read(fd, &ignored, 1);
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    ::close(fd);
    return sent == request.size();
}

void BringProgramToFront(const std::string& token) {
    Application& app = Application::Instance();
    Window* main = app.MainWindow();
    if (main == nullptr || main->Host() == nullptr)
        return;
    // Dialogs and screens stand inside the one frame.
    QWidget* frame = main->Host()->TopLevel();
    Raise(frame);
    // Wayland's leave to come forward: Qt's platform takes it from the environment when
    // asked to activate the window.
    if (!token.empty() && QGuiApplication::platformName().startsWith("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    frame->activateWindow();
}

}  // namespace platform
