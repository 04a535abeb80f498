#include "platform/InstanceLock.h"

#include <QDir>
#include <QLockFile>

namespace platform {

InstanceLock::InstanceLock() = default;
InstanceLock::~InstanceLock() = default;

InstanceLock::Result InstanceLock::Acquire(const std::string& dataDir, std::string& error) {
    const QString dir = QString::fromStdString(dataDir);
    if (!QDir().mkpath(dir)) {
        error = "cannot create the data folder " + dataDir;
        return Result::Failed;
    }
    lock_ = std::make_unique<QLockFile>(QDir(dir).filePath("tallyra.lock"));
    // A running copy holds its lock for as long as it runs: never stale by age, only when
    // its process is gone.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return Result::Acquired;
    if (lock_->error() == QLockFile::LockFailedError)
        return Result::HeldByAnother;
    error = "cannot write the lock file in the data folder " + dataDir;
    return Result::Failed;
}

}  // namespace platform
