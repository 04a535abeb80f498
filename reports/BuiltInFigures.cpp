/*
 * Looks up whether a report's figures rest on published totals, in a constant table searched by
 * report kind, number, period and span of draws. Only the lookup is visible outside; the entries
 * are fixed at compile time.
 */
#include "reports/BuiltInFigures.h"

#include <array>

namespace reports {

namespace {

using enum FigureSource;

// Spans: the newest 208 draws are 418..625, the newest 104 522..625, 52 574..625, 26
// 600..625, 12 614..625.
constexpr std::array<PublishedSelection, 16> kPublished{{
    {"frequency", 0, 1, 418, 625, Published,
     "the 47 numbers' counts in the newest 208 draws are published totals"},
    {"frequency", 0, 2, 522, 625, Verdict,
     "the highest and lowest count of the past year are published, though not which numbers "
     "reach them"},
    {"frequency", 0, 3, 574, 625, Verdict,
     "the highest and lowest count of the past 6 months are published, though not which "
     "numbers reach them"},
    {"frequency", 0, 4, 600, 625, Verdict,
     "the highest and lowest count of the past 3 months are published, though not which "
     "numbers reach them"},
    {"frequency", 0, 5, 614, 625, Verdict,
     "the highest and lowest count of the past 6 weeks are published, though not which "
     "numbers reach them"},
    {"chart", 0, 0, 1, 625, Published, "the 47 numbers' counts in all 625 draws are published"},
    {"chart", 0, 0, 1, 417, Published,
     "the 47 numbers' counts in draws 1 to 417 follow from the published totals (all 625 draws "
     "less the newest 208)"},
    {"regression", 1, 0, 418, 625, Published,
     "the draws holding number 1 among the newest 208 are published"},
    {"conjunction", 1, 1, 418, 625, Verdict,
     "number 1's draws, its most frequent companion (number 19, 7 times) and its absent ones "
     "(14, 15 and 47) are published"},
    {"conjunction", 1, 5, 614, 625, Published,
     "number 1's one draw of the past 6 weeks is draw 625, a published draw"},
    {"conjunction", 8, 1, 418, 625, Verdict,
     "number 8's 29 draws and its highest (8) and lowest (0) companion counts are published"},
    {"overdue", 0, 0, 418, 625, Verdict, "the coldest rating, number 26's, is published"},
    {"trend", 1, 0, 1, 600, Published, "number 1's 82 draws among draws 1 to 600 are published"},
    {"trend", 39, 0, 1, 600, Published, "number 39's 96 draws among draws 1 to 600 are published"},
    {"trend", 7, 0, 1, 600, Published, "number 7's 61 draws among draws 1 to 600 are published"},
    {"skips", 1, 1, 413, 625, Published,
     "number 1's 25 gaps in the past 2 years are published, and so its draws"},
}};

}  // namespace

// All five values must match exactly, with draws numbered from 1. A trend of number 7 over draws 1
// to 600 has an entry; the same trend over 1 to 601 has none, even though it holds the published
// span. Whether the span's draws are still the built-in ones is not checked here, so an entry
// alone does not settle that.
std::optional<PublishedSelection> PublishedFiguresOf(std::string_view kind, int number, int period,
                                                     int firstDraw, int lastDraw) {
    // No two entries share all five values, so the order of the table does not affect the answer.
    // The entry is returned as a copy whose texts point at string literals, so it stays valid for
    // the whole run.
    for (const PublishedSelection& entry : kPublished) {
        if (entry.kind == kind && entry.number == number && entry.period == period &&
            entry.firstDraw == firstDraw && entry.lastDraw == lastDraw)
            return entry;
    }
    // No entry means nothing is claimed for the selection; it is not an error.
    return std::nullopt;
}

}  // namespace reports
