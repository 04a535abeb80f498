#pragma once
// Taking a save back in words, the same on the command line and in the window: what an undo
// did (tallyra --undo-save prints it, "Undo Last Save" shows it), and the question the window
// asks before it puts a version back. It changes nothing and reads no file.
#include <cstddef>
#include <ctime>
#include <string>

#include "store/RecordUndo.h"

// "1 draw", "625 draws".
std::string DrawsText(std::size_t count);
// A time as the versions are listed with: "2027-01-03 09:12:33", local time.
std::string LocalTime(std::time_t time);

// "Put back version 3 of FILE: 625 draws. The record it replaced is kept as version 4; AGAIN
// puts that back." `again` names what undoes the undo ("a second tallyra --undo-save").
std::string UndoneText(const UndoneSave& undone, const std::string& recordPath,
                       const std::string& again);

// "Put back version 3 of FILE (kept TIME, 625 draws) in place of the record in use (626
// draws)? The record in use is kept as a version, so AGAIN takes this back."
std::string UndoQuestionText(const UndoPlan& plan, const std::string& recordPath,
                             std::size_t drawsInUse, const std::string& again);
