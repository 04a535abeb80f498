#pragma once
// The versions of a record file: every record that a save, an import or an undo replaced,
// kept whole, each in a file of its own, so that the user can go back to any of the last
// kKeptVersions. They live in the folder "NAME.versions" beside the record file (beside the
// file a link leads to, whatever path named it), one file "version-N.csv" each, N counting up
// from 1 (the newest has the highest N), holding the replaced record's bytes as they were.
//
// How a version is kept, and why a kill at any instant loses none:
//   1. a new file under a name nobody else uses (".version.new-XXXXXX"), written, flushed;
//   2. moved to its name "version-N.csv" in one step that never replaces a file (a rename
//      that refuses an existing name, or a hard link where the file system has no such
//      rename): one version never overwrites another;
//   3. the folder flushed. Only then may the caller replace the record; the oldest versions
//      beyond kKeptVersions are removed after the record is replaced.
// A version that another user owns, a link or anything but a regular file in the folder, or a
// folder that others can write to, is refused: nothing planted there is read or written
// through. The caller holds the record's locks (RecordSession, RecordWriter); it knows no
// command line and no screen.
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

// How many versions are kept: the oldest beyond them go when a newer one is kept.
constexpr std::size_t kKeptVersions = 20;

// A record file as its versions are named: the file a link at `recordPath` leads to.
std::string RealRecordPath(const std::string& recordPath);

// FILE.versions, beside the real file of `recordPath`.
std::string VersionsFolderFor(const std::string& recordPath);

struct RecordVersion {
    int number = 0;      // N of "version-N.csv"
    std::string path;    // the file
    std::time_t kept{};  // when it was kept (the file's modification time)
    // Empty when the file is the user's own regular file; otherwise why it is refused.
    std::string refused;
};

class RecordVersions {
  public:
    explicit RecordVersions(const std::string& recordPath);

    const std::string& Folder() const { return folder_; }

    // Every version, oldest first (none when there is no folder); the reason when the folder
    // cannot be read or is refused (a link, another user's, writable by others).
    base::Result<std::vector<RecordVersion>> List() const;

    // The bytes of `version`, or why not (refused, unreadable, larger than a record).
    base::Result<std::string> Read(const RecordVersion& version) const;

    // Keeps `text` as the newest version, the folder made when missing (for the user alone).
    // When the newest version already holds these very bytes nothing is written and its
    // number is given, `added` false. `kept` (when non-zero) is the time the version is
    // dated with. On failure the reason says why, and every version is as it was.
    struct Kept {
        int number = 0;
        bool added = false;
    };
    base::Result<Kept> Keep(std::string_view text, std::time_t kept = 0) const;

    // Removes version `number` (one that Keep just added for a write that then failed).
    void Discard(int number) const;

    // Removes the oldest versions beyond kKeptVersions.
    void Prune() const;

    // Removes what a kill left in the folder: files that never became a version.
    void RemoveLeftovers() const;

  private:
    std::string folder_;
};

// What a release before the versions kept of a record: the one file "FILE.previous" beside
// the path that named the record (and beside the real file). Each one that is the user's
// own regular file becomes the newest version (dated as the file is) and is then removed; a
// kill between the two leaves it to be removed next time, as the newest version already holds
// its bytes. One that another user owns, or a link, is left alone and never read. On failure
// the reason says why, and the file stays.
base::Status CarryOverPreviousVersion(const std::string& recordPath);

// What the last release before the versions named the record's previous version.
std::string PreviousPath(const std::string& recordPath);
