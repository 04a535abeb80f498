/*
 * Keeps earlier texts of a record as numbered files in a folder beside it, and lists, reads, adds
 * and thins them out. The sorted listing is the base: it gives Keep the newest version and the
 * next number, and Prune the oldest entries. A new version is written and synced under a temporary
 * name, and only then moved to its number, never over another file. Links, files that are not
 * regular and files of other users may be listed, with the reason, but are neither read nor
 * removed.
 */
#include "store/RecordVersions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "base/FileOwner.h"
#include "base/SystemErrorText.h"
#include "store/FileIdentity.h"
#include "store/RecordSizeRule.h"

namespace {

constexpr std::string_view kVersionPrefix = "version-";
constexpr std::string_view kVersionSuffix = ".csv";
constexpr std::string_view kTemporaryPrefix = ".version.new-";
constexpr int kNameAttempts = 100;

// N of "version-N.csv" (N of digits only, no leading zero), else 0.
int VersionNumberOf(std::string_view name) {
    if (!name.starts_with(kVersionPrefix) || !name.ends_with(kVersionSuffix))
        return 0;
    // The prefix holds no "." and so cannot overlap the suffix: the shortest name to get here,
    // "version-.csv", leaves a length of 0, not one below it.
    const std::string_view digits = name.substr(
        kVersionPrefix.size(), name.size() - kVersionPrefix.size() - kVersionSuffix.size());
    // Nine digits at most keep std::stoi within an int: 999999999 fits. Without a leading zero
    // each number has one name, so "version-007.csv" is not a second version 7.
    if (digits.empty() || digits.size() > 9 || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(std::string(digits));
}

std::string VersionName(int number) {
    return std::string(kVersionPrefix) + std::to_string(number) + std::string(kVersionSuffix);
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
    // Closes early for a caller that needs the result, which the destructor drops. The -1 keeps
    // the destructor from closing the number again, when it may already belong to another file.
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
        // A write may take only part: of 10 bytes with 4 written, the last 6 go round again. On
        // false, errno still holds the reason, which Keep reports.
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

// Why the versions folder (as lstat describes it) is not used; empty when it is fit.
std::string FolderProblem(const struct stat& folder) {
    if (S_ISLNK(folder.st_mode))
        return "it is a symbolic link, which is not followed";
    if (!S_ISDIR(folder.st_mode))
        return "it is not a folder";
    if (!base::OwnedByUser(folder))
        return "it belongs to " + base::OwnerName(folder.st_uid);
    if (const std::string why = base::WhyOthersCanWriteTo(folder); !why.empty())
        return why;
    return "";
}

// Why a file of the folder (as lstat describes it) is refused as a version; empty when not.
std::string VersionProblem(const struct stat& file) {
    if (S_ISLNK(file.st_mode))
        return "it is a symbolic link";
    if (!S_ISREG(file.st_mode))
        return "it is not a regular file";
    if (!base::OwnedByUser(file))
        return "it belongs to " + base::OwnerName(file.st_uid);
    return "";
}

void SyncFolder(int folderFd) {
    // Some file systems refuse it; the versions written are whole all the same.
    static_cast<void>(::fsync(folderFd));
}

// Moves `from` to `to` in the folder, never replacing a file at `to`: EEXIST when there is one.
int MoveWithoutReplacing(int folderFd, const std::string& from, const std::string& to) {
    if (::renameat2(folderFd, from.c_str(), folderFd, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // These two errors say that the flag is not supported here; any other is the real answer,
    // EEXIST among them, on which Keep tries the next number.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that rename: a hard link, which never replaces either.
    if (::linkat(folderFd, from.c_str(), folderFd, to.c_str(), 0) != 0)
        return errno;
    ::unlinkat(folderFd, from.c_str(), 0);
    // The version has its name by now, so a temporary name that could not be removed is no
    // failure; RemoveLeftovers can take it later.
    return 0;
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path p(path);
    // A bare "draws.csv" has no parent part and lies in the current folder.
    return p.has_parent_path() ? p.parent_path().string() : ".";
}

}  // namespace

// A link and the file it leads to thus share one versions folder. A path that is no link, or
// cannot be resolved, is returned as given.
std::string RealRecordPath(const std::string& recordPath) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(recordPath, ec))
        return recordPath;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(recordPath, ec);
    return ec ? recordPath : resolved.string();
}

std::string VersionsFolderFor(const std::string& recordPath) {
    return RealRecordPath(recordPath) + ".versions";
}

std::string PreviousPath(const std::string& recordPath) {
    return recordPath + ".previous";
}

RecordVersions::RecordVersions(const std::string& recordPath)
    : folder_(VersionsFolderFor(recordPath)) {}

base::Result<std::vector<RecordVersion>> RecordVersions::List() const {
    std::vector<RecordVersion> versions;
    const std::string cannot = "cannot use the versions folder " + folder_ + ": ";
    struct stat folder {};
    // A missing folder means that nothing was kept yet: an empty list, not an error. lstat looks
    // at the name itself, so a link in the folder's place is seen and refused.
    if (::lstat(folder_.c_str(), &folder) != 0) {
        if (errno == ENOENT)
            return versions;
        return base::Fail(cannot + base::SystemErrorText(errno));
    }
    if (const std::string problem = FolderProblem(folder); !problem.empty())
        return base::Fail(cannot + problem);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        const int number = VersionNumberOf(name);
        if (number == 0)
            continue;
        struct stat file {};
        if (::lstat(entry.path().c_str(), &file) != 0)
            continue;  // removed meanwhile
        versions.push_back(
            {number, entry.path().string(), file.st_mtim.tv_sec, VersionProblem(file)});
    }
    if (ec)
        return base::Fail(cannot + ec.message());
    // A folder is read in no set order. Keep, Prune and PlanUndo all rely on the highest number
    // being last, compared as numbers: 10 comes after 9.
    std::sort(versions.begin(), versions.end(),
              [](const RecordVersion& a, const RecordVersion& b) { return a.number < b.number; });
    return versions;
}

base::Result<std::string> RecordVersions::Read(const RecordVersion& version) const {
    const std::string name =
        "version " + std::to_string(version.number) + " (" + version.path + ")";
    if (!version.refused.empty())
        return base::Fail(name + " is refused: " + version.refused);
    // The file may have changed since it was listed, so links are refused again at the read.
    base::Result<FileContent> read =
        ReadFileWithIdentity(version.path, LinkRule::Refuse, kMaximumRecordBytes);
    if (!read)
        return base::Fail(name + " cannot be read: " + read.error());
    if (!read->identity.exists)
        return base::Fail(name + " is gone");
    return std::move(read->text);
}

base::Result<RecordVersions::Kept> RecordVersions::Keep(std::string_view text,
                                                        std::time_t kept) const {
    const std::string cannot = "cannot keep the record it replaces in " + folder_ + ": ";
    base::Result<std::vector<RecordVersion>> versions = List();
    // List's message opens with its own "cannot use the versions folder"; the cut after the first
    // ": " leaves the reason to follow Keep's opening.
    if (!versions)
        return base::Fail(cannot + versions.error().substr(versions.error().find(": ") + 2));
    if (!versions->empty()) {
        const RecordVersion& newest = versions->back();
        // When the newest version already holds this text its number is returned, with false for
        // nothing added, so keeping the same record twice makes one file. If it is refused or
        // cannot be read, a new version is written.
        if (newest.refused.empty()) {
            const base::Result<std::string> held = Read(newest);
            if (held && *held == text)
                return Kept{newest.number, false};
        }
    }
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST)
        return base::Fail(cannot + base::SystemErrorText(errno));
    // The checks below and every later step go through this descriptor, so they stay with one
    // folder even if its path is given to another meanwhile.
    const Descriptor folder(
        ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.Get() < 0)
        return base::Fail(cannot + base::SystemErrorText(errno));
    struct stat opened {};
    if (::fstat(folder.Get(), &opened) != 0)
        return base::Fail(cannot + base::SystemErrorText(errno));
    if (const std::string problem = FolderProblem(opened); !problem.empty())
        return base::Fail(cannot + problem);

