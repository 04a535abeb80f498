#pragma once
// Who may put files in a folder, and who a file belongs to: the one rule by which a data
// folder, a record's versions folder and the folder of a file about to be replaced are
// judged. A folder that others than the user running the program can write to (everyone, a
// group that is not the user's own private group, or another user who owns it) may hold
// links and files planted there by someone else. The superuser, who can write anywhere, is
// not counted among the others. POSIX only.
#include <sys/stat.h>

#include <string>

namespace base {

// True when others than the user running the program can make or replace files in the
// folder `folder` describes.
bool OthersCanWriteTo(const struct stat& folder);

// Why others can write to the folder, in words ("everyone can write to it", "it belongs to
// alice"); empty when they cannot.
std::string WhyOthersCanWriteTo(const struct stat& folder);

// Whether `file` belongs to the user running the program.
bool OwnedByUser(const struct stat& file);

// Whether the folder's group is its owner's private group (named after the owner, no other
// members): its members are the owner alone.
bool GroupIsOwnersOwn(const struct stat& folder);

// A user's name, or "user N" when the user database does not know it.
std::string OwnerName(uid_t uid);

}  // namespace base
