#include "app/FileIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/SystemErrorText.h"

namespace {

// A file that changes under the reader is read again a few times before giving up.
constexpr int kReadAttempts = 5;

bool SameStat(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

bool ReadAll(int fd, std::string& text) {
    text.clear();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

bool FileIdentity::operator==(const FileIdentity& other) const {
    if (exists != other.exists)
        return false;
    return !exists || (size == other.size && hash == other.hash);
}

FileIdentity IdentityOf(std::string_view content) {
    return {true, content.size(), ContentHash(content)};
}

std::uint64_t ContentHash(std::string_view content) {
    // FNV-1a, 64 bits: it tells a changed file from the one loaded; it guards against no
    // one who wants to fool it (they could change the file's bytes anyway).
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : content) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

ReadOutcome ReadFileWithIdentity(const std::string& path, LinkRule links, std::uintmax_t maxBytes,
                                 std::string& text, FileIdentity& identity, std::string& error) {
    identity = FileIdentity{};
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;  // a FIFO in the file's place is not waited on
    if (links == LinkRule::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT)
            return ReadOutcome::Missing;
        error = errno == ELOOP ? "it is a symbolic link" : SystemErrorText(errno);
        return ReadOutcome::Failed;
    }
    struct stat before {};
    struct stat after {};
    bool read = false;
    for (int attempt = 0; attempt < kReadAttempts && !read; ++attempt) {
        if (::fstat(fd, &before) != 0) {
            error = SystemErrorText(errno);
            break;
        }
        if (!S_ISREG(before.st_mode)) {
            error = "it is not a regular file";
            break;
        }
        if (static_cast<std::uintmax_t>(before.st_size) > maxBytes) {
            error = "the file is larger than " + std::to_string(maxBytes / (1024 * 1024)) +
                    " MiB, too large to be a draw record";
            break;
        }
        if (::lseek(fd, 0, SEEK_SET) != 0 || !ReadAll(fd, text) || ::fstat(fd, &after) != 0) {
            error = "cannot read the file: " + SystemErrorText(errno);
            break;
        }
        read = SameStat(before, after) && text.size() == static_cast<std::size_t>(after.st_size);
        if (!read)
            error = "the file keeps changing while it is read";
    }
    ::close(fd);
    if (!read)
        return ReadOutcome::Failed;
    identity = IdentityOf(text);
    error.clear();
    return ReadOutcome::Read;
}
