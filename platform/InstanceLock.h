#pragma once
// The single-instance lock: the file tallyra.lock in the data folder, held for the whole run
// through an advisory lock (flock) on it. The operating system drops that lock when the
// process ends, however it ends, so the file's presence and content decide nothing: a lock
// file no live process holds (left by a killed copy, empty, damaged, unreadable, naming
// another host) is taken over. The file names the holder (its process id and host) for a
// person who looks. It knows nothing of what the program does once it holds the lock.
#include <string>

#include "base/Result.h"

namespace platform {

class InstanceLock {
  public:
    enum class Outcome { Acquired, HeldByAnother };

    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Creates `dataDir` when missing and takes the lock: whether it was taken or another copy
    // holds it, or the reason it could not be taken.
    base::Result<Outcome> Acquire(const std::string& dataDir);

    static constexpr const char* kFileName = "tallyra.lock";

  private:
    void Release();

    int fd_ = -1;
    std::string path_;
};

}  // namespace platform
