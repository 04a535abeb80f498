#pragma once
// The single-instance lock: the file tallyra.lock in the data folder, held for the whole run
// by the lock rule of base/FileLock.h. The system drops the lock when the process ends,
// however it ends, so the file's presence and content decide nothing: a lock file no live
// process holds (left by a killed copy, empty, damaged, unreadable, naming another host) is
// taken over, and so is anything else in its place but a folder (a link, a FIFO). The file
// names the holder (its process id and host) for a person who looks. It knows nothing of
// what the program does once it holds the lock.
#include <string>

#include "base/FileLock.h"
#include "base/Result.h"

namespace store {

class InstanceLock {
  public:
    enum class Outcome { Acquired, HeldByAnother };

    // Creates `dataDir` when missing and takes the lock: whether it was taken or another copy
    // holds it, or the reason it could not be taken.
    base::Result<Outcome> Acquire(const std::string& dataDir);

    static constexpr const char* kFileName = "tallyra.lock";

  private:
    base::FileLock lock_;
};

}  // namespace store
