#pragma once
// Test fixture for the record store: a folder of its own under the system's temporary
// folder (mkdtemp), removed with everything in it when the test ends, and whole-file reads
// and writes for setting up and checking files in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "history/DrawRecord.h"
#include "history/NumberedDraws.h"

namespace store::testing {

class TempFolder {
  public:
    TempFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tallyra-store-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// A valid record of `count` numbered draws (at least the 208 a record needs), every draw
// reconstructed.
inline history::DrawRecord NumberedDrawRecord(int count = history::kMinimumRecordDraws) {
    history::DrawRecord record;
    record.draws = history::testing::NumberedRecord(count);
    record.sources.assign(record.draws.size(), history::DrawSource::Reconstructed);
    return record;
}

// The names of the files in `folder`, sorted.
inline std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The texts of the versions of the record file `recordPath`, oldest first (RecordVersions.h).
inline std::vector<std::string> VersionTexts(const std::string& recordPath) {
    std::vector<std::string> texts;
    const std::filesystem::path folder = recordPath + ".versions";
    if (!std::filesystem::exists(folder))
        return texts;
    std::vector<std::pair<int, std::string>> numbered;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("version-", 0) == 0)
            numbered.emplace_back(std::stoi(name.substr(8)), ReadAll(entry.path().string()));
    }
    std::sort(numbered.begin(), numbered.end());
    for (auto& [number, text] : numbered)
        texts.push_back(std::move(text));
    return texts;
}

}  // namespace store::testing
