#include "store/RecordLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "base/SystemErrorText.h"

namespace {

// Opening the lock file and locking it can race with a copy that ends and removes its file;
// each round starts again from the path.
constexpr int kAttempts = 8;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

RecordLock::~RecordLock() {
    Release();
}

RecordLock::RecordLock(RecordLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      folderFd_(std::exchange(other.folderFd_, -1)),
      name_(std::move(other.name_)) {}

RecordLock& RecordLock::operator=(RecordLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        folderFd_ = std::exchange(other.folderFd_, -1);
        name_ = std::move(other.name_);
    }
    return *this;
}

void RecordLock::Release() {
    if (fd_ < 0)
        return;
    // Remove the file only while it is still the one this lock holds, from the folder it was
    // made in, wherever that folder has been moved meanwhile.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_, &held) == 0 &&
        ::fstatat(folderFd_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(held, named))
        ::unlinkat(folderFd_, name_.c_str(), 0);
    ::close(fd_);
    ::close(folderFd_);
    fd_ = -1;
    folderFd_ = -1;
}

std::string RecordLock::LockPathFor(const std::string& recordPath) {
    std::filesystem::path file(recordPath);
    std::error_code ec;
    if (std::filesystem::is_symlink(file, ec)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, ec);
        if (!ec)
            file = resolved;
    }
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return (folder / ("." + file.filename().string() + ".lock")).string();
}

bool RecordLock::WriteHolderNote(const std::string& note) {
    if (fd_ < 0 || note.size() > kLongestNote)
        return false;
    // Written first and cut to its length after, as the instance lock names its holder.
    const ssize_t written = ::pwrite(fd_, note.data(), note.size(), 0);
    return written == static_cast<ssize_t>(note.size()) &&
           ::ftruncate(fd_, static_cast<off_t>(note.size())) == 0;
}

std::string RecordLock::ReadHolderNote(const std::string& recordPath) {
    const int fd =
        ::open(LockPathFor(recordPath).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat st {};
    std::string note;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
        static_cast<std::size_t>(st.st_size) <= kLongestNote) {
        note.resize(static_cast<std::size_t>(st.st_size));
        const ssize_t got = ::pread(fd, note.data(), note.size(), 0);
        note.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    ::close(fd);
    return note;
}

base::Result<RecordLock::Outcome> RecordLock::Acquire(const std::string& recordPath) {
    Release();
    const std::string path = LockPathFor(recordPath);
    const std::filesystem::path asPath(path);
    const std::string folder = asPath.parent_path().string();
    const std::string name = asPath.filename().string();
    const std::string cannotLock =
        "cannot take the lock of the record " + recordPath + " (" + path + "): ";
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        if (errno == ENOENT || errno == EACCES)
            return Outcome::NotLockable;
        return base::Fail(cannotLock + base::SystemErrorText(errno));
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // No link is followed and nothing but a regular file is taken: a FIFO or device in
        // the file's place is not waited on.
        const int fd = ::openat(folderFd, name.c_str(),
                                O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0) {
            const int openError = errno;
            if (openError == EROFS ||
                (openError == EACCES && ::faccessat(folderFd, name.c_str(), F_OK, 0) != 0)) {
                ::close(folderFd);
                return Outcome::NotLockable;
            }
            ::close(folderFd);
            return base::Fail(cannotLock + (openError == ELOOP
                                                ? "a symbolic link stands in its place"
                                                : base::SystemErrorText(openError)));
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            ::close(folderFd);
            return base::Fail(cannotLock + "something other than a file stands in its place");
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int lockError = errno;
            ::close(fd);
            ::close(folderFd);
            if (lockError == EWOULDBLOCK)
                return Outcome::HeldByAnother;
            return base::Fail(cannotLock + base::SystemErrorText(lockError));
        }
        // Still the file at the path? A copy that ended may have removed it meanwhile.
        struct stat named {};
        if (::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameFile(opened, named)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        folderFd_ = folderFd;
        name_ = name;
        return Outcome::Acquired;
    }
    ::close(folderFd);
    return base::Fail(cannotLock + "it keeps changing");
}
