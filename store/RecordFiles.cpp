#include "store/RecordFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include <unistd.h>

#include <sys/stat.h>

#include "base/AtomicFile.h"
#include "base/FileOwner.h"
#include "base/SystemErrorText.h"
#include "store/DataFolder.h"
#include "store/RecordSizeRule.h"
#include "store/RecordVersions.h"

namespace {

// The export path that means standard output.
constexpr const char* kStandardOutput = "-";

constexpr const char* kBuiltInHeader =
    "Tallyra draw history: the built-in record of 625 draws.\n"
    "The 16 draws marked published are those published with this history; the other 609\n"
    "are a reconstruction that meets every published figure of it. It is not the official\n"
    "record.\n"
    "Load the official record with: tallyra --history FILE";

}  // namespace

base::Result<LoadedRecord> LoadRecord(const std::optional<std::string>& path, LinkRule links) {
    std::string text;
    std::string origin = "the built-in record";
    FileIdentity identity;
    if (path) {
        origin = *path;
        base::Result<FileContent> read = ReadFileWithIdentity(*path, links, kMaximumRecordBytes);
        if (!read)
            return base::Fail(*path + ": cannot read the file: " + read.error());
        if (!read->identity.exists)
            return base::Fail(*path + ": cannot read the file: there is no such file");
        text = std::move(read->text);
        identity = read->identity;
    } else {
        text = std::string(history::BuiltInRecordText());
    }
    base::Result<history::DrawRecord> parsed = history::ParseDrawRecord(text);
    if (!parsed)
        return base::Fail(origin + ": " + parsed.error());
    if (const std::string problem = RecordSizeProblem(parsed->draws.size()); !problem.empty())
        return base::Fail(origin + ": too large to be a draw record: " + problem);
    return LoadedRecord{std::move(*parsed), origin, identity, {}};
}

std::string SavedRecordName(const std::optional<std::string>& history) {
    if (history)
        return std::filesystem::path(*history).filename().string();
    return "data folder's record";
}

std::string RecordInUseName(const RecordInUse& inUse, const std::optional<std::string>& history) {
    if (!history && inUse.loaded.origin == "the built-in record")
        return "built-in record";
    return SavedRecordName(history);
}

std::string SavedRecordPath(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "draws.csv").string();
}

std::string RecordFilePath(const std::optional<std::string>& history, const std::string& dataDir) {
    return history ? *history : SavedRecordPath(dataDir);
}

namespace {

// `path` + ".damaged-YYYYMMDD-HHMMSS" (local time), with "-2", "-3", ... added when a file of
// that name is already there.
std::string DamagedName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2;
         std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found;
         ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

// Removes the temporary files starting with `prefix` (a path and the start of a name) that
// the user owns.
void RemoveTemporaryFiles(const std::filesystem::path& prefix) {
    const std::string start = prefix.filename().string();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        struct stat file {};
        if (name.compare(0, start.size(), start) == 0 &&
            ::lstat(entry.path().c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
            base::OwnedByUser(file))
            std::filesystem::remove(entry.path(), ec);
    }
}

// A record file that loads or not, and which is refused whatever it holds: one with other
// names. Empty when it has one name or there is none.
std::string NamesProblem(const std::string& path, LinkRule links) {
    struct stat file {};
    const int status =
        links == LinkRule::Follow ? ::stat(path.c_str(), &file) : ::lstat(path.c_str(), &file);
    if (status != 0 || !S_ISREG(file.st_mode))
        return "";
    const std::string problem = OtherNamesProblem(file.st_nlink);
    return problem.empty() ? "" : path + " is not used: " + problem;
}

// Under DamagedRecord::Keep: the record file that does not load, as it is.
base::Result<RecordInUse> KeptAsItIs(const std::string& path, LinkRule links,
                                     const std::string& why) {
    base::Result<FileContent> read = ReadFileWithIdentity(path, links, kMaximumRecordBytes);
    if (!read)
        return base::Fail(path + ": cannot read the file: " + read.error());
    RecordInUse inUse{LoadedRecord{{}, path, read->identity, {}}, path, links, false, why};
    return inUse;
}

}  // namespace

