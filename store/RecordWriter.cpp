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
    // Opens and locks the file at `path`; true with no file open when there is none.
    bool Open(const std::string& path, LinkRule links, std::string& error) {
        const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
        int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
        if (links == LinkRule::Refuse)
            flags |= O_NOFOLLOW;
        for (;;) {
            const int fd = ::open(path.c_str(), flags);
            if (fd < 0) {
                if (errno == ENOENT)
                    return true;
                error = errno == ELOOP ? "it is a symbolic link, which is not followed"
                                       : base::SystemErrorText(errno);
                return false;
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int lockError = errno;
                ::close(fd);
                if (lockError != EWOULDBLOCK) {
                    error = base::SystemErrorText(lockError);
                    return false;
                }
                if (std::chrono::steady_clock::now() > deadline) {
                    error = "another program holds a lock on it";
                    return false;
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
                return true;
            }
            ::close(fd);
        }
    }

  private:
    int fd_ = -1;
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

bool RecordWriter::Write(const history::DrawRecord& record, std::string_view header,
                         std::string& error) {
    const std::string cannot = "cannot write " + path_ + ": ";
    // 1. The size rule.
    if (const std::string problem = RecordSizeProblem(record.draws.size()); !problem.empty()) {
        error = cannot + problem;
        return false;
    }
    // 2. Never put a file in place that the next start would refuse.
    const std::string text = history::FormatDrawRecord(record, header);
    const history::ParseResult check = history::ParseDrawRecord(text);
    if (!check.record || check.record->draws != record.draws) {
        error = cannot + "the record to be written does not read back (" + check.error + ")";
        return false;
    }
    if (text.size() > kMaximumRecordBytes) {
        error = cannot + "the record would be larger than the " +
                std::to_string(kMaximumRecordBytes / (1024 * 1024)) + " MiB a start reads";
        return false;
    }

    // 3. and 4. Under the current file's lock: no link, and still the file expected.
    LockedFile current;
    if (!current.Open(path_, links_, error)) {
        error = cannot + error;
        return false;
    }
    std::string onDisk;
    FileIdentity found;
    std::string why;
    const ReadOutcome read =
        ReadFileWithIdentity(path_, links_, kMaximumRecordBytes, onDisk, found, why);
    if (read == ReadOutcome::Failed) {
        error = cannot + why;
        return false;
    }
    if (!found.exists && expected_.exists && FolderIsGone(path_)) {
        error = cannot + base::SystemErrorText(ENOENT);
        return false;
    }
    if (!(found == expected_)) {
        error = cannot + ChangedText(expected_, found) +
                ". Start Tallyra again to work on the record as it is now";
        return false;
    }

    // 5. The record being replaced kept as FILE.previous, for --undo-save: the file as it is,
    //    or the built-in record that the first save of a data folder replaces. The previous
    //    version is never reached through a link.
    const std::string previousPath = PreviousPath(path_);
    std::string olderPrevious;
    FileIdentity olderIdentity;
    const bool hadPrevious =
        ReadFileWithIdentity(previousPath, LinkRule::Refuse, kMaximumRecordBytes, olderPrevious,
                             olderIdentity, why) == ReadOutcome::Read;
    base::ReplaceOptions previousOptions;
    previousOptions.followLink = false;
    const std::string_view replaced =
        found.exists ? std::string_view(onDisk) : history::BuiltInRecordText();
    if (!base::ReplaceFileContent(previousPath, replaced, error, previousOptions)) {
        error = "cannot keep the record it replaces: " + error;
        return false;
    }

    // 6. The new record in place, and its identity the one expected next time.
    base::ReplaceOptions options;
    options.followLink = links_ == LinkRule::Follow;
    if (!base::ReplaceFileContent(path_, text, error, options)) {
        // The record is as it was; so, as far as it can be, is its previous version.
        std::string ignored;
        if (hadPrevious) {
            base::ReplaceFileContent(previousPath, olderPrevious, ignored, previousOptions);
        } else {
            std::error_code ec;
            std::filesystem::remove(previousPath, ec);
        }
        return false;
    }
    expected_ = IdentityOf(text);
    return true;
}

std::string PreviousPath(const std::string& recordPath) {
    return recordPath + ".previous";
}
