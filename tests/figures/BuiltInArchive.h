#pragma once
// The built-in draw archive, loaded once through the program's own loader, for the figures
// tests that check the published cases.
#include <vector>

#include <gtest/gtest.h>

#include "history/DrawRecord.h"

inline const std::vector<history::Draw>& BuiltInArchive() {
    static const std::vector<history::Draw> archive = [] {
        const base::Result<history::DrawRecord> parsed =
            history::ParseDrawRecord(history::BuiltInRecordText());
        EXPECT_TRUE(parsed) << parsed.error();
        return parsed ? parsed->draws : std::vector<history::Draw>{};
    }();
    return archive;
}
