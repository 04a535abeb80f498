#pragma once
// The file a symbolic link leads to: where a file named through a link is written, locked and
// kept beside (its temporary files, its lock, its versions), whatever path named it.
#include <string>

namespace base {

// The file the symbolic link `path` leads to, through any chain of links; `path` itself when
// it is no link, or a link that cannot be followed.
std::string LinkTarget(const std::string& path);

}  // namespace base
