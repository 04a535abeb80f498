#include "history/ResultsMerge.h"

#include <algorithm>

#include "base/TextExcerpt.h"
#include "history/DrawsText.h"
#include "history/NumbersText.h"
#include "history/WrittenDates.h"

namespace history {

namespace {

Draw Ascending(Draw draw) {
    std::sort(draw.begin(), draw.end());
    return draw;
}

std::string DrawText(int drawIndex) {
    return "draw " + std::to_string(drawIndex + 1) + " (" + DrawDayText(drawIndex) + ")";
}

void CountReplaced(MergeSummary& summary, DrawSource old) {
    ++summary.replaced;
    switch (old) {
        case DrawSource::Reconstructed:
            ++summary.replacedReconstructed;
            break;
        case DrawSource::Entered:
            ++summary.replacedEntered;
            break;
        case DrawSource::Published:
            ++summary.replacedPublished;
            break;
        case DrawSource::Imported:
            ++summary.replacedImported;
            break;
        case DrawSource::Unknown:
            ++summary.replacedUnknown;
            break;
    }
}

// How much of an ignored column's name the summary shows.
constexpr std::size_t kNameLength = 40;

}  // namespace

base::Result<MergedRecord> MergeResults(const DrawRecord& record, const ResultsFile& results) {
    MergeSummary summary;
    summary.ignoredColumns = results.ignoredColumns;
    summary.commentLines = results.commentLines;

    std::vector<ResultsRow> rows = results.rows;
    std::stable_sort(rows.begin(), rows.end(), [](const ResultsRow& a, const ResultsRow& b) {
        return a.drawIndex < b.drawIndex;
    });

    DrawRecord merged = record;
    merged.sources.resize(merged.draws.size(), DrawSource::Unknown);
    const int held = static_cast<int>(record.draws.size());
    std::size_t first = 0;  // the first row of the date at hand
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResultsRow& row = rows[i];
        if (i > 0 && rows[first].drawIndex == row.drawIndex) {
            if (!SameNumbers(rows[first].numbers, row.numbers)) {
                return base::Fail("lines " + std::to_string(std::min(rows[first].line, row.line)) +
                                  " and " + std::to_string(std::max(rows[first].line, row.line)) +
                                  ": two different draws for " + DrawDayText(row.drawIndex) + " (" +
                                  NumbersText(rows[first].numbers, " ") + " and " +
                                  NumbersText(row.numbers, " ") + ")");
            }
            continue;  // the same draw again
        }
        first = i;
        const auto at = static_cast<std::size_t>(row.drawIndex);
        if (row.drawIndex < held) {
            if (SameNumbers(merged.draws[at], row.numbers)) {
                ++summary.unchanged;
                continue;
            }
            const DrawSource old = merged.sources[at];
            CountReplaced(summary, old);
            if (old == DrawSource::Published)
                summary.contradicted.push_back({row.drawIndex, merged.draws[at], row.numbers});
        } else {
            const int next = static_cast<int>(merged.draws.size());
            if (row.drawIndex != next) {
                return base::Fail(
                    "line " + std::to_string(row.line) + ": " + DrawDayText(row.drawIndex) +
                    " leaves a gap after the record's last draw, " + DrawText(next - 1) + ": " +
                    DrawText(next) + " is missing from the file");
            }
            ++summary.appended;
            merged.draws.emplace_back();
            merged.sources.emplace_back();
        }
        merged.draws[at] = Ascending(row.numbers);
        merged.sources[at] = DrawSource::Imported;
    }
    return MergedRecord{std::move(merged), std::move(summary)};
}

std::vector<std::string> SummaryLines(const MergeSummary& summary) {
    std::string split = std::to_string(summary.replacedReconstructed) + " reconstructed, " +
                        std::to_string(summary.replacedEntered) + " entered, " +
                        std::to_string(summary.replacedPublished) + " published";
    if (summary.replacedImported > 0)
        split += ", " + std::to_string(summary.replacedImported) + " imported before";
    if (summary.replacedUnknown > 0)
        split += ", " + std::to_string(summary.replacedUnknown) + " without a source";
    // A name as the file writes it, its control characters escaped: never raw bytes of the
    // file on a terminal.
    std::string ignored;
    for (const std::string& name : summary.ignoredColumns)
        ignored += (ignored.empty() ? "" : ", ") + base::Excerpt(name, kNameLength);

    std::vector<std::string> lines = {
        "Replaced: " + DrawsText(summary.replaced) + " (" + split + ")",
        "Appended: " + DrawsText(summary.appended),
        "Unchanged: " + DrawsText(summary.unchanged),
        "Ignored columns: " + (ignored.empty() ? std::string("none") : ignored),
    };
    if (!summary.commentLines.empty()) {
        std::string numbers;
        constexpr std::size_t kMostLines = 10;
        for (std::size_t i = 0; i < summary.commentLines.size() && i < kMostLines; ++i)
            numbers += (i == 0 ? "" : ", ") + std::to_string(summary.commentLines[i]);
        if (summary.commentLines.size() > kMostLines)
            numbers +=
                " and " + std::to_string(summary.commentLines.size() - kMostLines) + " others";
        const std::size_t count = summary.commentLines.size();
        lines.push_back("Passed over: " + std::to_string(count) + (count == 1 ? " row" : " rows") +
                        " starting with # (" + (count == 1 ? "line " : "lines ") + numbers +
                        "), read as comments, not draws");
    }
    if (!summary.contradicted.empty()) {
        lines.push_back("Published draws the file contradicts:");
        for (const ContradictedDraw& draw : summary.contradicted) {
            lines.push_back("  " + DrawText(draw.drawIndex) + ": published " +
                            NumbersText(draw.held, " ") + ", file " +
                            NumbersText(draw.imported, " "));
        }
    }
    return lines;
}

}  // namespace history
