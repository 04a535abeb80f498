#pragma once
// Taking the last save back (tallyra --undo-save): the record file and the record it
// replaced (FILE.previous, RecordWriter.h) change places, so a second undo takes the first
// back. In one step (the two names swapped) where the file system can; else in two whole-file
// replacements, the current record kept first, so a kill between them leaves the record as it
// was. The caller holds the record's locks (RecordSession); it knows no command line.
#include <cstddef>
#include <string>

#include "base/Result.h"

// Puts FILE.previous back as `recordPath`, and the record it replaces in its place: the
// number of draws put back, or the reason, nothing changed, when there is no previous record
// or it does not load as a record.
base::Result<std::size_t> PutBackPreviousRecord(const std::string& recordPath);
