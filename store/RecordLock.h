#pragma once
// The lock of the record in use, held for the whole run wherever the record lies, so that a
// second copy of Tallyra on the same record file (through another data folder, or another
// path to the same file) is refused instead of saving over the first one's draws. A save
// replaces the record file by a rename, so a lock held on the file itself would stay with
// the old file; the lock is therefore a file of its own beside the record:
// ".NAME.lock" in the record's folder (the folder of the file a link leads to), locked with
// flock. The operating system drops the lock when the process ends, however it ends, so a
// lock file no live process holds is simply taken over; a run that ends removes its own, even
// from a folder moved meanwhile. The holder may write a short note in the file (where a second
// start finds the running copy), which a copy refused the lock reads. It knows nothing of the
// record.
#include <cstddef>
#include <string>

#include "base/Result.h"

class RecordLock {
  public:
    enum class Outcome {
        Acquired,
        HeldByAnother,
        // No lock file can be made beside the record (its folder is missing, read-only or
        // not the user's to write): no copy can save there, so none needs the lock.
        NotLockable,
    };

    RecordLock() = default;
    ~RecordLock();
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;
    // A lock handed on (to the run that keeps the record): the one it held before is let go.
    RecordLock(RecordLock&& other) noexcept;
    RecordLock& operator=(RecordLock&& other) noexcept;

    // Takes the lock of the record file `recordPath` (which need not exist yet): whether it
    // was taken, or the reason it could not be.
    base::Result<Outcome> Acquire(const std::string& recordPath);

    // The lock file of `recordPath`.
    static std::string LockPathFor(const std::string& recordPath);

    // While the lock is held: puts `note` (at most kLongestNote bytes) in the lock file, in
    // place of what it held; false when it cannot.
    bool WriteHolderNote(const std::string& note);
    // The note the holder of `recordPath`'s lock wrote; empty for none (or an unreadable, too
    // long or foreign file).
    static std::string ReadHolderNote(const std::string& recordPath);
    static constexpr std::size_t kLongestNote = 4096;

  private:
    void Release();

    int fd_ = -1;
    int folderFd_ = -1;  // the folder the lock file was made in, wherever it moves
    std::string name_;
};
