#include "store/InstanceLock.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "base/SystemErrorText.h"

namespace store {

namespace {

// Taking the file over can race with another copy that takes it over too; each round starts
// again from the path.
constexpr int kAttempts = 8;

constexpr base::FileLock::Rule kRule{.create = true, .mode = 0644, .removeWhenReleased = true};

std::string HostName() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0)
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
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ec)))
        return base::Fail("a folder of that name is in the way");
    std::string pattern = path + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return base::Fail(base::SystemErrorText(errno));
    ::close(fd);
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        const std::string reason = base::SystemErrorText(errno);
        ::unlink(pattern.c_str());
        return base::Fail(reason);
    }
    return base::Ok();
}

}  // namespace

base::Result<InstanceLock::Outcome> InstanceLock::Acquire(const std::string& dataDir) {
    lock_.Release();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir, ec))
        return base::Fail("cannot create the data folder " + dataDir);
    const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
    const std::string cannotLock = "cannot take the lock file " + path + ": ";
    using Lock = base::FileLock::Outcome;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const base::FileLock::Taken taken = lock_.Take(path, kRule);
        switch (taken.outcome) {
            case Lock::Acquired:
                // Names the holder for a person who looks; the lock holds all the same when
                // this fails.
                static_cast<void>(
                    lock_.WriteNote(std::to_string(::getpid()) + "\n" + HostName() + "\n"));
                return Outcome::Acquired;
            case Lock::HeldByAnother:
                return Outcome::HeldByAnother;
            case Lock::CannotOpen:
                if (!IsForeignObject(taken.error))
                    return base::Fail(cannotLock + base::SystemErrorText(taken.error));
                [[fallthrough]];
            case Lock::NotAFile:
                // No live copy holds what stands there: every copy makes its own lock file, a
                // readable and writable regular file. A fresh one goes in its place.
                if (const base::Status replaced = ReplaceWithFreshFile(path); !replaced)
                    return base::Fail(cannotLock + replaced.error());
                continue;
            case Lock::CannotLock:
                return base::Fail(cannotLock + base::SystemErrorText(taken.error));
            case Lock::NoFile:
            case Lock::KeepsChanging:
                break;
        }
        break;
    }
    return base::Fail(cannotLock + "it keeps changing");
}

}  // namespace store
