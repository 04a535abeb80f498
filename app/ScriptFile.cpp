#include "app/ScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/SystemErrorText.h"

namespace app {

namespace {

base::Failure Refused(const std::string& path, const std::string& reason) {
    return base::Fail("cannot read the script " + path + ": " + reason);
}

}  // namespace

base::Result<int> OpenScriptFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return Refused(path,
                       errno == ENOENT ? "there is no such file" : base::SystemErrorText(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return Refused(path, "it is a folder");
    }
    // A named pipe opens once a writer comes, as any reader of one waits.
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return Refused(path, base::SystemErrorText(errno));
    }
    return fd;
}

}  // namespace app
