#pragma once
// Reading a whole file that the user names (a results file, an earlier record) into memory,
// with the checks such a file needs first: it is a regular file and no larger than a record
// file may be (RecordSizeRule.h).
#include <optional>
#include <string>

// The bytes of `path`; nothing, with `error` naming the file and saying why, when it is
// missing, no regular file, too large or unreadable.
std::optional<std::string> ReadFileText(const std::string& path, std::string& error);
