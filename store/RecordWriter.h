#pragma once
// The one way a whole new record is written to the record file in use (the data-entry save,
// and any other change of the record): every check first, then one atomic replace. In order:
//   1. the size rule (RecordSizeRule.h): a record that would break it is refused;
//   2. the new text reads back as the same record, so the next start loads it;
//   3. the file in the data folder is no symbolic link (a --history FILE the user named may
//      be one: its target is written);
//   4. the file still holds the record loaded or last written (FileIdentity): a file that
//      another program changed, removed or made meanwhile is refused, never written over;
//   5. the record it replaces is kept as FILE.previous (one version; the built-in record's
//      text when the first save of a data folder makes the file), for --undo-save;
//   6. ReplaceFileContent: the file is the old record or the new one, whatever happens.
// Steps 4 to 6 run under an exclusive flock on the current file, re-taken until it is the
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

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    LinkRule links_;
    FileIdentity expected_;  // the file as loaded or last written
};

// FILE.previous: the record the last save or import of FILE replaced.
std::string PreviousPath(const std::string& recordPath);
