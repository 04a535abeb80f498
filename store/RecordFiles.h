#pragma once
// Reading the draw record in use (the built-in one or a user's file), choosing which one is in
// use, and exporting it.
#include <optional>
#include <string>

#include "base/Result.h"
#include "history/DrawRecord.h"
#include "store/FileIdentity.h"

struct LoadedRecord {
    history::DrawRecord record;
    std::string origin;     // "the built-in record" or the file's path
    FileIdentity identity;  // of the file as read (exists false for the built-in record)
    // What an export's header says of the record; empty: what its origin gives.
    std::string exportHeader;
};

// The built-in record, or the user's file verified line by line and against the size rule
// (RecordSizeRule.h); on failure the reason names the file and the line. A link at `path` is
// followed only under LinkRule::Follow. It changes nothing.
base::Result<LoadedRecord> LoadRecord(const std::optional<std::string>& path,
                                      LinkRule links = LinkRule::Follow);

// Writes the record to `path` ("-" for standard output) through a temporary file of its
// own, so a failed write leaves any existing file as it was. Only a regular file or a new
// path is written; a device, folder, FIFO or socket is refused. On failure the reason says
// why.
base::Status ExportRecord(const LoadedRecord& loaded, const std::string& path);

// The record in use and the file its saves go to.
struct RecordInUse {
    LoadedRecord loaded;
    std::string savePath;  // --history FILE, else DATA_DIR/draws.csv (made by the first save)
    // A --history FILE the user named may be a link; DATA_DIR/draws.csv may not.
    LinkRule links = LinkRule::Follow;
    // False only under DamagedRecord::Keep, for a file that does not load: `loaded` then
    // holds no draws but the file's identity, and `damage` says why it does not load.
    bool loads = true;
    std::string damage;
};

// The file the record in use is kept in: `history` when given, else DATA_DIR/draws.csv.
std::string RecordFilePath(const std::optional<std::string>& history, const std::string& dataDir);

// What the main window's caption calls the record in use: "built-in record", the --history
// file's name, or "data folder's record"; and what it calls the record a save writes.
std::string RecordInUseName(const RecordInUse& inUse, const std::optional<std::string>& history);
std::string SavedRecordName(const std::optional<std::string>& history);

// DATA_DIR/draws.csv, where saved draws live when no --history FILE is given.
std::string SavedRecordPath(const std::string& dataDir);

// What becomes of a DATA_DIR/draws.csv that does not load.
enum class DamagedRecord {
    // A run that holds the instance lock: the file is renamed aside, never changed, and the
    // run starts with the built-in record.
    SetAside,
    // A run that only reads (--export-history), or changes the record it loads (--import):
    // the file is left alone and it is an error.
    Refuse,
    // A run that puts a version back (--undo-save): a record file that does not load (the
    // --history file too) is left as it is and in use, with no draws, for the version to
    // replace it; `loads` is false.
    Keep,
};

// The record in use: the --history file, else DATA_DIR/draws.csv when it exists, else the
// built-in record. A --history file that does not load is an error (the reason names the
// file and the line). A
// DATA_DIR/draws.csv that is a symbolic link is an error, left as it is: a link in the data folder
// is never followed. A data folder that cannot be searched is an error that says so. With SetAside,
// a damaged draws.csv is renamed to draws.csv.damaged-YYYYMMDD-HHMMSS and `notice` tells which
// file, which line was wrong and where the file is now; failing to rename it is an error.
base::Result<RecordInUse> ChooseRecord(const std::optional<std::string>& history,
                                       const std::string& dataDir, DamagedRecord damaged,
                                       std::string& notice);

// Refuses a record file with other names (hard links, OtherNamesProblem): a run that may
// change it does not start on it. The reason names the file and says why.
base::Status CheckOneName(const RecordInUse& inUse);

// Removes what a save, an import or an undo cut short by a kill or a crash left of the record
// file `recordPath`: the temporary files beside it (beside the path and beside the file a link
// leads to), those of its versions, and those of an earlier release's FILE.previous; and
// carries FILE.previous over as a version (CarryOverPreviousVersion); the versions beyond the
// last kKeptVersions that a kill left go. Only a run that holds
// the record's locks may call it. The reason when FILE.previous cannot be carried over.
base::Status TidyRecordFiles(const std::string& recordPath);

// The record in use for a run that only reads it (a report, an export, a dry run): the data
// folder checked first unless a --history file is given, and a damaged DATA_DIR/draws.csv
// refused and left alone. Takes no lock and makes nothing, not even the data folder.
base::Result<RecordInUse> ReadRecordInUse(const std::optional<std::string>& history,
                                          const std::string& dataDir);
