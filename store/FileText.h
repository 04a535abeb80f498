#pragma once
// Reading a whole file that the user names (a results file, an earlier record) into memory,
// with the checks such a file needs first: it is a regular file and no larger than a record
// file may be (RecordSizeRule.h).
#include <string>

#include "base/Result.h"

namespace store {

// The bytes of `path`, or why not (naming the file) when it is missing, no regular file, too
// large or unreadable.
base::Result<std::string> ReadFileText(const std::string& path);

}  // namespace store
