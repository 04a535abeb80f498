// The three layouts of one report: aligned text within 80 columns, CSV a spreadsheet reads
// back, JSON with every part; and naming the draws a report covers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "reports/DrawSelection.h"
#include "reports/ReportWriters.h"

namespace {

using reports::Cell;

// A report whose parts each strain a layout: a title too long for one line, a negative value that
// rounds to zero, a comma with quotes, a leading blank and an empty cell. The tests below spell
// out these values, so a change here must be carried into them. Each call returns a new report,
// which a test may alter freely.
reports::Report SmallReport() {
    reports::Report report;
    report.kind = "sample";
    report.title = "Sample";
    // The first path can be broken at its blanks. The second is 99 characters without one, so it
    // has to be cut inside the word to stay within 80 columns.
    report.record =
        "/home/someone/a folder with a rather long name/and a record file.csv "
        "/srv/" +
        std::string(90, 'x') + ".csv";
    report.scope = "draws 1 to 625, 1991-01-12 to 1997-01-04 (625 draws)";
    report.facts = {{"to", "To", Cell::Text("Saturday January  4, 1997     (625 Draws)")}};
    // Each column has a key, which heads the CSV and names the JSON fields, and a heading for the
    // text layout. Cells belong to columns by position, so every row needs one cell for each
    // column, Cell::None() where there is no value.
    report.tables = {{"items",
                      "",
                      {{"number", "Number"}, {"name", "Name"}, {"share", "Share"}},
                      {{Cell::Int(7), Cell::Text("plain"), Cell::Real(-0.004, 2)},
                       {Cell::Int(47), Cell::Text("a, \"quoted\" one"), Cell::Real(12.3456, 2)},
                       {Cell::Int(100), Cell::Text(" blank"), Cell::None()}}}};
    // The adjusted p is left unset, which JSON must show as null.
    reports::TestResult test;
    test.key = "t";
    test.name = "a test whose name is long enough that its line has to be broken somewhere";
    test.statisticName = "chi-squared";
    test.statistic = 41.25;
    test.df = 46;
    test.p = 0.67;
    report.tests = {test};
    report.conclusion = "The counts are consistent with a fair draw (chi-squared 41.3).";
    return report;
}

// getline yields no empty line after a final line break, so the last element is the last line
// written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ReportWriters, TextIsAlignedWithin80Columns) {
    const std::string text = reports::WriteText(SmallReport());
    const std::vector<std::string> lines = Lines(text);
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 80u) << line;
    }
    EXPECT_EQ(lines[0].rfind("Sample - /home/someone/", 0), 0u);
    EXPECT_EQ(lines[1].rfind("  ", 0), 0u) << "a broken title line is indented";
    // The runs of blanks inside a fact must survive; breaking the text into words and joining them
    // again with single blanks would lose them.
    EXPECT_NE(text.find("To: Saturday January  4, 1997     (625 Draws)\n"), std::string::npos);
    // Numbers stand right-aligned under their heading, texts left-aligned.
    EXPECT_NE(text.find("Number  Name             Share\n"
                        "     7  plain             0.00\n"
                        "    47  a, \"quoted\" one  12.35\n"
                        "   100   blank               -\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("p = 0.67"), std::string::npos) << "'p = 0.67' is never broken";
    // Holds because the verdict is short enough to stay on one line and this report has no notes
    // to follow it.
    EXPECT_EQ(lines.back(), "The counts are consistent with a fair draw (chi-squared 41.3).");
}

TEST(ReportWriters, CsvQuotesWhatASpreadsheetNeedsAndKeepsFullValues) {
    // Every row carries how many of the report's draws are reconstructed.
    reports::Report report = SmallReport();
    report.nature.reconstructedDraws = 199;
    // CSV keeps -0.004 and 12.3456, which the text layout shows as 0.00 and 12.35. Quotes inside a
    // field are doubled, a leading blank makes the field quoted, and a cell without a value is
    // left empty, not written as 0 or "-".
    EXPECT_EQ(reports::WriteCsv(report),
              "number,name,share,reconstructed_draws\r\n"
              "7,plain,-0.004,199\r\n"
              "47,\"a, \"\"quoted\"\" one\",12.3456,199\r\n"
              "100,\" blank\",,199\r\n");
}

TEST(ReportWriters, PixelFiguresAreInCsvAndJsonOnly) {
    reports::Report report = SmallReport();
    // The trailing true marks a fact or column as a pixel figure, which the text layout leaves
    // out.
    report.facts.push_back({"scale", "Scale (pixels per count)", Cell::Int(17), true});
    report.tables[0].columns.push_back({"bar_top", "Bar top", true});
    // The new column needs a cell in every row, or rows and columns would no longer match.
    for (auto& row : report.tables[0].rows) {
        row.push_back(Cell::Int(32));
    }
    const std::string text = reports::WriteText(report);
    EXPECT_EQ(text.find("Bar top"), std::string::npos) << text;
    EXPECT_EQ(text.find("Scale (pixels"), std::string::npos);
    EXPECT_NE(reports::WriteCsv(report).find("bar_top"), std::string::npos);
    const nlohmann::json json = nlohmann::json::parse(reports::WriteJson(report));
    EXPECT_EQ(json["facts"]["scale"], 17);
    EXPECT_EQ(json["tables"]["items"][0]["bar_top"], 32);
}

// The dialog's text is the title line, the verdict and its notes; the text report ends
// with the same verdict and notes.
TEST(ReportWriters, ChanceTextIsTheTitleTheVerdictAndItsNotes) {
    reports::Report report = SmallReport();
    report.notes = {"A first note.", "A second note."};
    const std::string chance = reports::ChanceText(report);
    // The dialog's text has no final line break, while the text report ends with one.
    EXPECT_EQ(chance, reports::TitleLine(report) + "\n\n" + report.conclusion +
                          "\n\nA first note.\n\nA second note.");
    const std::string text = reports::WriteText(report);
    // Begins inside the verdict's last words, so the check does not depend on how the text before
    // them is broken into lines.
    const std::string ending = "chi-squared 41.3).\n\nA first note.\n\nA second note.\n";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST(ReportWriters, JsonCarriesEveryPart) {
    const nlohmann::json json = nlohmann::json::parse(reports::WriteJson(SmallReport()));
    EXPECT_EQ(json["kind"], "sample");
    EXPECT_EQ(json["facts"]["to"], "Saturday January  4, 1997     (625 Draws)");
    // Stops the test if rows are missing, since indexing a const JSON array past its end is
    // undefined.
    ASSERT_EQ(json["tables"]["items"].size(), 3u);
    EXPECT_EQ(json["tables"]["items"][1]["name"], "a, \"quoted\" one");
    EXPECT_DOUBLE_EQ(json["tables"]["items"][1]["share"].get<double>(), 12.3456);
    // A missing value is null, so a reader cannot take it for a measured 0.
    EXPECT_TRUE(json["tables"]["items"][2]["share"].is_null());
    EXPECT_DOUBLE_EQ(json["tests"][0]["p"].get<double>(), 0.67);
    EXPECT_EQ(json["tests"][0]["df"], 46.0);
    EXPECT_TRUE(json["tests"][0]["adjusted_p"].is_null());
    EXPECT_EQ(json["record_nature"]["reconstructed_draws"], 0);
    // The sample has no notes, yet the key must hold an empty array so that readers can loop over
    // it without a special case.
    EXPECT_TRUE(json["notes"].is_array());
}

// Two places from 0.1, three below, four near the threshold; never shown across a threshold
// it lies below.
TEST(ReportWriters, PValuesAndFixedPoint) {
    EXPECT_EQ(reports::FormatP(0.6749), "p = 0.67");
    EXPECT_EQ(reports::FormatP(0.999), "p = 1.00");
    EXPECT_EQ(reports::FormatP(0.0337), "p = 0.034");
    EXPECT_EQ(reports::FormatP(0.0137), "p = 0.0137");
    // Four places would round 0.00998 up to 0.0100, which reads as not below 0.01, so it is cut to
    // 0.0099. In the same way 0.04996 becomes 0.049 and not 0.050.
    EXPECT_EQ(reports::FormatP(0.00998), "p = 0.0099");
    EXPECT_EQ(reports::FormatP(0.0100), "p = 0.0100");
    EXPECT_EQ(reports::FormatP(0.04996), "p = 0.049");
    EXPECT_EQ(reports::FormatP(0.0049), "p = 0.005");
    EXPECT_EQ(reports::FormatP(0.00099), "p < 0.001");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(reports::FormatFixed(-0.004, 2), "0.00");
    EXPECT_EQ(reports::FormatFixed(-0.93, 2), "-0.93");
}

TEST(DrawSelection, DatesAndDrawNumbersNameDrawsHeld) {
    // Turns a failure into -1, which is no valid index, so that a wrong refusal shows up as a
    // plain mismatch.
    const auto indexOf = [](const char* text, int totalDraws) {
        const base::Result<int> index = reports::DrawIndexOf(text, totalDraws);
        return index ? *index : -1;
    };
    // A date and a draw number both give a zero-based index: "475" and 1995-07-29 are the same
    // draw, index 474. Accepted numbers run from 1 to the record's total, so "0" and "626" are
    // refused for 625 draws.
    EXPECT_EQ(indexOf("1991-01-12", 625), 0);
    EXPECT_EQ(indexOf("1997-01-04", 625), 624);
    EXPECT_EQ(indexOf("1995-07-29", 625), 474);
    EXPECT_EQ(indexOf("475", 625), 474);
    // Other ways of writing a draw's date are not its ISO date.
    for (const char* bad : {"1995-07-30", "1997-01-08", "1991-01-09", "0", "626", "1995-02-30",
                            "1995-7-29", "1995-07-29 00:00", "Sat 1995-07-29", "29-Jul-1995"}) {
        const base::Result<int> index = reports::DrawIndexOf(bad, 625);
        EXPECT_FALSE(index) << bad;
        EXPECT_FALSE(index.error().empty()) << bad;
    }
    // The same date is refused above for 625 draws; the record's length decides whether it is
    // held.
    EXPECT_EQ(indexOf("1997-01-08", 626), 625) << "a longer record";
    // Both ends are zero-based and included, while the text counts draws from 1. A span of one
    // draw is named without "to".
    EXPECT_EQ(reports::DrawSpanText(0, 624), "draws 1 to 625, 1991-01-12 to 1997-01-04");
    EXPECT_EQ(reports::DrawSpanText(624, 624), "draw 625, 1997-01-04");
}

}  // namespace
