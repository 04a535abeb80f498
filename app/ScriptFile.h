#pragma once
// Opening the file a `--script FILE` run reads: a regular file or any readable stream (a
// pipe, a named pipe, `/dev/stdin`, a shell's process substitution). A folder, a missing
// path or one that cannot be opened is refused with the reason. Reading the lines is the
// script runner's job; this only opens.
#include <string>

#include "base/Result.h"

namespace app {

// Opens `path` for reading: the descriptor, which stays open for the whole run, or why not
// ("cannot read the script PATH: REASON").
base::Result<int> OpenScriptFile(const std::string& path);

}  // namespace app
