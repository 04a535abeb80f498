#pragma once
// What the main window's Record menu asks of the program: the record commands of the command
// line (--history, --export-history, --undo-save) run in the window, each through the same
// code as its command-line twin. The shell asks for files, shows what the program answers and
// puts a record that became the one in use into the stores; opening, reading, writing and
// remembering files is the program's business. Without commands (tests, runs that keep
// nothing) the items say they cannot be used in this run. Importing a results file goes
// through the record store, as a dropped file does (ImportOffer).
#include <string>
#include <vector>

#include "base/Result.h"
#include "history/DrawRecord.h"

namespace shell {

// A record that became the one in use, as the window shows it.
struct RecordInUseShown {
    history::DrawRecord record;
    std::string name;  // what the caption calls it: "official.csv", "data folder's record"
    // What the reports call it: "the built-in record", the file's path.
    std::string origin = {};
};

// What putting back the last save's record did: the record now in use, and the words that
// say so (the command line's own).
struct SaveUndone {
    RecordInUseShown shown;
    std::string told;
};

// The undo a person is asked about: the question, and the version it puts back.
struct UndoOffer {
    std::string question;
    int version = 0;
};

class RecordCommands {
  public:
    virtual ~RecordCommands() = default;

    // "Open Record..." and a recent record: the record file `path` becomes the one in use, as
    // --history FILE makes it, and every later start works on it. On failure the reason, and
    // the record in use stays.
    virtual base::Result<RecordInUseShown> OpenRecord(const std::string& path) = 0;
    // "Use the Data Folder's Record": the data folder's record (else the built-in one) becomes
    // the one in use, as a start without --history chooses it, and no record file is opened
    // at the next start.
    virtual base::Result<RecordInUseShown> UseDataFolderRecord() = 0;
    // True when the data folder's record is in use and no record file is remembered: "Use the
    // Data Folder's Record" would change nothing.
    virtual bool UsesDataFolderRecord() const = 0;
    // The records in use lately, newest first; and the file of the record in use.
    virtual std::vector<std::string> RecentRecords() const = 0;
    virtual std::string RecordFile() const = 0;

    // "Export Record...": writes the record in use to `path`, as --export-history does.
    virtual base::Status ExportRecord(const std::string& path) = 0;

    // "Undo Last Save": the question to ask first (which version would be put back, in place
    // of what), or why nothing can be put back; then the undo of that version itself, as
    // --undo-save does it. A failure's reason is a whole sentence.
    virtual base::Result<UndoOffer> OfferUndo() = 0;
    virtual base::Result<SaveUndone> UndoLastSave(int version) = 0;

    // Why the record in use may not be changed now (empty: it may): Import and Undo are
    // refused with it.
    virtual std::string ChangeRefusal() const { return {}; }
};

// The commands the Record menu uses; null (the default) for none. The commands are the
// caller's and must outlive their use.
void SetRecordCommands(RecordCommands* commands);
RecordCommands* CurrentRecordCommands();

}  // namespace shell
