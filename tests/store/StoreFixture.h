#pragma once
// Test fixture for the record store: the file fixture's temporary folder and whole-file reads
// and writes (base/FileFixture.h), a valid record to write, and the texts of its versions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/FileFixture.h"
#include "history/DrawRecord.h"
#include "history/NumberedDraws.h"

namespace store::testing {

using base::testing::FileNames;
using base::testing::ReadAll;
using base::testing::TempFolder;
using base::testing::WriteAll;
using base::testing::WriteWithLink;

// A valid record of `count` numbered draws (at least the 208 a record needs), every draw
// reconstructed.
inline history::DrawRecord NumberedDrawRecord(int count = history::kMinimumRecordDraws) {
    history::DrawRecord record;
    record.draws = history::testing::NumberedRecord(count);
    record.sources.assign(record.draws.size(), history::DrawSource::Reconstructed);
    return record;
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
