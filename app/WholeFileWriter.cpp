#include "app/WholeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// What stands at a path, for a refusal: "a device", "a folder" ...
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

// Writes all of `text` to `fd`, going on after an interrupted write; false with errno set.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The permissions a new file gets: those of the file it replaces, or the usual ones.
mode_t NewFileMode(const struct stat* replaced) {
    if (replaced != nullptr)
        return replaced->st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Flushes the folder's entry for a renamed file; a folder that cannot be flushed is no error.
void FlushFolder(const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

std::string SystemErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return "the disk is full";
        case EDQUOT:
            return "the disk quota is used up";
        case EFBIG:
            return "the file would be larger than allowed";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EROFS:
            return "the disk is read-only";
        case ENOENT:
            return "the folder does not exist";
        case ENOTDIR:
            return "a part of the path is not a folder";
        case ENAMETOOLONG:
            return "the name is too long";
        case EIO:
            return "the disk reported an input/output error";
        case EPIPE:
            return "the reader has gone (broken pipe)";
        case EBADF:
            return "it is not open for writing";
        default:
            return std::strerror(errorNumber);
    }
}

bool WriteWholeFile(const std::string& path, std::string_view text, std::string& error) {
    const std::string cannotWrite = "cannot write " + path + ": ";
    // Through a symbolic link the file it names is replaced, not the link.
    std::string target = path;
    struct stat found {};
    if (lstat(path.c_str(), &found) == 0 && S_ISLNK(found.st_mode)) {
        char* resolved = realpath(path.c_str(), nullptr);
        if (resolved == nullptr) {
            error = cannotWrite + "it is a symbolic link to nothing";
            return false;
        }
        target = resolved;
        std::free(resolved);
    }
    const bool exists = stat(target.c_str(), &found) == 0;
    if (!exists && errno != ENOENT) {
        error = cannotWrite + SystemErrorText(errno);
        return false;
    }
    if (exists && !S_ISREG(found.st_mode)) {
        error = cannotWrite + "it is " + KindOfFile(found.st_mode) +
                "; the record is written only to a regular file";
        return false;
    }

    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = cannotWrite + SystemErrorText(errno);
        return false;
    }
    const bool written = fchmod(fd, NewFileMode(exists ? &found : nullptr)) == 0 &&
                         WriteAll(fd, text) && fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temporary.c_str(), target.c_str()) != 0) {
        error = cannotWrite + SystemErrorText(!written ? writeError : errno);
        unlink(temporary.c_str());
        return false;
    }
    FlushFolder(target);
    return true;
}

bool WriteToStandardOutput(std::string_view text, std::string& error) {
    if (!WriteAll(STDOUT_FILENO, text)) {
        error = "cannot write to standard output: " + SystemErrorText(errno);
        return false;
    }
    return true;
}
