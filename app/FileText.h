#pragma once
// Reading a whole file that the user names (a record, a results file) into memory, with the
// checks such a file needs first: it is a regular file and not larger than a record can be.
#include <cstdint>
#include <optional>
#include <string>

// No draw record or results file comes near this; a larger file is not one.
constexpr std::uintmax_t kMaxRecordFileBytes = 16 * 1024 * 1024;

// The bytes of `path`; nothing, with `error` naming the file and saying why, when it is
// missing, no regular file, larger than kMaxRecordFileBytes or unreadable.
std::optional<std::string> ReadFileText(const std::string& path, std::string& error);
