#pragma once
// A report as plain data, before it is written as text, CSV or JSON: a title, the facts of
// the selection, tables of items, the statistical tests and one closing sentence. The
// builders of each kind fill it from the figures layer; the writers only lay it out, so the
// three formats always carry the same figures. It knows nothing of the command line.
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
};

struct Column {
    std::string key;      // CSV header and JSON member name: lower case, underscores
    std::string heading;  // the text table's heading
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
    std::string note;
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
    std::string conclusion;  // one plain sentence
};

}  // namespace reports
