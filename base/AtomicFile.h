#pragma once
// Replacing a file's whole content so that a crash, a kill or a power cut at any instant
// leaves either the old content or the new one under the file's name, never a mix, a torn
// line or an empty file. POSIX only (Linux and the other Unix systems).
//
// The order of the calls, and why each is needed:
//   1. open with O_CREAT | O_EXCL in the target's own folder: a new file nobody else uses,
//      on the same file system as the target, so that the rename below can be atomic;
//   2. write until every byte is written (a write may take fewer bytes than asked);
//   3. fsync the new file: its bytes reach the disk before its name does; without it a
//      power cut after the rename can leave the name on an empty or partly written file;
//   4. close, checked: some file systems report a failed write only there;
//   5. rename over the target: one step that swaps the name from the old file to the new
//      one; a reader sees the whole old file or the whole new one;
//   6. fsync the folder: the rename itself is on the disk, so after a power cut the name
//      does not fall back to the old file (or, on a first save, to no file at all).
// A failure before the rename removes the new file and leaves the target untouched.
#include <string>
#include <string_view>

#include "base/Result.h"

namespace base {

// How ReplaceFileContent treats the path.
struct ReplaceOptions {
    // False: a symbolic link at `path` is not followed but refused ("it is a symbolic
    // link"); a link planted after that check is replaced by the new file, its target left
    // alone (a rename never follows a link).
    bool followLink = true;
};

// Replaces `path` (created when missing) with `content`. A symbolic link is followed (unless
// `options` say otherwise): the file it points to is replaced and the link kept. Only a
// regular file is replaced: a device, folder, FIFO or socket at `path` is refused and left as
// it is. In a folder others can write to (FileOwner.h), a link at `path` or a file another
// user owns (at `path` or where a link leads) is refused: it may have been planted. An
// existing file of the user's own keeps its permission bits; any other new file gets 0644
// less the umask. On failure the reason says why in words ("the disk is full"), and `path` is
// as it was.
Status ReplaceFileContent(const std::string& path, std::string_view content,
                          const ReplaceOptions& options = {});

// The prefix of the temporary files ReplaceFileContent makes beside `path` (beside the file
// it leads to, for a symbolic link). A kill between
// steps 1 and 5 can leave one behind; it is never the record, and can be removed when no
// save runs.
std::string TemporaryPrefixFor(const std::string& path);

}  // namespace base
