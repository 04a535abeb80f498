#pragma once
// What the report tests share: the built-in record's stores, records made fair or unfair
// on purpose, and reading a report's cells by column key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "history/DrawRecord.h"
#include "history/FairRecord.h"
#include "reports/Report.h"
#include "reports/ReportRecord.h"

inline const history::DrawRecord& BuiltInRecord() {
    static const history::DrawRecord record = [] {
        const base::Result<history::DrawRecord> parsed =
            history::ParseDrawRecord(history::BuiltInRecordText());
        EXPECT_TRUE(parsed) << parsed.error();
        return *parsed;
    }();
    return record;
}

// The built-in record as a report names it, with its draws' sources.
inline reports::ReportRecord BuiltInReportRecord() {
    return {"the built-in record", BuiltInRecord().sources};
}

inline const history::DrawHistory& BuiltInStores() {
    static const history::DrawHistory stores = [] {
        const base::Result<history::DrawRecord> parsed =
            history::ParseDrawRecord(history::BuiltInRecordText());
        EXPECT_TRUE(parsed) << parsed.error();
        return history::DrawHistory(parsed->draws);
    }();
    return stores;
}

// A record in which number 1 is drawn twice as often as a fair draw gives (in 12 of 47
// draws), every other number sharing the rest evenly.
inline std::vector<history::Draw> UnfairRecord(int draws, std::uint64_t seed) {
    history::FairDrawGenerator fair(seed);
    std::vector<history::Draw> record;
    while (static_cast<int>(record.size()) < draws) {
        history::Draw draw = fair.NextDraw();
        const bool withOne = history::Holds(draw, 1);
        // Fair draws hold 1 in 6 of 47; 6 in 41 of the others take 1 in the place of one
        // of their numbers, so 12 in 47 hold it.
        if (!withOne && record.size() % 41 < 6) {
            draw[record.size() % 6] = 1;
        }
        record.push_back(draw);
    }
    return record;
}

inline std::size_t ColumnOf(const reports::Table& table, const std::string& key) {
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        if (table.columns[c].key == key) {
            return c;
        }
    }
    ADD_FAILURE() << "no column " << key << " in " << table.key;
    return 0;
}

inline const reports::Cell& CellAt(const reports::Table& table, std::size_t row,
                                   const std::string& key) {
    return table.rows.at(row).at(ColumnOf(table, key));
}

inline const reports::Cell& FactOf(const reports::Report& report, const std::string& key) {
    for (const reports::Fact& fact : report.facts) {
        if (fact.key == key) {
            return fact.value;
        }
    }
    ADD_FAILURE() << "no fact " << key << " in " << report.kind;
    static const reports::Cell none;
    return none;
}
