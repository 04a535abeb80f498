/*
 * Resolves a path only when it is a link; errors go into ec, and the path then comes back
 * unchanged.
 */
#include "base/LinkTarget.h"

#include <filesystem>

namespace base {

std::string LinkTarget(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec))
        return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
}

}  // namespace base
