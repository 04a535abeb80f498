#include "app/FileText.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::optional<std::string> ReadFileText(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec)) {
        error = path + ": cannot read the file";
        return std::nullopt;
    }
    if (size > kMaxRecordFileBytes) {
        error = path + ": the file is too large to be a draw record";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (!in.is_open() || (!in && !in.eof())) {
        error = path + ": cannot read the file";
        return std::nullopt;
    }
    return buffer.str();
}
