#pragma once
// An exclusive advisory lock (flock) on a file, taken by the one rule that every lock of the
// program keeps: the data folder's instance lock, the record's lock beside the record, and the
// lock a save holds on the record file itself while it checks and replaces it. Each round:
//   1. the file is opened without waiting (O_NONBLOCK: a FIFO or device in its place is not
//      waited on), from the folder it lies in; a symbolic link is refused unless the rule
//      follows links, and the file is made when the rule says so;
//   2. it must be a regular file;
//   3. flock(LOCK_EX | LOCK_NB): the lock is never waited for inside the system; a rule with
//      patience tries again every few milliseconds while another holds it, until that runs out;
//   4. the file locked must still be the one at its name: a holder that ended may have
//      removed it meanwhile, or a save renamed another file in its place; the round then
//      starts again, a few times at most.
// On release the file is removed, when the rule says so, only while it is still the one
// locked, from the folder it was made in wherever that folder has been moved. The system drops
// the lock when the process ends, however it ends, so a lock file no live process holds is
// simply taken. The holder may write a short note in the file (who holds it, where to find
// it). POSIX only; it knows nothing of what the file is for, and puts no failure in words:
// each lock says what its failures mean.
#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/FileDescriptor.h"

namespace base {

class FileLock {
  public:
    struct Rule {
        // Make the file (with `mode`, less the umask) when there is none. A lock file the rule
        // makes is opened for reading and writing (its holder writes its note in it); a file
        // only locked (the record) is opened for reading alone.
        bool create = false;
        mode_t mode = 0600;
        // Open the file a symbolic link at the path leads to, instead of refusing the link.
        bool followLink = false;
        // How long another holder is waited for before the lock is HeldByAnother.
        std::chrono::milliseconds patience{0};
        // Remove the file when the lock is let go (while it is still the one locked).
        bool removeWhenReleased = false;
    };

    enum class Outcome {
        Acquired,
        HeldByAnother,  // another process holds the flock (past the rule's patience)
        NoFile,         // nothing at the path (or no folder there), and the rule makes none
        NotAFile,       // a folder, FIFO, device or socket stands at the path
        CannotOpen,     // opening failed: `error` says why (ELOOP: a link the rule refuses)
        CannotLock,     // flock failed otherwise than by another holder: `error` says why
        KeepsChanging,  // another file took the path at every round
    };
    struct Taken {
        Outcome outcome = Outcome::CannotOpen;
        int error = 0;  // the system's error number behind CannotOpen and CannotLock
    };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Lets go of the lock held (if any) and takes the lock of the file at `path` by `rule`.
    Taken Take(const std::string& path, const Rule& rule);
    // Lets go of the lock: the file is removed first when the rule said so and it is still
    // the one locked. Nothing happens when no lock is held.
    void Release();

    bool Held() const { return file_.Valid(); }
    // The locked file as it was when it was locked (its size, permissions, names).
    const struct stat& Status() const { return status_; }

    // While the lock is held: `note` in the file in place of what it held; false when it
    // cannot be written whole.
    bool WriteNote(std::string_view note);
    // The note in the lock file at `path` (a regular file, no link, at most `longest` bytes),
    // read without taking the lock; empty when there is none or it cannot be read.
    static std::string ReadNote(const std::string& path, std::size_t longest);

  private:
    FileDescriptor file_;
    FileDescriptor folder_;  // the folder the file was found in, wherever it moves
    std::string name_;       // the file's name in that folder
    bool removeWhenReleased_ = false;
    struct stat status_ {};
};

}  // namespace base
