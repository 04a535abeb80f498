/*
 * Works out names from a path's text, and asks the file system only to follow links.
 */
#include "base/FilePath.h"

#include <filesystem>

namespace base {

std::string FolderOf(const std::string& path) {
    const std::filesystem::path file(path);
    return file.has_parent_path() ? file.parent_path().string() : std::string(".");
}

std::string HiddenBeside(const std::string& path, const std::string& suffix) {
    const std::filesystem::path file(path);
    // A bare draws.csv with .lock becomes ./.draws.csv.lock.
    return (std::filesystem::path(FolderOf(path)) / ("." + file.filename().string() + suffix))
        .string();
}

std::string LinkTarget(const std::string& path) {
    std::error_code ec;
    // A failed check gives false rather than throwing, so the path comes back unchanged.
    if (!std::filesystem::is_symlink(path, ec))
        return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
}

}  // namespace base
