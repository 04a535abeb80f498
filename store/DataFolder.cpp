#include "store/DataFolder.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/SystemErrorText.h"

namespace {

constexpr const char* kFolderName = "Tallyra";

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::string UserName(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    return entry != nullptr && entry->pw_name != nullptr ? entry->pw_name : "";
}

// A group that only the user is in: the user private group of many systems.
bool IsOwnersPrivateGroup(gid_t gid, uid_t owner) {
    const group* entry = ::getgrgid(gid);
    const std::string user = UserName(owner);
    if (entry == nullptr || user.empty() || user != entry->gr_name)
        return false;
    for (char** member = entry->gr_mem; member != nullptr && *member != nullptr; ++member) {
        if (user != *member)
            return false;
    }
    return true;
}

std::string OwnerText(uid_t uid) {
    const std::string name = UserName(uid);
    return name.empty() ? "user " + std::to_string(uid) : name;
}

}  // namespace

bool DefaultDataFolder(std::string& folder, std::string& error) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); IsAbsolute(dataHome)) {
        folder = std::string(dataHome) + "/" + kFolderName;
        return true;
    }
    std::string home;
    if (const char* fromEnvironment = std::getenv("HOME"); fromEnvironment != nullptr) {
        if (!IsAbsolute(fromEnvironment)) {
            error = "no data folder: HOME (\"" + std::string(fromEnvironment) +
                    "\") is not an absolute path; give one with --data-dir DIR";
            return false;
        }
        home = fromEnvironment;
    } else if (const passwd* entry = ::getpwuid(::getuid());
               entry != nullptr && IsAbsolute(entry->pw_dir)) {
        home = entry->pw_dir;
    } else {
        error =
            "no data folder: HOME is not set and the user has no home folder; give one "
            "with --data-dir DIR";
        return false;
    }
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    folder = (home == "/" ? "" : home) + "/.local/share/" + kFolderName;
    return true;
}

bool DataFolderInUse(const std::optional<std::string>& given, std::string& folder,
                     std::string& error) {
    if (!given)
        return DefaultDataFolder(folder, error);
    folder = *given;
    return true;
}

bool CheckDataFolder(const std::string& folder, std::string& error) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return true;
        error = "cannot use the data folder " + folder + ": " + base::SystemErrorText(errno);
        return false;
    }
    const std::string refused = "the data folder " + folder + " is not used: ";
    const std::string remedy = "; keep your draws in a folder of your own (--data-dir DIR)";
    if (!S_ISDIR(info.st_mode)) {
        error = refused + "it is not a folder";
        return false;
    }
    if (info.st_uid != ::getuid()) {
        error = refused + "it belongs to " + OwnerText(info.st_uid) + remedy;
        return false;
    }
    if ((info.st_mode & S_IWOTH) != 0) {
        error = refused + "everyone can write to it" + remedy;
        return false;
    }
    if ((info.st_mode & S_IWGRP) != 0 && !IsOwnersPrivateGroup(info.st_gid, info.st_uid)) {
        error = refused + "the members of its group can write to it" + remedy;
        return false;
    }
    return true;
}
