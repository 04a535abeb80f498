#include "store/RecordWriter.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <utility>

#include "base/AtomicFile.h"
#include "base/FileLock.h"
#include "base/FilePath.h"
#include "base/SystemErrorText.h"
#include "history/DrawRecord.h"
#include "store/RecordSizeRule.h"
#include "store/RecordVersions.h"

namespace store {

namespace {

// How long a save waits for another program that holds the record's flock (it appends a
// draw, say) before it gives up with a message.
constexpr auto kLockPatience = std::chrono::seconds(5);

// Takes the flock of the current record file at `path` into `lock`; no lock held when there
// is no file.
base::Status LockCurrentFile(base::FileLock& lock, const std::string& path, LinkRule links) {
    using Lock = base::FileLock::Outcome;
    base::FileLock::Rule rule;
    rule.followLink = links == LinkRule::Follow;
    rule.patience = kLockPatience;
    const base::FileLock::Taken taken = lock.Take(path, rule);
    switch (taken.outcome) {
        case Lock::Acquired:
        case Lock::NoFile:
            return base::Ok();
        case Lock::HeldByAnother:
            return base::Fail("another program holds a lock on it");
        case Lock::NotAFile:
            return base::Fail("it is not a regular file");
        case Lock::CannotOpen:
            return base::Fail(taken.error == ELOOP ? "it is a symbolic link, which is not followed"
                                                   : base::SystemErrorText(taken.error));
        case Lock::CannotLock:
            return base::Fail(base::SystemErrorText(taken.error));
        case Lock::KeepsChanging:
            break;
    }
    return base::Fail("it keeps changing");
}

// Why the locked file may not be replaced: it has other names (hard links), or its owner may
// not write it. Empty when it may, or when there is no file.
std::string ReplaceProblem(const base::FileLock& lock) {
    if (!lock.Held())
        return "";
    const struct stat& status = lock.Status();
    if (const std::string names = OtherNamesProblem(status.st_nlink); !names.empty())
        return names;
    if ((status.st_mode & S_IWUSR) == 0)
        return "it is read-only, and Tallyra does not replace a read-only record";
    return "";
}

// A file missing because its whole folder is gone is no change of the record but a write that
// cannot be made.
bool FolderIsGone(const std::string& path) {
    struct stat status {};
    return ::stat(base::FolderOf(path).c_str(), &status) != 0 && errno == ENOENT;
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
    base::FileLock current;
    if (const base::Status locked = LockCurrentFile(current, path_, links_); !locked)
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
    if (const std::string problem = ReplaceProblem(current); !problem.empty())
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

}  // namespace store
