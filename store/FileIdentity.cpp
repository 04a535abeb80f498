#include "store/FileIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "base/SystemErrorText.h"

namespace {

// A file that changes under the reader is read again a few times before giving up.
constexpr int kReadAttempts = 5;

bool SameStat(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Reads to the end of `fd` straight into `text`, sized first for `expected` bytes (the
// file's size) and grown if the file grew.
bool ReadAll(int fd, std::size_t expected, std::string& text) {
    text.resize(expected + 1);  // one byte more shows a file that grew
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size())
            text.resize(text.size() * 2);
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    return true;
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
    // Eight bytes at a time into four lanes, each word mixed into its lane by a multiply and
    // a shift (the lanes do not wait for each other, so the processor mixes four words at
    // once), then the lanes, the tail and the length into one: it tells a changed file from
    // the one loaded at the speed of reading it; it guards against no one who wants to fool
    // it (they could change the file's bytes anyway). The value lives only for one run.
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    constexpr std::size_t kLanes = 4;
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    const auto mix = [](std::uint64_t& hash, std::uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    };
    std::uint64_t lanes[kLanes] = {0xCBF29CE484222325ull, 0x84222325CBF29CE4ull,
                                   0x243F6A8885A308D3ull, 0x13198A2E03707344ull};
    const char* at = content.data();
    const char* const end = at + content.size();
    for (; end - at >= std::ptrdiff_t(kLanes * kWord); at += kLanes * kWord) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            std::uint64_t word;
            std::memcpy(&word, at + lane * kWord, kWord);
            mix(lanes[lane], word);
        }
    }
    std::uint64_t hash = lanes[0];
    for (std::size_t lane = 1; lane < kLanes; ++lane)
        mix(hash, lanes[lane]);
    for (; end - at >= std::ptrdiff_t(kWord); at += kWord) {
        std::uint64_t word;
        std::memcpy(&word, at, kWord);
        mix(hash, word);
    }
    std::uint64_t tail = 0;
    if (at < end)
        std::memcpy(&tail, at, static_cast<std::size_t>(end - at));
    mix(hash, tail);
    mix(hash, content.size());
    return hash;
}

base::Result<FileContent> ReadFileWithIdentity(const std::string& path, LinkRule links,
                                               std::uintmax_t maxBytes) {
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;  // a FIFO in the file's place is not waited on
    if (links == LinkRule::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT)
            return FileContent{};
        return base::Fail(errno == ELOOP ? "it is a symbolic link" : base::SystemErrorText(errno));
    }
    std::string text;
    std::string error;
    struct stat before {};
    struct stat after {};
    bool read = false;
    for (int attempt = 0; attempt < kReadAttempts && !read; ++attempt) {
        if (::fstat(fd, &before) != 0) {
            error = base::SystemErrorText(errno);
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
        if (::lseek(fd, 0, SEEK_SET) != 0 ||
            !ReadAll(fd, static_cast<std::size_t>(before.st_size), text) ||
            ::fstat(fd, &after) != 0) {
            error = "cannot read the file: " + base::SystemErrorText(errno);
            break;
        }
        read = SameStat(before, after) && text.size() == static_cast<std::size_t>(after.st_size);
        if (!read)
            error = "the file keeps changing while it is read";
    }
    ::close(fd);
    if (!read)
        return base::Fail(error);
    const FileIdentity identity = IdentityOf(text);
    return FileContent{std::move(text), identity};
}

std::string OtherNamesProblem(std::uintmax_t names) {
    if (names <= 1)
        return "";
    return "it has " + std::to_string(names) +
           " names (hard links): a save writes a new file under one name, and the other names "
           "would keep the old record apart from it; keep the record under one name (remove the "
           "other links, or copy the file)";
}
