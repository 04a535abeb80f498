#pragma once
// Taking a save back (tallyra --undo-save [N], and the desktop's undo): a version of the record
// (RecordVersions.h) is written back through the record's writer, as a save is, with all its
// checks and locks, and the record it replaces is kept as the newest version, so the next
// undo takes this one back. It works on a record that does not load (the writer only needs the
// file to be the one the session found). The caller holds the record's locks (RecordSession);
// it knows no command line and no screen: what it returns is for the caller to put in words.
#include <ctime>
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

// The version an undo would put back, read and checked, nothing written: version `number`, or
// without one the newest version whose bytes differ from the record file's (the built-in
// record's text when there is no file). What the desktop's undo asks about before it puts it
// back; on failure the failure says why.
struct UndoPlan {
    int number = 0;
    std::time_t kept{};          // when it was kept
    std::string text;            // its bytes
    history::DrawRecord record;  // the record they hold
};
struct PlannedUndo {
    std::optional<UndoPlan> plan;
    UndoFailure failure;  // when `plan` is empty
};
PlannedUndo PlanUndo(const RecordWriter& writer, std::optional<int> number = std::nullopt);

// Puts back the version PlanUndo plans (the same arguments), through the writer. On failure
// nothing is changed, and the failure says why.
struct UndoResult {
    std::optional<UndoneSave> done;
    UndoFailure failure;  // when `done` is empty
};
UndoResult UndoSave(RecordWriter& writer, std::optional<int> number = std::nullopt);
