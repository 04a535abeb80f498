#pragma once
// The record a report reads, as the report names it: its name in the title line, and where
// each of its draws comes from, so that a report on reconstructed draws says so. Plain data.
#include <string>
#include <utility>
#include <vector>

#include "history/DrawRecord.h"

namespace reports {

struct ReportRecord {
    // "the built-in record", the record file's path, "a simulated fair record (seed 7, 625
    // draws)".
    std::string name;
    // One per draw of the archive, draw 1 first; empty when not known (no draw is then
    // taken for reconstructed).
    std::vector<history::DrawSource> sources;

    ReportRecord(std::string recordName = {}, std::vector<history::DrawSource> drawSources = {})
        : name(std::move(recordName)), sources(std::move(drawSources)) {}
    // A record known by its name alone (its sources not known).
    ReportRecord(const char* recordName) : name(recordName) {}
};

}  // namespace reports
