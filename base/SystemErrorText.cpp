/*
 * Words an errno value for the end of a message: fixed phrases for the listed errors, strerror's
 * text for any other.
 */
#include "base/SystemErrorText.h"

#include <cerrno>
#include <cstring>

namespace base {

std::string SystemErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return "the disk is full";
        case EDQUOT:
            return "the disk quota is used up";
        case EFBIG:
            return "the file would be larger than allowed";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EROFS:
            return "the disk is read-only";
        // An open with O_CREAT, as in ReplaceFileContent, makes a missing file itself, so there
        // ENOENT points to the folder.
        case ENOENT:
            return "the folder does not exist";
        case ENOTDIR:
            return "a part of the path is not a folder";
        case ENAMETOOLONG:
            return "the name is too long";
        case EIO:
            return "the disk reported an input/output error";
        case EPIPE:
            return "the reader has gone (broken pipe)";
        case EBADF:
            return "it is not open for writing";
        default:
            // Copied into the returned string at once, since a later strerror call may overwrite
            // its buffer.
            return std::strerror(errorNumber);
    }
}

}  // namespace base
