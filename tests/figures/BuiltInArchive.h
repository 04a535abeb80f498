#pragma once
// The built-in draw archive, loaded once through the program's own loader, for the figures
// tests that check the published cases.
#include <vector>

#include <gtest/gtest.h>

#include "history/DrawRecord.h"

inline const std::vector<history::Draw>& BuiltInArchive() {
    static const std::vector<history::Draw> archive = [] {
        const history::ParseResult parsed = history::ParseDrawRecord(history::BuiltInRecordText());
        EXPECT_TRUE(parsed.record) << parsed.error;
        return parsed.record ? parsed.record->draws : std::vector<history::Draw>{};
    }();
    return archive;
}
