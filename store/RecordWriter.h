#pragma once
// The one way a whole new record is written to the record file in use (the data-entry save,
// an import, an undo): every check first, then one atomic replace. In order:
//   1. the size rule (RecordSizeRule.h): a record that would break it is refused;
//   2. the new text reads back as the same record, so the next start loads it;
//   3. the file in the data folder is no symbolic link (a --history FILE the user named may
//      be one: its target is written);
//   4. the file still holds the record loaded or last written (FileIdentity): a file that
//      another program changed, removed or made meanwhile is refused, never written over;
//   5. the file has one name (no hard link: a save would give the other names apart from
//      it) and is writable by its owner (a read-only file is never replaced);
//   6. the record it replaces is kept whole as the newest of its versions
//      (RecordVersions.h; the built-in record's text when the first save of a data folder
//      makes the file), for --undo-save;
//   7. ReplaceFileContent: the file is the old record or the new one, whatever happens;
//   8. the versions beyond the last kKeptVersions removed.
// Steps 4 to 7 run under an exclusive flock on the current file, re-taken until it is the
// file at the path, so another program that changes the record under the same lock cannot
// slip its change between the check and the rename. A refusal writes nothing, and its message
// says why. It knows no screen and nothing of which draw changed.
#include <string>
#include <string_view>

#include "base/Result.h"
#include "history/DrawRecord.h"
#include "store/FileIdentity.h"

class RecordWriter {
  public:
    // `loaded` is the identity of the file as it was read at start (exists false when there
    // was none: the built-in record in use, the file made by the first write).
    RecordWriter(std::string path, LinkRule links, FileIdentity loaded);

    // Writes `record` under the header comment `header`; on failure the reason says why
    // (in words, naming the file), and nothing is written.
    base::Status Write(const history::DrawRecord& record, std::string_view header);

    // Writes `text` as it is (a version put back), which must read as a record; the rest as
    // Write. On success the record `text` holds.
    base::Result<history::DrawRecord> WriteText(std::string_view text);

    const std::string& Path() const { return path_; }
    LinkRule Links() const { return links_; }
    // The file as it was loaded or last written.
    const FileIdentity& Expected() const { return expected_; }

  private:
    // Steps 3 to 8 for `text`, which has passed steps 1 and 2.
    base::Status Replace(std::string_view text);

    std::string path_;
    LinkRule links_;
    FileIdentity expected_;  // the file as loaded or last written
};
