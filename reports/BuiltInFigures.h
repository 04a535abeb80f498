#pragma once
// What of the built-in record's figures rests on published totals. Only 16 of its 625 draws
// are the published record; the other 609 were reconstructed (tools/reconstruct) to meet
// every figure published about the whole history, so a report's figures describe the real
// draws exactly where they are made from those published figures, and nowhere else. This is
// the table of those selections, kept beside the reconstruction tool's facts
// (tools/reconstruct/PublishedFacts.cpp; its README names this table): each entry is one
// report kind over one span of draws, with what of it is published.
//
// An entry holds only while every draw of its span is still a built-in one (published or
// reconstructed): a draw entered or imported in the span changes the figures.
#include <optional>
#include <string>
#include <string_view>

namespace reports {

enum class FigureSource {
    Published,  // every figure of the report rests on published totals
    Verdict,    // the figures its verdict rests on are published; others are reconstructed
};

struct PublishedSelection {
    std::string_view kind;  // the report kind: "frequency", "chart", ...
    int number = 0;         // the tested number; 0 for a kind without one
    int period = 0;         // the period; 0 for a kind without one
    int firstDraw = 0;      // the draws the figures are made from (draw numbers, from 1)
    int lastDraw = 0;
    FigureSource source = FigureSource::Published;
    std::string_view what;  // what is published, in words
};

// The entry for a report of `kind` on `number` and `period` made from draws
// firstDraw..lastDraw, if the table has one.
std::optional<PublishedSelection> PublishedFiguresOf(std::string_view kind, int number, int period,
                                                     int firstDraw, int lastDraw);

}  // namespace reports
