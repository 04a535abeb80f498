#include "store/RecordLock.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/FilePath.h"
#include "base/SystemErrorText.h"

namespace store {

namespace {

// The lock file: made for the user alone, removed by the run that ends holding it.
constexpr base::FileLock::Rule kRule{.create = true, .mode = 0600, .removeWhenReleased = true};

}  // namespace

std::string RecordLock::LockPathFor(const std::string& recordPath) {
    return base::HiddenBeside(base::LinkTarget(recordPath), ".lock");
}

bool RecordLock::WriteHolderNote(const std::string& note) {
    return note.size() <= kLongestNote && lock_.WriteNote(note);
}

std::string RecordLock::ReadHolderNote(const std::string& recordPath) {
    return base::FileLock::ReadNote(LockPathFor(recordPath), kLongestNote);
}

base::Result<RecordLock::Outcome> RecordLock::Acquire(const std::string& recordPath) {
    const std::string path = LockPathFor(recordPath);
    const std::string cannotLock =
        "cannot take the lock of the record " + recordPath + " (" + path + "): ";
    using Lock = base::FileLock::Outcome;
    const base::FileLock::Taken taken = lock_.Take(path, kRule);
    switch (taken.outcome) {
        case Lock::Acquired:
            return Outcome::Acquired;
        case Lock::HeldByAnother:
            return Outcome::HeldByAnother;
        case Lock::NoFile:
        case Lock::CannotOpen:
            // No lock file can be made where the record lies: its folder is missing, read-only
            // or not the user's to write.
            if (taken.error == ENOENT || taken.error == EROFS ||
                (taken.error == EACCES && ::access(path.c_str(), F_OK) != 0))
                return Outcome::NotLockable;
            return base::Fail(cannotLock + (taken.error == ELOOP
                                                ? "a symbolic link stands in its place"
                                                : base::SystemErrorText(taken.error)));
        case Lock::NotAFile:
            return base::Fail(cannotLock + "something other than a file stands in its place");
        case Lock::CannotLock:
            return base::Fail(cannotLock + base::SystemErrorText(taken.error));
        case Lock::KeepsChanging:
            break;
    }
    return base::Fail(cannotLock + "it keeps changing");
}

}  // namespace store
