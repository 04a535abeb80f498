#pragma once
// Reading the draw record in use (the built-in one or a user's file) and exporting it.
#include <optional>
#include <string>

#include "history/DrawRecord.h"

struct LoadedRecord {
    history::DrawRecord record;
    std::string origin;  // "the built-in record" or the file's path
};

// The built-in record, or the user's file verified line by line; `error` names the file and
// the line on failure.
std::optional<LoadedRecord> LoadRecord(const std::optional<std::string>& path, std::string& error);

// Writes the record to `path` ("-" for standard output) through a temporary file of its
// own, so a failed write leaves any existing file as it was. Only a regular file or a new
// path is written; a device, folder, FIFO or socket is refused.
bool ExportRecord(const LoadedRecord& loaded, const std::string& path, std::string& error);
