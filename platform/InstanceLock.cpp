#include "platform/InstanceLock.h"

#include <QDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Opening the file and locking it can race with a copy that ends (and removes its file)
// or takes over a damaged one; each round starts again from the path.
constexpr int kAttempts = 8;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string HostName() {
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0)
        return "";
    return name.data();
}

// Why a lock file cannot be opened when something other than a lock file stands at its
// path: a file without read or write permission, a symbolic link, a socket or device, a
// folder.
bool IsForeignObject(int openError) {
    return openError == EACCES || openError == ELOOP || openError == ENXIO || openError == EISDIR;
}

// Puts a fresh, empty regular file in place of what stands at `path`; a folder stays.
base::Status ReplaceWithFreshFile(const std::string& path) {
    struct stat named {};
    if (lstat(path.c_str(), &named) == 0 && S_ISDIR(named.st_mode)) {
        return base::Fail("a folder of that name is in the way");
    }
    std::string pattern = path + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        return base::Fail(std::strerror(errno));
    }
    close(fd);
    if (rename(pattern.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        unlink(pattern.c_str());
        return base::Fail(reason);
    }
    return base::Ok();
}

// Names the holder in the file, for a person who looks; the lock holds all the same when
// this fails. Written first and cut to its length after (what a longer old content left is
// gone): a file cut to nothing and then written is flushed to the disk when it is closed
// (ext4 guards files replaced that way), which would hold up every end of the program.
void WriteOwner(int fd) {
    const std::string owner = std::to_string(getpid()) + "\n" + HostName() + "\n";
    const ssize_t written = pwrite(fd, owner.data(), owner.size(), 0);
    if (written == static_cast<ssize_t>(owner.size())) {
        if (ftruncate(fd, static_cast<off_t>(owner.size())) != 0) {
            // The names stand first all the same; a longer old content stays after them.
        }
    }
}

}  // namespace

InstanceLock::InstanceLock() = default;

InstanceLock::~InstanceLock() {
    Release();
}

void InstanceLock::Release() {
    if (fd_ < 0)
        return;
    // Remove the file only while it is still the one this lock holds.
    struct stat held {};
    struct stat named {};
    if (fstat(fd_, &held) == 0 && lstat(path_.c_str(), &named) == 0 && SameFile(held, named))
        unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}

base::Result<InstanceLock::Outcome> InstanceLock::Acquire(const std::string& dataDir) {
    Release();
    const QString dir = QString::fromStdString(dataDir);
    if (!QDir().mkpath(dir)) {
        return base::Fail("cannot create the data folder " + dataDir);
    }
    const std::string path = QDir(dir).filePath(kFileName).toStdString();
    const std::string cannotLock = "cannot take the lock file " + path + ": ";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Non-blocking, so that a FIFO or device in the file's place is not waited on.
        const int fd =
            open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        struct stat opened {};
        const bool isLockFile = fd >= 0 && fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
        if (!isLockFile) {
            // No live copy holds what stands there: every copy makes its own lock file, a
            // readable and writable regular file. Put a fresh one in its place.
            const int openError = fd < 0 ? errno : 0;
            if (fd >= 0)
                close(fd);
            if (openError != 0 && !IsForeignObject(openError)) {
                return base::Fail(cannotLock + std::strerror(openError));
            }
            if (const base::Status replaced = ReplaceWithFreshFile(path); !replaced) {
                return base::Fail(cannotLock + replaced.error());
            }
            continue;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int lockError = errno;
            close(fd);
            if (lockError == EWOULDBLOCK)
                return Outcome::HeldByAnother;
            return base::Fail(cannotLock + std::strerror(lockError));
        }
        // Still the file at the path? A copy that ended may have removed it meanwhile.
        struct stat named {};
        if (lstat(path.c_str(), &named) != 0 || !SameFile(opened, named)) {
            close(fd);
            continue;
        }
        WriteOwner(fd);
        fd_ = fd;
        path_ = path;
        return Outcome::Acquired;
    }
    return base::Fail(cannotLock + "it keeps changing");
}

}  // namespace platform
