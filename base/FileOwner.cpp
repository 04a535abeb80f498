/*
 * Judges a folder by its stat result and the user and group databases. WhyOthersCanWriteTo holds
 * the rule and returns the first reason that applies; OthersCanWriteTo only asks whether there was
 * one, so the two cannot disagree.
 */
#include "base/FileOwner.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace base {

namespace {

std::string UserName(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    // Copied into a string at once, because a later getpwuid may overwrite the entry.
    return entry != nullptr && entry->pw_name != nullptr ? entry->pw_name : "";
}

// A group that only its owner is in: the user private group of many systems.
bool IsOwnersPrivateGroup(gid_t gid, uid_t owner) {
    const group* entry = ::getgrgid(gid);
    const std::string user = UserName(owner);
    if (entry == nullptr || user.empty() || user != entry->gr_name)
        return false;
    // The owner may be listed or not; one other name is enough to make the group shared.
    for (char** member = entry->gr_mem; member != nullptr && *member != nullptr; ++member) {
        if (user != *member)
            return false;
    }
    return true;
}

}  // namespace

bool GroupIsOwnersOwn(const struct stat& folder) {
    return IsOwnersPrivateGroup(folder.st_gid, folder.st_uid);
}

std::string OwnerName(uid_t uid) {
    const std::string name = UserName(uid);
    return name.empty() ? "user " + std::to_string(uid) : name;
}

bool OwnedByUser(const struct stat& file) {
    return file.st_uid == ::geteuid();
}

std::string WhyOthersCanWriteTo(const struct stat& folder) {
    if (folder.st_uid != ::geteuid() && folder.st_uid != 0 && (folder.st_mode & S_IWUSR) != 0)
        return "it belongs to " + OwnerName(folder.st_uid);
    if ((folder.st_mode & S_IWOTH) != 0)
        return "everyone can write to it";
    // Mode 0775 gives no reason here when owner and group are both alice and nobody else is
    // listed; with a group staff it does.
    if ((folder.st_mode & S_IWGRP) != 0 && !IsOwnersPrivateGroup(folder.st_gid, folder.st_uid))
        return "the members of its group can write to it";
    return "";
}

bool OthersCanWriteTo(const struct stat& folder) {
    return !WhyOthersCanWriteTo(folder).empty();
}

}  // namespace base
