/*
 * Words the question before an undo and the outcome after it. Both functions derive the earlier
 * record's path from the record's own path; UndoSaveQuestion only looks and reads, while UndoSave
 * makes the change through PutBackPreviousRecord and reports the number of draws it returns.
 */
#include "app/SaveUndo.h"

#include <filesystem>

#include "store/RecordFiles.h"
#include "store/RecordUndo.h"
#include "store/RecordWriter.h"

namespace {

std::string DrawsText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " draw" : " draws");
}

}  // namespace

base::Result<std::string> UndoSaveQuestion(const std::string& recordPath, std::size_t draws,
                                           const std::string& again) {
    const std::string previous = PreviousPath(recordPath);
    std::error_code ec;
    // symlink_status does not follow a link, so a dangling link is not taken for a missing file.
    // It goes on to LoadRecord, as does a path whose status cannot be read, and the reason given
    // is then LoadRecord's.
    if (std::filesystem::symlink_status(previous, ec).type() ==
        std::filesystem::file_type::not_found)
        return base::Fail("there is no earlier record to put back: " + previous +
                          " does not exist");
    const base::Result<LoadedRecord> earlier = LoadRecord(previous, LinkRule::Refuse);
    if (!earlier)
        return base::Fail(earlier.error() + "; it cannot be put back");
    return "Put back the record of " + previous + " (" + DrawsText(earlier->record.draws.size()) +
           ") as " + recordPath + ", in place of the record in use (" + DrawsText(draws) +
           ")? The record in use is then kept as " + previous + ", so " + again +
           " takes this back.";
}

base::Result<std::string> UndoSave(const std::string& recordPath, const std::string& again) {
    const std::string previous = PreviousPath(recordPath);
    const base::Result<std::size_t> draws = PutBackPreviousRecord(recordPath);
    if (!draws)
        return base::Fail(draws.error());
    return "Put back the record of " + previous + " as " + recordPath + ": " + DrawsText(*draws) +
           ". The record it replaced is now " + previous + "; " + again + " puts that back.";
}
