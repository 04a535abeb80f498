#include "base/FileLock.h"

#include "base/FilePath.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>
#include <utility>

namespace base {

namespace {

// Rounds of step 4 before the path is taken to keep changing: each is lost only to a holder
// that ended or a rename at that very moment.
constexpr int kRounds = 8;
// How often a rule with patience tries again while another holds the lock.
constexpr auto kRetry = std::chrono::milliseconds(10);

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FileLock::~FileLock() {
    Release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : file_(std::move(other.file_)),
      folder_(std::move(other.folder_)),
      name_(std::move(other.name_)),
      removeWhenReleased_(other.removeWhenReleased_),
      status_(other.status_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        file_ = std::move(other.file_);
        folder_ = std::move(other.folder_);
        name_ = std::move(other.name_);
        removeWhenReleased_ = other.removeWhenReleased_;
        status_ = other.status_;
    }
    return *this;
}

FileLock::Taken FileLock::Take(const std::string& path, const Rule& rule) {
    Release();
    const std::string folderPath = FolderOf(path);
    const std::string name = std::filesystem::path(path).filename().string();
    const auto missing = [&rule](int error) {
        return Taken{error == ENOENT && !rule.create ? Outcome::NoFile : Outcome::CannotOpen,
                     error};
    };
    FileDescriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.Valid())
        return missing(errno);

    int flags = O_CLOEXEC | O_NONBLOCK | (rule.create ? O_RDWR | O_CREAT : O_RDONLY);
    if (!rule.followLink)
        flags |= O_NOFOLLOW;
    const int statFlags = rule.followLink ? 0 : AT_SYMLINK_NOFOLLOW;
    const auto deadline = std::chrono::steady_clock::now() + rule.patience;
    for (int round = 0; round < kRounds;) {
        // 1. and 2.
        FileDescriptor file(::openat(folder.Get(), name.c_str(), flags, rule.mode));
        if (!file.Valid())
            return missing(errno);
        struct stat opened {};
        if (::fstat(file.Get(), &opened) != 0)
            return {Outcome::CannotOpen, errno};
        if (!S_ISREG(opened.st_mode))
            return {Outcome::NotAFile, 0};
        // 3.
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error != EWOULDBLOCK)
                return {Outcome::CannotLock, error};
            if (std::chrono::steady_clock::now() >= deadline)
                return {Outcome::HeldByAnother, 0};
            std::this_thread::sleep_for(kRetry);
            continue;
        }
        // 4.
        struct stat named {};
        if (::fstatat(folder.Get(), name.c_str(), &named, statFlags) != 0 ||
            !SameFile(opened, named)) {
            ++round;
            continue;
        }
        file_ = std::move(file);
        folder_ = std::move(folder);
        name_ = name;
        removeWhenReleased_ = rule.removeWhenReleased;
        status_ = opened;
        return {Outcome::Acquired, 0};
    }
    return {Outcome::KeepsChanging, 0};
}

void FileLock::Release() {
    if (!file_.Valid())
        return;
    // Removed while the lock is still held, so that no other copy locks the file meanwhile
    // only to see it go.
    struct stat held {};
    struct stat named {};
    if (removeWhenReleased_ && ::fstat(file_.Get(), &held) == 0 &&
        ::fstatat(folder_.Get(), name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(held, named))
        ::unlinkat(folder_.Get(), name_.c_str(), 0);
    file_ = FileDescriptor();
    folder_ = FileDescriptor();
    name_.clear();
    removeWhenReleased_ = false;
}

bool FileLock::WriteNote(std::string_view note) {
    if (!file_.Valid())
        return false;
    // Written first and cut to its length after (what a longer old note left is gone): a file
    // cut to nothing and then written is flushed to the disk when it is closed (ext4 guards
    // files replaced that way), which would hold up every end of the program.
    const ssize_t written = ::pwrite(file_.Get(), note.data(), note.size(), 0);
    return written == static_cast<ssize_t>(note.size()) &&
           ::ftruncate(file_.Get(), static_cast<off_t>(note.size())) == 0;
}

std::string FileLock::ReadNote(const std::string& path, std::size_t longest) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!file.Valid())
        return {};
    struct stat status {};
    std::string note;
    if (::fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
        static_cast<std::size_t>(status.st_size) <= longest) {
        note.resize(static_cast<std::size_t>(status.st_size));
        const ssize_t got = ::pread(file.Get(), note.data(), note.size(), 0);
        note.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    return note;
}

}  // namespace base
