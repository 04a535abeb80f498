#pragma once
// What the program asks of a file's path: the folder it lies in, and the file a symbolic link
// leads to (where a file named through a link is written, locked and kept beside: its
// temporary files, its lock, its versions, whatever path named it). Paths only: nothing is
// made or changed.
#include <string>

namespace base {

// The folder `path` lies in: its parent, "." for a bare name.
std::string FolderOf(const std::string& path);

// The hidden file ".NAME" + `suffix` beside the file `path` names, in its folder:
// "data/.draws.csv.lock" for "data/draws.csv" and ".lock".
std::string HiddenBeside(const std::string& path, const std::string& suffix);

// The file the symbolic link `path` leads to, through any chain of links; `path` itself when
// it is no link, or a link that cannot be followed.
std::string LinkTarget(const std::string& path);

}  // namespace base
