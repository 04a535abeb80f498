/*
 * Works out how many of a report's draws are reconstructed and, when there are some, adds a note
 * on what the figures can say about the real draws. DescribeRecordNature stores the counts first,
 * then looks up whether the figures are published ones; the same branch sets figureSource and the
 * matching wording, so the two agree. A span without reconstructed draws gets its counts but no
 * note.
 */
#include "reports/RecordNature.h"

#include <algorithm>
#include <string>

#include "reports/BuiltInFigures.h"
#include "reports/Wording.h"

namespace reports {

namespace {

using history::DrawSource;

// A draw from any other source makes this false, and one such draw in the span is enough to rule
// out the published figures.
bool BuiltIn(DrawSource source) {
    return source == DrawSource::Published || source == DrawSource::Reconstructed;
}

// What the reconstruction was made under, for the figures it alone decides (the share of fair
// records within the limits measured by tools/false-alarms: 413 of 2,000).
constexpr std::string_view kLimits =
    "The reconstruction was made so that no number stays away more than 60 draws and no two "
    "draws in a row share more than 3 numbers, limits that only about 21 of 100 fair records "
    "of 625 draws meet, so its gaps, repeats and arrangements can show nothing either way.";

}  // namespace

std::string SourceWord(const ReportRecord& record, int drawIndex) {
    // An index outside the list of sources, on either side, means the source is not known.
    if (drawIndex < 0 || static_cast<std::size_t>(drawIndex) >= record.sources.size())
        return {};
    return std::string(history::SourceWord(record.sources[static_cast<std::size_t>(drawIndex)]));
}

int ReconstructedDraws(const ReportRecord& record, int firstIndex, int lastIndex) {
    int count = 0;
    const int held = static_cast<int>(record.sources.size());
    // The span includes both ends and is clipped to the sources held, so -5..2 looks at draws 0..2
    // and a reversed span counts nothing.
    for (int i = std::max(firstIndex, 0); i <= lastIndex && i < held; ++i) {
        if (record.sources[static_cast<std::size_t>(i)] == DrawSource::Reconstructed)
            ++count;
    }
    return count;
}

void DescribeRecordNature(Report& report, const ReportRecord& record, const CoveredDraws& covered) {
    RecordNature& nature = report.nature;
    // Both ends count, so 417..624 is 208 draws; a reversed span gives 0 instead of a negative
    // number.
    nature.coveredDraws = std::max(covered.lastIndex - covered.firstIndex + 1, 0);
    nature.reconstructedDraws = ReconstructedDraws(record, covered.firstIndex, covered.lastIndex);
    if (nature.reconstructedDraws == 0)
        return;

    // "all" is used only for more than one draw; a single reconstructed draw reads "Of the 1 draw
    // these figures come from, 1 is reconstructed".
    std::string note =
        "Of the " + WithThousands(nature.coveredDraws) +
        (nature.coveredDraws == 1 ? " draw these figures come from, "
                                  : " draws these figures come from, ") +
        (nature.reconstructedDraws == nature.coveredDraws && nature.coveredDraws > 1
             ? "all"
             : WithThousands(nature.reconstructedDraws)) +
        (nature.reconstructedDraws == 1 ? " is" : " are") +
        " reconstructed: made to meet the totals published about the real draws, not drawn. ";

    // The table of published figures holds only while every covered draw is a built-in one.
    const bool allBuiltIn = [&] {
        // An index without a known source ends the check with false here, whereas
        // ReconstructedDraws merely skips it.
        for (int i = covered.firstIndex; i <= covered.lastIndex; ++i) {
            if (i < 0 || static_cast<std::size_t>(i) >= record.sources.size() ||
                !BuiltIn(record.sources[static_cast<std::size_t>(i)]))
                return false;
        }
        return true;
    }();
    // The indices are zero-based and the lookup is handed draw numbers from 1, so 0..624 is asked
    // for as 1..625. Without a match the note falls through to the reconstruction wording.
    const std::optional<PublishedSelection> published =
        allBuiltIn ? PublishedFiguresOf(covered.kind, covered.number, covered.period,
                                        covered.firstIndex + 1, covered.lastIndex + 1)
                   : std::nullopt;
    if (published && published->source == FigureSource::Published) {
        nature.figureSource = "published";
        note += "But these figures are published ones (" + std::string(published->what) +
                "), so they describe the real draws.";
    } else if (published) {
        nature.figureSource = "partly";
        note +=
            "The figures describe that reconstruction, not the official draws, except those "
            "the verdict rests on, which are published (" +
            std::string(published->what) + "): the verdict describes the real draws.";
    } else {
        nature.figureSource = "reconstruction";
        note +=
            "These figures describe that reconstruction, not the official draws: they rest "
            "on it, not on published totals, so they cannot show anything about the real "
            "draws.";
        // Only these two kinds get the extra sentence, as the limits bear directly on gaps and on
        // repeats between draws.
        if (covered.kind == "skips" || covered.kind == "patterns")
            note += " " + std::string(kLimits);
    }
    report.notes.push_back(note);
}

}  // namespace reports
