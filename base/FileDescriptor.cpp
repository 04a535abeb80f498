/*
 * Owns descriptors and does the low-level writing that new files need. A value of -1 marks an
 * owner with nothing to close, which is what a move leaves in its source. CreateUniqueFile hands
 * back such an owner, whose descriptor WriteAll can then fill.
 */
#include "base/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <utility>

namespace base {

namespace {

// Names tried before a new file gives up: each is taken only by a file made meanwhile.
constexpr int kNameAttempts = 100;
constexpr int kSuffixLength = 6;

std::string RandomSuffix(std::minstd_rand& random) {
    // sizeof counts the closing zero byte, so one is taken off: 62 letters and digits to pick
    // from.
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += kLetters[random() % (sizeof kLetters - 1)];
    return suffix;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int FileDescriptor::Close() {
    const int result = ::close(fd_);
    // Forgotten even when close failed, so the destructor cannot close a number the system may
    // have given to another file since.
    fd_ = -1;
    return result;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

NewFile CreateUniqueFile(int folderFd, const std::string& prefix, mode_t mode) {
    std::minstd_rand random(static_cast<std::minstd_rand::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    NewFile made;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        made.name = prefix + RandomSuffix(random);
        made.file = FileDescriptor(
            ::openat(folderFd, made.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        // A retry starts with no descriptor held, so no close comes between openat and this test
        // to change errno.
        if (made.file.Valid() || errno != EEXIST)
            break;
    }
    return made;
}

}  // namespace base
