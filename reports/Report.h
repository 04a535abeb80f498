#pragma once
// A report as plain data, before it is written as text, CSV or JSON: a title, the facts of
// the selection, tables of items, the statistical tests, the verdict (one closing sentence)
// and the notes that go with it. The builders of each kind fill it from the figures layer;
// the writers only lay it out, so the three formats always carry the same figures, and a
// screen's "Is This Beyond Chance?" shows the same verdict and notes (ReportWriters.h). It
// knows nothing of the command line or of any window.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reports {

// One value: a whole number, a real shown with a fixed number of decimals, or a text.
struct Cell {
    enum class Kind { Integer, Real, Text, Missing };
    Kind kind = Kind::Missing;
    std::int64_t integer = 0;
    double real = 0.0;
    int decimals = 0;  // for the text table; CSV and JSON carry the full value
    std::string text;  // a Text cell's value; for another kind, how the text table shows it

    static Cell Int(std::int64_t value);
    // A whole number the text table shows as `shown` ("99+" for the pooled gaps).
    static Cell Int(std::int64_t value, std::string shown);
    static Cell Real(double value, int decimals);
    static Cell Text(std::string value);
    static Cell None();  // no value (JSON null, an empty CSV field, "-" in text)
    // A p-value, shown as the sentences show it ("0.0131", "< 0.001").
    static Cell P(double p);
};

struct Column {
    std::string key;      // CSV header and JSON member name: lower case, underscores
    std::string heading;  // the text table's heading
    // A screen's pixel figure, or what the text report states elsewhere: CSV and JSON only.
    bool dataOnly = false;
};

struct Table {
    std::string key;      // JSON member name
    std::string caption;  // a line above the text table; may be empty
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;  // each row has one cell per column
    bool inText = true;                   // false: a table for CSV (or JSON) alone
    bool inJson = true;
};

// A named fact of the selection or of the figures ("Drawn: 25").
struct Fact {
    std::string key;
    std::string label;
    Cell value;
    bool dataOnly = false;  // a screen's pixel figure: in JSON, not in the text report
};

// One test of fairness: what was tested, its statistic and degrees of freedom, its p-value.
struct TestResult {
    std::string key;            // JSON member name
    std::string name;           // what was tested, in words
    std::string statisticName;  // "chi-squared", "t", "z", "share", ...
    double statistic = 0.0;
    int statisticDecimals = 2;
    std::optional<double> df;  // degrees of freedom, when the test has them
    std::optional<double> p;   // empty when the test cannot be made (a note says why)
    std::string sided;         // "two-sided", "one-sided": which departures count
    std::string method;        // how p is found: "exact", "simulated", "approximate"
    // The p of the most extreme of many, adjusted for the comparisons, and how.
    std::optional<double> adjustedP;
    std::string adjustment;
    std::string note;
};

// Where the draws a report covers come from, on a record that holds reconstructed draws.
struct RecordNature {
    int coveredDraws = 0;        // the draws the report's figures are made from
    int reconstructedDraws = 0;  // how many of them are reconstructed
    // "published" when the report's figures rest on published totals of the built-in
    // record, "partly" when its verdict does but not every figure, "reconstruction" when
    // they rest on the reconstruction; empty without reconstructed draws.
    std::string figureSource;
};

struct Report {
    std::string kind;    // "frequency", ...
    std::string title;   // "Frequency Analyzer"
    std::string record;  // "the built-in record" or the record file's path
    std::string scope;   // the period or dates and the draw count
    std::vector<Fact> facts;
    std::vector<Table> tables;
    std::size_t csvTable = 0;  // the table of the report's items, the one CSV carries
    std::vector<TestResult> tests;
    // The verdict: one plain sentence, then the test's figures and how often a fair draw
    // gives as much.
    std::string conclusion;
    // Paragraphs that go with the verdict: what chance alone gives over many comparisons,
    // the fair range, looking at many screens, what the record's draws are.
    std::vector<std::string> notes;
    RecordNature nature;
};

}  // namespace reports
