#include "store/RecordWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "base/AtomicFile.h"
#include "base/SystemErrorText.h"
#include "history/DrawRecord.h"
#include "store/RecordSizeRule.h"
#include "store/RecordVersions.h"

namespace {

// How long a save waits for another program that holds the record's flock (it appends a
// draw, say) before it gives up with a message.
constexpr auto kLockPatience = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(10);

// The current record file, opened and flock-ed; closing it lets go of the lock.
class LockedFile {
  public:
    ~LockedFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Opens and locks the file at `path`; no file open when there is none.
    base::Status Open(const std::string& path, LinkRule links) {
        const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
        int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
        if (links == LinkRule::Refuse)
            flags |= O_NOFOLLOW;
        for (;;) {
            const int fd = ::open(path.c_str(), flags);
            if (fd < 0) {
                if (errno == ENOENT)
                    return base::Ok();
                return base::Fail(errno == ELOOP ? "it is a symbolic link, which is not followed"
                                                 : base::SystemErrorText(errno));
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int lockError = errno;
                ::close(fd);
                if (lockError != EWOULDBLOCK) {
                    return base::Fail(base::SystemErrorText(lockError));
                }
                if (std::chrono::steady_clock::now() > deadline) {
                    return base::Fail("another program holds a lock on it");
                }
                std::this_thread::sleep_for(kLockRetry);
                continue;
            }
            // The lock is on the file that was opened; a rename may have put another in its
            // place meanwhile.
            struct stat opened {};
            struct stat named {};
            const int namedStatus = links == LinkRule::Refuse ? ::lstat(path.c_str(), &named)
                                                              : ::stat(path.c_str(), &named);
            if (::fstat(fd, &opened) == 0 && namedStatus == 0 && opened.st_dev == named.st_dev &&
                opened.st_ino == named.st_ino) {
                fd_ = fd;
                status_ = opened;
                return base::Ok();
            }
            ::close(fd);
        }
    }

    // Why the file open may not be replaced: it has other names (hard links), or its owner
    // may not write it. Empty when it may, or when there is no file.
    std::string Problem() const {
        if (fd_ < 0)
            return "";
        if (const std::string names = OtherNamesProblem(status_.st_nlink); !names.empty())
            return names;
        if ((status_.st_mode & S_IWUSR) == 0)
            return "it is read-only, and Tallyra does not replace a read-only record";
        return "";
    }

  private:
    int fd_ = -1;
    struct stat status_ {};
};

// A file missing because its whole folder is gone is no change of the record but a write that
// cannot be made.
bool FolderIsGone(const std::string& path) {
    const std::filesystem::path file(path);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    struct stat status {};
    return ::stat(folder.c_str(), &status) != 0 && errno == ENOENT;
}

std::string ChangedText(const FileIdentity& expected, const FileIdentity& found) {
    if (expected.exists && !found.exists)
        return "it was removed by another program since Tallyra loaded the record";
    if (!expected.exists)
        return "another program made it since Tallyra started";
    return "another program changed it since Tallyra loaded it";
}

}  // namespace

RecordWriter::RecordWriter(std::string path, LinkRule links, FileIdentity loaded)
    : path_(std::move(path)), links_(links), expected_(loaded) {}

base::Status RecordWriter::Write(const history::DrawRecord& record, std::string_view header) {
    const std::string cannot = "cannot write " + path_ + ": ";
    // 1. The size rule.
    if (const std::string problem = RecordSizeProblem(record.draws.size()); !problem.empty()) {
        return base::Fail(cannot + problem);
    }
    // 2. Never put a file in place that the next start would refuse.
    const std::string text = history::FormatDrawRecord(record, header);
    const base::Result<history::DrawRecord> check = history::ParseDrawRecord(text);
    if (!check || check->draws != record.draws) {
        return base::Fail(cannot + "the record to be written does not read back (" + check.error() +
                          ")");
    }
    return Replace(text);
}

base::Result<history::DrawRecord> RecordWriter::WriteText(std::string_view text) {
    const std::string cannot = "cannot write " + path_ + ": ";
    // 2. and 1.: what is written loads as a record, within the size rule.
    base::Result<history::DrawRecord> record = history::ParseDrawRecord(text);
    if (!record)
        return base::Fail(cannot + "it would not load (" + record.error() + ")");
    if (const std::string problem = RecordSizeProblem(record->draws.size()); !problem.empty())
        return base::Fail(cannot + problem);
    if (const base::Status replaced = Replace(text); !replaced)
        return base::Fail(replaced.error());
    return record;
}

base::Status RecordWriter::Replace(std::string_view text) {
    const std::string cannot = "cannot write " + path_ + ": ";
    if (text.size() > kMaximumRecordBytes) {
        return base::Fail(cannot + "the record would be larger than the " +
                          std::to_string(kMaximumRecordBytes / (1024 * 1024)) +
                          " MiB a start reads");
    }

    // 3. and 4. Under the current file's lock: no link, and still the file expected.
    LockedFile current;
    if (const base::Status locked = current.Open(path_, links_); !locked)
        return base::Fail(cannot + locked.error());
    base::Result<FileContent> read = ReadFileWithIdentity(path_, links_, kMaximumRecordBytes);
    if (!read) {
        return base::Fail(cannot + read.error());
    }
    const std::string& onDisk = read->text;
    const FileIdentity& found = read->identity;
    if (!found.exists && expected_.exists && FolderIsGone(path_)) {
        return base::Fail(cannot + base::SystemErrorText(ENOENT));
    }
    if (!(found == expected_)) {
        return base::Fail(cannot + ChangedText(expected_, found) +
                          ". Start Tallyra again to work on the record as it is now");
    }
    // 5. One name, and the owner may write it.
    if (const std::string problem = current.Problem(); !problem.empty())
        return base::Fail(cannot + problem);

    // 6. The record being replaced kept whole as a version, for --undo-save: the file as it
    //    is, or the built-in record that the first save of a data folder replaces.
    const RecordVersions versions(path_);
    const std::string_view replaced =
        found.exists ? std::string_view(onDisk) : history::BuiltInRecordText();
    const base::Result<RecordVersions::Kept> kept = versions.Keep(replaced);
    if (!kept)
        return base::Fail(cannot + kept.error());

    // 7. The new record in place, and its identity the one expected next time.
    base::ReplaceOptions options;
    options.followLink = links_ == LinkRule::Follow;
    if (base::Status written = base::ReplaceFileContent(path_, text, options); !written) {
        // The record is as it was, and so are its versions: the one just kept holds what the
        // record still holds.
        if (kept->added)
            versions.Discard(kept->number);
        return written;
    }
    expected_ = IdentityOf(text);
    // 8. The oldest versions beyond those kept.
    versions.Prune();
    return base::Ok();
}
