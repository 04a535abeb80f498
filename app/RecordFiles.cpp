#include "app/RecordFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/WholeFileWriter.h"

namespace {

// No draw record comes near this; a larger file is not one.
constexpr std::uintmax_t kMaxRecordBytes = 16 * 1024 * 1024;

// The export path that means standard output.
constexpr const char* kStandardOutput = "-";

constexpr const char* kBuiltInHeader =
    "Tallyra draw history: the built-in record of 625 draws.\n"
    "The 16 draws marked published are those published with this history; the other 609\n"
    "are a reconstruction that meets every published figure of it. It is not the official\n"
    "record.\n"
    "Load the official record with: tallyra --history FILE";

}  // namespace

std::optional<LoadedRecord> LoadRecord(const std::optional<std::string>& path, std::string& error) {
    std::string text;
    std::string origin = "the built-in record";
    if (path) {
        origin = *path;
        std::error_code ec;
        const auto size = std::filesystem::file_size(*path, ec);
        if (ec || !std::filesystem::is_regular_file(*path, ec)) {
            error = *path + ": cannot read the file";
            return std::nullopt;
        }
        if (size > kMaxRecordBytes) {
            error = *path + ": the file is too large to be a draw record";
            return std::nullopt;
        }
        std::ifstream in(*path, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (!in && !in.eof()) {
            error = *path + ": cannot read the file";
            return std::nullopt;
        }
        text = buffer.str();
    } else {
        text = std::string(history::BuiltInRecordText());
    }
    history::ParseResult parsed = history::ParseDrawRecord(text);
    if (!parsed.record) {
        error = origin + ": " + parsed.error;
        return std::nullopt;
    }
    return LoadedRecord{std::move(*parsed.record), origin};
}

bool ExportRecord(const LoadedRecord& loaded, const std::string& path, std::string& error) {
    const std::string header = loaded.origin == "the built-in record"
                                   ? std::string(kBuiltInHeader)
                                   : "Tallyra draw history, loaded from " + loaded.origin;
    const std::string text = history::FormatDrawRecord(loaded.record, header);
    if (path == kStandardOutput)
        return WriteToStandardOutput(text, error);
    return WriteWholeFile(path, text, error);
}
