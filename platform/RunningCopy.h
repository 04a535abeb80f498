#pragma once
// The word between two copies of the program. The copy that holds the instance lock listens
// on a local socket beside the lock (DATA_DIR/tallyra.socket, open to the user alone); a
// second copy started from the desktop asks it to come to the front and then ends, so a
// person who starts the program again sees the one already running. The only request is a
// fixed word, with the desktop's activation token when the second copy's launcher gave it
// one (Wayland's xdg-activation: without it a compositor may not raise the window); anything
// else a peer sends is ignored, so a peer can at most raise the window. A socket path too
// long for a socket address is reached through its folder. It knows nothing of the locks,
// which decide which copy runs and which socket a second copy asks.
//
// The socket is a plain POSIX one watched by Qt's event loop (not Qt Network, whose library
// and the Kerberos and proxy libraries it pulls in would cost every start several
// milliseconds for one fixed word).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Result.h"

class QSocketNotifier;

namespace platform {

class RunningCopy {
  public:
    RunningCopy();
    ~RunningCopy();
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    // Listens on the data folder's socket, calling `bringToFront` with the request's
    // activation token (empty for none) for each request; the reason when it cannot (the
    // program then runs on without it). Only the holder of the instance lock may listen: a
    // socket file left by an ended copy is replaced.
    base::Status Listen(const std::string& dataDir,
                        std::function<void(const std::string& token)> bringToFront);

    // Asks the copy listening on the socket at `socketPath` (SocketPathOf a data folder) to
    // come to the front, passing `token` (empty for none); false when none took the request
    // within `deadlineMs` (a safety net, never reached by a live copy), or when what stands
    // at the path is no socket of this user's.
    static bool AskToComeToFront(const std::string& socketPath, const std::string& token,
                                 int deadlineMs = 3000);

    // The socket of the copy that holds the data folder `dataDir`'s lock.
    static std::string SocketPathOf(const std::string& dataDir);
    // The activation token the desktop gave this start (XDG_ACTIVATION_TOKEN), if any.
    static std::string LaunchToken();

    static constexpr const char* kFileName = "tallyra.socket";
    // The longest token passed on; a longer one is dropped.
    static constexpr std::size_t kLongestToken = 1024;

  private:
    struct Peer;
    void AcceptPeers();
    void ReadPeer(int fd);
    void ClosePeer(int fd);

    int listener_ = -1;
    std::string path_;
    std::unique_ptr<QSocketNotifier> listening_;
    std::map<int, std::unique_ptr<Peer>> peers_;  // by descriptor
    std::function<void(const std::string&)> bringToFront_;
};

// Brings the running program's window to the front: restored from an icon, raised and
// activated (on Wayland with `token`, the desktop's leave to do so, when there is one).
void BringProgramToFront(const std::string& token);

}  // namespace platform