base::Result<RecordInUse> ChooseRecord(const std::optional<std::string>& history,
                                       const std::string& dataDir, DamagedRecord damaged,
                                       std::string& notice) {
    if (history) {
        base::Result<LoadedRecord> loaded = LoadRecord(history);
        if (!loaded && damaged == DamagedRecord::Keep && std::filesystem::exists(*history))
            return KeptAsItIs(*history, LinkRule::Follow, loaded.error());
        if (!loaded)
            return base::Fail(loaded.error());
        return RecordInUse{std::move(*loaded), *history, LinkRule::Follow, true, {}};
    }

    const std::string saved = SavedRecordPath(dataDir);
    struct stat named {};
    const bool exists = ::lstat(saved.c_str(), &named) == 0;
    if (!exists && errno != ENOENT) {
        return base::Fail("cannot look into the data folder " + dataDir + ": " +
                          base::SystemErrorText(errno));
    }
    if (exists && S_ISLNK(named.st_mode)) {
        return base::Fail(
            saved +
            " is a symbolic link, and Tallyra follows no link in the data folder: put the "
            "record file itself there, or start with --history FILE");
    }
    if (exists) {
        base::Result<LoadedRecord> loaded = LoadRecord(saved, LinkRule::Refuse);
        if (loaded)
            return RecordInUse{std::move(*loaded), saved, LinkRule::Refuse, true, {}};
        std::string why = loaded.error();
        if (damaged == DamagedRecord::Keep)
            return KeptAsItIs(saved, LinkRule::Refuse, why);
        if (damaged == DamagedRecord::Refuse) {
            return base::Fail(why +
                              " (a run of Tallyra without --export-history sets the file aside)");
        }
        const std::string aside = DamagedName(saved);
        if (std::rename(saved.c_str(), aside.c_str()) != 0) {
            return base::Fail(why + "; it could not be set aside as " + aside + ": " +
                              std::strerror(errno));
        }
        const std::string prefix = saved + ": ";
        if (why.compare(0, prefix.size(), prefix) == 0)
            why.erase(0, prefix.size());
        notice = "The saved draws in " + saved + " could not be read (" + why +
                 "). The file was kept unchanged as " + aside +
                 ". Tallyra starts with the built-in record.";
    }

    base::Result<LoadedRecord> builtIn = LoadRecord(std::nullopt);
    if (!builtIn)
        return base::Fail(builtIn.error());
    return RecordInUse{std::move(*builtIn), saved, LinkRule::Refuse, true, {}};
}

namespace {

// Writes all of `text` to standard output, going on after an interrupted write.
base::Status WriteToStandardOutput(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            return base::Fail("cannot write to standard output: " + base::SystemErrorText(errno));
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return base::Ok();
}

// Whether `path` leads to this process's standard output when that is a pipe, a terminal or
// another stream that is no regular file.
bool IsStandardOutputStream(const std::string& path) {
    struct stat out {};
    struct stat named {};
    return ::fstat(STDOUT_FILENO, &out) == 0 && !S_ISREG(out.st_mode) &&
           ::stat(path.c_str(), &named) == 0 && named.st_dev == out.st_dev &&
           named.st_ino == out.st_ino;
}

}  // namespace

base::Status ExportRecord(const LoadedRecord& loaded, const std::string& path) {
    std::string header = !loaded.exportHeader.empty() ? loaded.exportHeader
                         : loaded.origin == "the built-in record"
                             ? std::string(kBuiltInHeader)
                             : "Tallyra draw history, loaded from " + loaded.origin;
    // A user's file may carry draws of the built-in reconstruction (a saved record starts as
    // the built-in one): the header says what they are, as the built-in record's does.
    const auto& sources = loaded.record.sources;
    if (loaded.origin != "the built-in record" &&
        std::find(sources.begin(), sources.end(), history::DrawSource::Reconstructed) !=
            sources.end()) {
        header +=
            "\nDraws marked reconstructed are part of a reconstruction that meets every "
            "published\nfigure of the built-in history; they are not the official record.";
    }
    const std::string text = history::FormatDrawRecord(loaded.record, header);
    if (path == kStandardOutput)
        return WriteToStandardOutput(text);
    base::Status written = base::ReplaceFileContent(path, text);
    if (!written && IsStandardOutputStream(path)) {
        // /dev/stdout (or /dev/fd/1) into a pipe or a terminal: only a file is replaced, but
        // "-" writes there.
        return base::Fail(written.error() + " (to write to standard output, give - as FILE)");
    }
    return written;
}

base::Status CheckOneName(const RecordInUse& inUse) {
    if (const std::string names = NamesProblem(inUse.savePath, inUse.links); !names.empty())
        return base::Fail(names);
    return base::Ok();
}

base::Status TidyRecordFiles(const std::string& recordPath) {
    const std::string real = RealRecordPath(recordPath);
    for (const std::string& path : {recordPath, real}) {
        RemoveTemporaryFiles(base::TemporaryPrefixFor(path));
        // What an earlier release left while it wrote FILE.previous beside the path.
        const std::filesystem::path file(path);
        RemoveTemporaryFiles((file.has_parent_path() ? file.parent_path() : ".") /
                             ("." + file.filename().string() + ".previous.new-"));
    }
    const RecordVersions versions(recordPath);
    versions.RemoveLeftovers();
    const base::Status carried = CarryOverPreviousVersion(recordPath);
    // A kill after a record was replaced and before the oldest versions went leaves more.
    versions.Prune();
    return carried;
}

base::Result<RecordInUse> ReadRecordInUse(const std::optional<std::string>& history,
                                          const std::string& dataDir) {
    if (!history) {
        if (const base::Status fit = CheckDataFolder(dataDir); !fit)
            return base::Fail(fit.error());
    }
    std::string notice;  // a record that is refused, not set aside, tells of nothing set aside
    return ChooseRecord(history, dataDir, DamagedRecord::Refuse, notice);
}
