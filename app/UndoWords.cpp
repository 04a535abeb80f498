/*
 * Turns a planned or a finished undo into the sentences shown to the user, built only from the
 * arguments, with one shared wording for counts and times.
 */
#include "app/UndoWords.h"

// Only 1 takes the singular; an empty record gives "0 draws".
std::string DrawsText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " draw" : " draws");
}

std::string LocalTime(std::time_t time) {
    std::tm local{};
    // localtime_r fills the caller's own struct, so no static buffer is shared. The text of a
    // four-digit year takes 19 characters and its terminator, well within the 32.
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string UndoneText(const UndoneSave& undone, const std::string& recordPath,
                       const std::string& again) {
    return "Put back version " + std::to_string(undone.putBack) + " of " + recordPath + ": " +
           DrawsText(undone.record.draws.size()) + ". The record it replaced is kept as version " +
           std::to_string(undone.keptAs) + "; " + again + " puts that back.";
}

std::string UndoQuestionText(const UndoPlan& plan, const std::string& recordPath,
                             std::size_t drawsInUse, const std::string& again) {
    return "Put back version " + std::to_string(plan.number) + " of " + recordPath + " (kept " +
           LocalTime(plan.kept) + ", " + DrawsText(plan.record.draws.size()) +
           ") in place of the record in use (" + DrawsText(drawsInUse) +
           ")? The record in use is kept as a version, so " + again + " takes this back.";
}
