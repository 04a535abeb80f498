#pragma once
// The word between two copies of the program on one data folder. The copy that holds the
// instance lock listens on a local socket beside the lock (DATA_DIR/tallyra.socket, open to
// the user alone); a second copy started from the desktop asks it to come to the front and
// then ends, so a person who starts the program again sees the one already running. The
// only request is a fixed word; anything else a peer sends is ignored, so a peer can at most
// raise the window. It knows nothing of the lock, which decides which copy runs.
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

    // Listens on the data folder's socket, calling `bringToFront` for each request; the
    // reason when it cannot (the program then runs on without it). Only the holder of the
    // instance lock may listen: a socket file left by an ended copy is replaced.
    base::Status Listen(const std::string& dataDir, std::function<void()> bringToFront);

    // Asks the copy listening on `dataDir` to come to the front; false when none took the
    // request within `deadlineMs` (a safety net, never reached by a live copy).
    static bool AskToComeToFront(const std::string& dataDir, int deadlineMs = 3000);

    static constexpr const char* kFileName = "tallyra.socket";

  private:
    struct Peer;
    void AcceptPeers();
    void ReadPeer(int fd);
    void ClosePeer(int fd);

    int listener_ = -1;
    std::string path_;
    std::unique_ptr<QSocketNotifier> listening_;
    std::map<int, std::unique_ptr<Peer>> peers_;  // by descriptor
    std::function<void()> bringToFront_;
};

// Brings the running program's windows to the front: the main window restored from an
// icon, raised with its screens and an open dialog above it, the topmost one activated.
void BringProgramToFront();

}  // namespace platform
