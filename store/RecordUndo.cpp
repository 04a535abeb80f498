#include "store/RecordUndo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/AtomicFile.h"
#include "history/DrawRecord.h"
#include "store/FileText.h"
#include "store/RecordWriter.h"

namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

// Swaps the names of two files in one step where the file system can; false when it
// cannot (nothing changed then).
bool ExchangeFiles(const std::string& a, const std::string& b) {
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0)
        return false;
    const std::filesystem::path folder = std::filesystem::path(b).has_parent_path()
                                             ? std::filesystem::path(b).parent_path()
                                             : std::filesystem::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

base::Result<std::size_t> PutBackPreviousRecord(const std::string& path) {
    const std::string previous = PreviousPath(path);
    if (!Exists(previous))
        return base::Fail("there is no earlier record to put back: " + previous +
                          " does not exist");
    const base::Result<std::string> earlier = ReadFileText(previous);
    if (!earlier)
        return base::Fail(earlier.error());
    const base::Result<history::DrawRecord> parsed = history::ParseDrawRecord(*earlier);
    if (!parsed)
        return base::Fail(previous + ": " + parsed.error() + "; it was not put back");

    std::error_code ec;
    if (Exists(path) && !std::filesystem::is_symlink(path, ec) && ExchangeFiles(previous, path)) {
        // One step: the file and its previous version have swapped names.
    } else {
        // Where names cannot be swapped (or the record is reached through a link): two
        // whole-file replacements, the current record kept first, so a kill between them
        // leaves the record as it was.
        if (Exists(path)) {
            const base::Result<std::string> current = ReadFileText(path);
            if (!current)
                return base::Fail(current.error() + "; nothing was put back");
            if (const base::Status kept = base::ReplaceFileContent(previous, *current); !kept)
                return base::Fail(kept.error() + "; nothing was put back");
        }
        if (const base::Status put = base::ReplaceFileContent(path, *earlier); !put)
            return base::Fail(put.error() + "; nothing was put back");
    }
    return parsed->draws.size();
}
