#include "app/ScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/SystemErrorText.h"

namespace {

std::string Refused(const std::string& path, const std::string& reason) {
    return "cannot read the script " + path + ": " + reason;
}

}  // namespace

bool OpenScriptFile(const std::string& path, int& fd, std::string& error) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        error =
            Refused(path, errno == ENOENT ? "there is no such file" : base::SystemErrorText(errno));
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        error = Refused(path, "it is a folder");
        return false;
    }
    // A named pipe opens once a writer comes, as any reader of one waits.
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = Refused(path, base::SystemErrorText(errno));
        return false;
    }
    return true;
}
