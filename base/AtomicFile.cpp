#include "base/AtomicFile.h"

#include "base/FileOwner.h"
#include "base/SystemErrorText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>

namespace base {

namespace {

constexpr int kNameAttempts = 100;

std::string Reason(int error) {
    return SystemErrorText(error);
}

// What stands at a path that is no regular file, for a refusal.
std::string KindOfFile(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISFIFO(mode))
        return "a FIFO (named pipe)";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// Closes a descriptor once, when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and returns close's result.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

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

// Six letters or digits for a temporary file's name.
std::string RandomSuffix(std::minstd_rand& random) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (int i = 0; i < 6; ++i)
        suffix += kLetters[random() % (sizeof kLetters - 1)];
    return suffix;
}

// The file a symbolic link leads to (through any chain of links); `path` itself otherwise.
std::filesystem::path Target(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec))
        return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : resolved;
}

// The status of what stands at `path`: of the file a link leads to, or of the link itself.
int StatOf(const std::filesystem::path& path, bool followLink, struct stat& status) {
    return followLink ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::string TemporaryPrefixFor(const std::string& path) {
    const std::filesystem::path p = Target(path);
    return (FolderOf(p) / ("." + p.filename().string() + ".new-")).string();
}

namespace {

// Why what stands at `path` may have been planted there by someone else: in a folder others
// can write to, a link (whoever made it) or a file another user owns. Empty when not.
std::string PlantedProblem(const std::filesystem::path& path) {
    struct stat named {};
    struct stat folder {};
    if (::lstat(path.c_str(), &named) != 0 || ::stat(FolderOf(path).c_str(), &folder) != 0)
        return "";
    const std::string shared = WhyOthersCanWriteTo(folder);
    if (shared.empty())
        return "";
    if (S_ISLNK(named.st_mode))
        return "it is a symbolic link in a folder others can write to (" + shared +
               "), which is not followed";
    if (!OwnedByUser(named))
        return "it belongs to " + OwnerName(named.st_uid) + ", in a folder others can write to (" +
               shared + ")";
    return "";
}

}  // namespace

base::Status ReplaceFileContent(const std::string& path, std::string_view content,
                                const ReplaceOptions& options) {
    struct stat named {};
    const bool isLink = ::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
    if (!options.followLink && isLink) {
        return base::Fail("cannot write " + path +
                          ": it is a symbolic link, which is not followed");
    }
    // Nothing another user planted is written through or taken over: the path as named, and
    // the file a link leads to.
    if (std::string planted = PlantedProblem(path); !planted.empty())
        return base::Fail("cannot write " + path + ": " + planted);
    if (isLink) {
        if (std::string planted = PlantedProblem(Target(path)); !planted.empty())
            return base::Fail("cannot write " + Target(path).string() + ": " + planted);
    }
    const std::filesystem::path target =
        options.followLink ? Target(path) : std::filesystem::path(path);
    const std::filesystem::path folder = FolderOf(target);
    const std::string shown = target.string();

    // Only a regular file is replaced: a rename over a device, a FIFO or a socket would put
    // a file in its place (as root, /dev/null too).
    struct stat existing {};
    if (StatOf(target, options.followLink, existing) == 0 && !S_ISREG(existing.st_mode)) {
        return base::Fail("cannot write " + shown + ": it is " + KindOfFile(existing.st_mode) +
                          "; only a regular file is written");
    }

    // 1. A new file beside the target, under a name nobody else uses (O_EXCL). It is made
    // with the usual 0644 less the umask; a file being replaced passes on its own bits when
    // it is the user's own (another user's bits, 0666 say, are never taken over).
    std::string temporary;
    int fd = -1;
    std::minstd_rand random(static_cast<std::minstd_rand::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    for (int attempt = 0; fd < 0 && attempt < kNameAttempts; ++attempt) {
        temporary = TemporaryPrefixFor(target.string()) + RandomSuffix(random);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    Descriptor file(fd);
    if (file.Get() < 0) {
        return base::Fail("cannot write " + shown + ": " + Reason(errno));
    }
    auto fail = [&](const std::string& what, int code) {
        ::unlink(temporary.c_str());
        return base::Fail(what + " " + shown + ": " + Reason(code));
    };
    struct stat old {};
    if (StatOf(target, options.followLink, old) == 0 && OwnedByUser(old) &&
        ::fchmod(file.Get(), old.st_mode & 07777) != 0)
        return fail("cannot write", errno);

    // 2.-4. Every byte, on the disk, and closed.
    if (!WriteAll(file.Get(), content))
        return fail("cannot write", errno);
    if (::fsync(file.Get()) != 0)
        return fail("cannot write", errno);
    if (file.Close() != 0)
        return fail("cannot write", errno);

    // 5. The name moves to the new file in one step.
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail("cannot replace", errno);

    // 6. The rename on the disk. The new content is already the file's; a folder that cannot
    // be synced (some file systems refuse it) does not undo that.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return base::Ok();
}

}  // namespace base
