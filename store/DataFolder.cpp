#include "store/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/FileOwner.h"
#include "base/SystemErrorText.h"

namespace {

constexpr const char* kFolderName = "Tallyra";

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

}  // namespace

base::Result<std::string> DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); IsAbsolute(dataHome)) {
        return std::string(dataHome) + "/" + kFolderName;
    }
    std::string home;
    if (const char* fromEnvironment = std::getenv("HOME"); fromEnvironment != nullptr) {
        if (!IsAbsolute(fromEnvironment)) {
            return base::Fail("no data folder: HOME (\"" + std::string(fromEnvironment) +
                              "\") is not an absolute path; give one with --data-dir DIR");
        }
        home = fromEnvironment;
    } else if (const passwd* entry = ::getpwuid(::getuid());
               entry != nullptr && IsAbsolute(entry->pw_dir)) {
        home = entry->pw_dir;
    } else {
        return base::Fail(
            "no data folder: HOME is not set and the user has no home folder; give one "
            "with --data-dir DIR");
    }
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    return (home == "/" ? "" : home) + "/.local/share/" + kFolderName;
}

base::Result<std::string> DataFolderInUse(const std::optional<std::string>& given) {
    if (!given)
        return DefaultDataFolder();
    return *given;
}

base::Status CheckDataFolder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return base::Ok();
        return base::Fail("cannot use the data folder " + folder + ": " +
                          base::SystemErrorText(errno));
    }
    const std::string refused = "the data folder " + folder + " is not used: ";
    const std::string remedy = "; keep your draws in a folder of your own (--data-dir DIR)";
    if (!S_ISDIR(info.st_mode)) {
        return base::Fail(refused + "it is not a folder");
    }
    if (info.st_uid != ::getuid()) {
        return base::Fail(refused + "it belongs to " + base::OwnerName(info.st_uid) + remedy);
    }
    if ((info.st_mode & S_IWOTH) != 0) {
        return base::Fail(refused + "everyone can write to it" + remedy);
    }
    if ((info.st_mode & S_IWGRP) != 0 && !base::GroupIsOwnersOwn(info)) {
        return base::Fail(refused + "the members of its group can write to it" + remedy);
    }
    return base::Ok();
}
