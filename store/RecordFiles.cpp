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
#include "base/SystemErrorText.h"
#include "store/DataFolder.h"
#include "store/RecordSizeRule.h"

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

std::optional<LoadedRecord> LoadRecord(const std::optional<std::string>& path, std::string& error,
                                       LinkRule links) {
    std::string text;
    std::string origin = "the built-in record";
    FileIdentity identity;
    if (path) {
        origin = *path;
        std::string why;
        switch (ReadFileWithIdentity(*path, links, kMaximumRecordBytes, text, identity, why)) {
            case ReadOutcome::Read:
                break;
            case ReadOutcome::Missing:
                error = *path + ": cannot read the file: there is no such file";
                return std::nullopt;
            case ReadOutcome::Failed:
                error = *path + ": cannot read the file: " + why;
                return std::nullopt;
        }
    } else {
        text = std::string(history::BuiltInRecordText());
    }
    history::ParseResult parsed = history::ParseDrawRecord(text);
    if (!parsed.record) {
        error = origin + ": " + parsed.error;
        return std::nullopt;
    }
    if (const std::string problem = RecordSizeProblem(parsed.record->draws.size());
        !problem.empty()) {
        error = origin + ": too large to be a draw record: " + problem;
        return std::nullopt;
    }
    return LoadedRecord{std::move(*parsed.record), origin, identity};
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

// Removes what a save cut short by a kill or a crash left beside `path`: temporary files
// that never became the record.
void RemoveLeftovers(const std::string& path) {
    const std::filesystem::path prefix(base::TemporaryPrefixFor(path));
    const std::string start = prefix.filename().string();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, start.size(), start) == 0 && entry.is_regular_file(ec))
            std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace

std::optional<RecordInUse> ChooseRecord(const std::optional<std::string>& history,
                                        const std::string& dataDir, DamagedRecord damaged,
                                        std::string& notice, std::string& error) {
    if (history) {
        if (damaged == DamagedRecord::SetAside)
            RemoveLeftovers(*history);
        std::optional<LoadedRecord> loaded = LoadRecord(history, error);
        if (!loaded)
            return std::nullopt;
        return RecordInUse{std::move(*loaded), *history, LinkRule::Follow};
    }

    const std::string saved = SavedRecordPath(dataDir);
    struct stat named {};
    const bool exists = ::lstat(saved.c_str(), &named) == 0;
    if (!exists && errno != ENOENT) {
        error = "cannot look into the data folder " + dataDir + ": " + base::SystemErrorText(errno);
        return std::nullopt;
    }
    if (exists && S_ISLNK(named.st_mode)) {
        error = saved +
                " is a symbolic link, and Tallyra follows no link in the data folder: put the "
                "record file itself there, or start with --history FILE";
        return std::nullopt;
    }
    if (damaged == DamagedRecord::SetAside)
        RemoveLeftovers(saved);
    if (exists) {
        std::string why;
        if (std::optional<LoadedRecord> loaded = LoadRecord(saved, why, LinkRule::Refuse))
            return RecordInUse{std::move(*loaded), saved, LinkRule::Refuse};
        if (damaged == DamagedRecord::Refuse) {
            error = why + " (a run of Tallyra without --export-history sets the file aside)";
            return std::nullopt;
        }
        const std::string aside = DamagedName(saved);
        if (std::rename(saved.c_str(), aside.c_str()) != 0) {
            error = why + "; it could not be set aside as " + aside + ": " + std::strerror(errno);
            return std::nullopt;
        }
        const std::string prefix = saved + ": ";
        if (why.compare(0, prefix.size(), prefix) == 0)
            why.erase(0, prefix.size());
        notice = "The saved draws in " + saved + " could not be read (" + why +
                 "). The file was kept unchanged as " + aside +
                 ". Tallyra starts with the built-in record.";
    }

    std::optional<LoadedRecord> builtIn = LoadRecord(std::nullopt, error);
    if (!builtIn)
        return std::nullopt;
    return RecordInUse{std::move(*builtIn), saved, LinkRule::Refuse};
}

namespace {

// Writes all of `text` to standard output, going on after an interrupted write.
bool WriteToStandardOutput(std::string_view text, std::string& error) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            error = "cannot write to standard output: " + base::SystemErrorText(errno);
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool ExportRecord(const LoadedRecord& loaded, const std::string& path, std::string& error) {
    std::string header = loaded.origin == "the built-in record"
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
        return WriteToStandardOutput(text, error);
    return base::ReplaceFileContent(path, text, error);
}

std::optional<RecordInUse> ReadRecordInUse(const std::optional<std::string>& history,
                                           const std::string& dataDir, std::string& error) {
    if (!history && !CheckDataFolder(dataDir, error))
        return std::nullopt;
    std::string notice;  // a record that is refused, not set aside, tells of nothing set aside
    return ChooseRecord(history, dataDir, DamagedRecord::Refuse, notice, error);
}
