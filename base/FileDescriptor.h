#pragma once
// An open file descriptor with one owner, closed once when it goes; and what the files the
// program writes share at that level: writing every byte, and making a new file under a name
// nobody else uses. POSIX only; it knows nothing of what the files hold.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace base {

class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and returns close's result (-1 with errno set: some file systems report a
    // failed write only there).
    int Close();

  private:
    int fd_ = -1;
};

// Writes every byte of `content` to `fd`, going on after a short or interrupted write; false,
// with errno set, when a write fails.
bool WriteAll(int fd, std::string_view content);

// A file made by CreateUniqueFile: its descriptor (not Valid when none could be made, errno
// then says why) and its name.
struct NewFile {
    FileDescriptor file;
    std::string name;
};

// Makes a new file `prefix` + six letters or digits, opened for writing, that nobody else
// uses (O_CREAT | O_EXCL: no file or link of that name was there), with `mode` less the umask.
// `prefix` is a path, or a name in the folder `folderFd` (AT_FDCWD: the current folder).
NewFile CreateUniqueFile(int folderFd, const std::string& prefix, mode_t mode);

}  // namespace base
