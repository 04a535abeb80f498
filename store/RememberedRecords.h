#pragma once
// What a data folder remembers of the record files opened in the program's window: the one
// "Open Record..." chose, which every later start (and every command without --history) works
// on until "Use the Data Folder's Record" is chosen, and the records in use lately, newest
// first, for the Record menu. Kept in DATA_DIR/records.txt, one line a path after a word that
// says which:
//   open /home/ann/official.csv
//   recent /home/ann/official.csv
// written as every file of the store is: whole, through a temporary file renamed over it, a
// link in its place refused. Paths are kept absolute, so a start from another folder finds
// them. It knows nothing of what the files hold: whether one still loads is the caller's.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"

struct RememberedRecords {
    std::optional<std::string> open;  // the record "Open Record..." chose
    std::vector<std::string> recent;  // newest first, at most kMostRecentRecords, no repeat
};

inline constexpr std::size_t kMostRecentRecords = 8;

// DATA_DIR/records.txt.
std::string RememberedRecordsPath(const std::string& dataDir);

// What the data folder remembers: nothing when there is no file; lines it does not know (or
// paths that are not absolute) are passed over. The reason, naming the file, when it cannot
// be read (no regular file, a link, unreadable, too large). It changes nothing.
base::Result<RememberedRecords> ReadRememberedRecords(const std::string& dataDir);

// Writes `remembered` into the data folder (which must exist). A path holding a line break
// cannot be written in a line: it is refused, and nothing is written.
base::Status WriteRememberedRecords(const std::string& dataDir,
                                    const RememberedRecords& remembered);

// `path` (made absolute) first among the recent records, once, the oldest beyond
// kMostRecentRecords dropped; and the one open too when `open`.
RememberedRecords WithRecordInUse(RememberedRecords remembered, const std::string& path, bool open);

// `path` made absolute against the current folder, its "." and ".." taken out (a link in it is
// kept, as the user named it).
std::string AbsoluteRecordPath(const std::string& path);
