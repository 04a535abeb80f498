#pragma once
// Taking a save back (tallyra --undo-save [N], and the desktop's undo): a version of the record
// (RecordVersions.h) is written back through the record's writer, as a save is, with all its
// checks and locks, and the record it replaces is kept as the newest version, so the next
// undo takes this one back. It works on a record that does not load (the writer only needs the
// file to be the one the session found). The caller holds the record's locks (RecordSession);
// it knows no command line and no screen: what it returns is for the caller to put in words.
#include <optional>
#include <string>

#include "base/Result.h"
#include "history/DrawRecord.h"
#include "store/RecordWriter.h"

struct UndoneSave {
    int putBack = 0;             // the number of the version put back
    history::DrawRecord record;  // the record the file holds now
    int keptAs = 0;              // the number of the version that holds the record it replaced
};

struct UndoFailure {
    // True when no version (or not version N) differs from the record: nothing was wrong,
    // there is only nothing to do.
    bool nothingToPutBack = false;
    std::string reason;  // in words, naming the file or the version
};

// Puts back version `number`, or without one the newest version whose bytes differ from the
// record file's (the built-in record's text when there is no file). On failure nothing is
// changed, and the failure says why.
struct UndoResult {
    std::optional<UndoneSave> done;
    UndoFailure failure;  // when `done` is empty
};
UndoResult UndoSave(RecordWriter& writer, std::optional<int> number = std::nullopt);
