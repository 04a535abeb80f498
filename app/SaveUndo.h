#pragma once
// Taking the last save back, as tallyra --undo-save and the window's "Undo Last Save" both do
// it: what would be put back (the question the window asks first), and the undo itself with
// the words that tell what it did. The caller holds the record's locks (RecordSession).
#include <cstddef>
#include <string>

#include "base/Result.h"

// What putting back the record the last save of `recordPath` replaced would do, as a
// question ("Put back the record of FILE.previous (625 draws) as FILE, in place of the record
// in use (626 draws)? ..."), or why nothing can be put back. `draws` is how many the record
// in use holds; `again` names what undoes the undo. It changes nothing.
base::Result<std::string> UndoSaveQuestion(const std::string& recordPath, std::size_t draws,
                                           const std::string& again);

// Puts back the record the last save of `recordPath` replaced: what was done, in the words
// --undo-save prints, or why nothing was put back.
base::Result<std::string> UndoSave(const std::string& recordPath, const std::string& again);