    // 1. A new file under a name nobody else uses, for the user alone.
    std::minstd_rand random(static_cast<std::minstd_rand::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    std::string temporary;
    int fd = -1;
    // Only a name already taken leads to another try; any other error ends the loop at once, with
    // errno left for the message below.
    for (int attempt = 0; fd < 0 && attempt < kNameAttempts; ++attempt) {
        temporary = std::string(kTemporaryPrefix) + std::to_string(random() % 1000000000);
        fd = ::openat(folder.Get(), temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    Descriptor file(fd);
    if (file.Get() < 0)
        return base::Fail(cannot + base::SystemErrorText(errno));
    // The error comes in as an argument because unlinkat may overwrite errno before the message is
    // made.
    const auto fail = [&](int error) {
        ::unlinkat(folder.Get(), temporary.c_str(), 0);
        return base::Fail(cannot + base::SystemErrorText(error));
    };
    // Synced before it gets its number, so that a crash does not leave a numbered version with
    // part of its text.
    if (!WriteAll(file.Get(), text) || ::fsync(file.Get()) != 0)
        return fail(errno);
    // List reports the modification time as the time kept, so an older text gets its own date
    // here, after the writing that would change it. With 0 the time of writing stands.
    if (kept != 0) {
        const timespec times[2] = {{kept, 0}, {kept, 0}};
        static_cast<void>(::futimens(file.Get(), times));
    }
    // Some file systems report a failed write only at close, so this too comes before the number
    // is given.
    if (file.Close() != 0)
        return fail(errno);

    // 2. Its name, never one a version already has.
    int number = versions->empty() ? 1 : versions->back().number + 1;
    // Starts above the highest number listed, refused files included: after 1 and 4 comes 5, and
    // gaps are not filled. A number taken since the listing is passed over.
    for (;; ++number) {
        const int moved = MoveWithoutReplacing(folder.Get(), temporary, VersionName(number));
        if (moved == 0)
            break;
        if (moved != EEXIST)
            return fail(moved);
    }
    // 3. The name on the disk before the record is replaced.
    SyncFolder(folder.Get());
    return Kept{number, true};
}

// Looks at the file as it is now, since only a number is given. A missing one is no error.
void RecordVersions::Discard(int number) const {
    const std::string path = (std::filesystem::path(folder_) / VersionName(number)).string();
    struct stat file {};
    if (::lstat(path.c_str(), &file) == 0 && VersionProblem(file).empty())
        ::unlink(path.c_str());
}

void RecordVersions::Prune() const {
    const base::Result<std::vector<RecordVersion>> versions = List();
    if (!versions || versions->size() <= kKeptVersions)
        return;
    // The surplus is taken from the front, where the lowest numbers are. A refused file among them
    // stays and no later one goes in its place, so more than kKeptVersions may remain.
    const std::size_t surplus = versions->size() - kKeptVersions;
    for (std::size_t i = 0; i < surplus; ++i) {
        if ((*versions)[i].refused.empty())
            ::unlink((*versions)[i].path.c_str());
    }
}

// Removes what a Keep cut short left behind. A Keep still at work uses the same prefix, so the
// caller must see that none is running on this folder.
void RecordVersions::RemoveLeftovers() const {
    struct stat folder {};
    if (::lstat(folder_.c_str(), &folder) != 0 || !FolderProblem(folder).empty())
        return;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        struct stat file {};
        if (name.starts_with(kTemporaryPrefix) && ::lstat(entry.path().c_str(), &file) == 0 &&
            VersionProblem(file).empty())
            ::unlink(entry.path().c_str());
    }
}

base::Status CarryOverPreviousVersion(const std::string& recordPath) {
    // For a record reached through a link, the old file may lie beside the link or beside the real
    // file; both are tried, and the same path is not tried twice.
    std::vector<std::string> candidates = {PreviousPath(recordPath)};
    if (const std::string real = PreviousPath(RealRecordPath(recordPath)); real != candidates[0])
        candidates.push_back(real);
    const RecordVersions versions(recordPath);
    for (const std::string& previous : candidates) {
        struct stat file {};
        if (::lstat(previous.c_str(), &file) != 0 || !VersionProblem(file).empty())
            continue;  // none, or not the user's own file: never read, left as it is
        struct stat folder {};
        if (::stat(FolderOf(previous).c_str(), &folder) == 0 && base::OthersCanWriteTo(folder))
            continue;  // in a folder others can write to, it may have been put there
        base::Result<FileContent> read =
            ReadFileWithIdentity(previous, LinkRule::Refuse, kMaximumRecordBytes);
        if (!read)
            return base::Fail("cannot carry over " + previous + " as a version: " + read.error());
        if (!read->identity.exists)
            continue;
        // The old file goes only after its text is kept, under its own date. If the newest version
        // already holds that text, Keep adds nothing and the file still goes, so a run cut short
        // between the two steps can be repeated.
        const base::Result<RecordVersions::Kept> kept =
            versions.Keep(read->text, file.st_mtim.tv_sec);
        if (!kept)
            return base::Fail(kept.error() + " (" + previous + " is kept as it is)");
        ::unlink(previous.c_str());
    }
    return base::Ok();
}
