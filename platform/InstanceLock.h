#pragma once
// The single-instance lock: a lock file in the data folder, held for the whole run. A lock
// left by a process that no longer runs is taken over.
#include <memory>
#include <string>

class QLockFile;

namespace platform {

class InstanceLock {
  public:
    enum class Result { Acquired, HeldByAnother, Failed };

    InstanceLock();
    ~InstanceLock();

    // Creates `dataDir` when missing and takes the lock; `error` says why on Failed.
    Result Acquire(const std::string& dataDir, std::string& error);

  private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace platform
