#pragma once
// The data folder: where it is by default (the XDG base-directory rules), and whether a
// folder is fit to hold the user's record. A folder that others than its owner can write to,
// or that another user owns, is not: anyone who can write there can put a link or a file of
// their own in place of draws.csv. It knows nothing of what is kept in the folder.
#include <optional>
#include <string>

#include "base/Result.h"

namespace store {

// $XDG_DATA_HOME/Tallyra when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/Tallyra (a relative or empty XDG_DATA_HOME is ignored, as the XDG rules
// say). Without a usable home folder (HOME unset, empty or relative, and no home in the
// user database) the reason says so.
base::Result<std::string> DefaultDataFolder();

// The data folder of a run: `given` (--data-dir DIR) when there is one, else the default
// above; the reason when there is neither.
base::Result<std::string> DataFolderInUse(const std::optional<std::string>& given);

// True when `folder` does not exist yet, or is a folder owned by the user running the
// program that no one else can write to. A folder writable by its group passes only when the
// group is the owner's own (named after the user, no other members). Otherwise the reason
// names the folder and what is wrong. It changes nothing.
base::Status CheckDataFolder(const std::string& folder);

}  // namespace store
