/*
 * Turns a finished Report into text, CSV or JSON, and holds the Cell makers that the report
 * builders call. The text form goes through CellText, TextTable and Wrapped, which show rounded or
 * preset texts, while CSV and JSON read the cell's own value. The chance paragraphs are put
 * together in one place and serve both the end of the text report and ChanceText. The writers only
 * read the report and keep no state between calls. They match the cells of a row to the columns by
 * position, so each row must follow its table's column order.
 */
#include "reports/ReportWriters.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "figures/FixedText.h"
#include "reports/Wording.h"

namespace reports {

// The text stays empty, which tells CellText to print the number itself.
Cell Cell::Int(std::int64_t value) {
    Cell cell;
    cell.kind = Kind::Integer;
    cell.integer = value;
    return cell;
}

// The shown text reaches only the text table: Int(99, "99+") prints as 99+ there, while CSV and
// JSON still carry 99.
Cell Cell::Int(std::int64_t value, std::string shown) {
    Cell cell = Int(value);
    cell.text = std::move(shown);
    return cell;
}

Cell Cell::Real(double value, int decimals) {
    Cell cell;
    cell.kind = Kind::Real;
    cell.real = value;
    cell.decimals = decimals;
    return cell;
}

Cell Cell::Text(std::string value) {
    Cell cell;
    cell.kind = Kind::Text;
    cell.text = std::move(value);
    return cell;
}

Cell Cell::None() {
    return Cell{};
}

// A Real cell with a preset text. A p of 0.00042 is shown as "< 0.001" in the text table but goes
// to CSV and JSON unrounded; the 3 decimals would matter only if the text were empty.
Cell Cell::P(double p) {
    Cell cell = Real(p, 3);
    cell.text = PValueText(p);
    return cell;
}

std::string FormatFixed(double value, int decimals) {
    return std::isfinite(value) ? figures::FixedText(value, decimals) : "-";
}

namespace {

// The shortest text that reads back as the same double.
std::string ExactReal(double value) {
    char buffer[64];
    // to_chars takes no notice of the locale, so the decimal mark is a point on every system and
    // cannot clash with the CSV comma. The shortest form of a double fits easily in 64 characters.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// A preset text wins over the value, whatever the kind. A Text cell that is empty stays blank,
// unlike a missing cell, which shows "-".
std::string CellText(const Cell& cell) {
    if (!cell.text.empty()) {
        return cell.text;
    }
    switch (cell.kind) {
        case Cell::Kind::Integer:
            return std::to_string(cell.integer);
        case Cell::Kind::Real:
            return FormatFixed(cell.real, cell.decimals);
        case Cell::Kind::Text:
            return cell.text;
        case Cell::Kind::Missing:
            break;
    }
    return "-";
}

// `text` as it is when it fits in `width` characters; else broken into lines of at most
// `width` characters at blanks, each later line indented by `indent` blanks.
std::string Wrapped(const std::string& text, int width, int indent = 0) {
    if (text.size() <= static_cast<std::size_t>(width)) {
        return text + "\n";  // blanks kept as they are
    }
    // "p = 0.67", "p < 0.001", "46 df" and "number 8" stay on one line.
    std::string joined = text;
    // The blanks inside these marks become \x01, which the word reader does not take for a blank,
    // so "p = 0.67" travels as one word of 8 characters. They are turned back into blanks at the
    // end.
    for (const std::string sign : {" = ", " < ", " df", "number "}) {
        for (std::size_t at = joined.find(sign); at != std::string::npos;
             at = joined.find(sign, at)) {
            // Once its blanks are replaced, the mark no longer matches, so searching again from
            // the same place moves on and the loop ends.
            std::string kept = sign;
            std::replace(kept.begin(), kept.end(), ' ', '\x01');
            joined.replace(at, sign.size(), kept);
        }
    }
    // Reading word by word drops the original spacing, so runs of blanks and line breaks in a long
    // text shrink to one blank.
    std::istringstream words(joined);
    std::string word, line, out;
    const std::size_t room = static_cast<std::size_t>(width);
    // Leaves room for the indent, so that a cut piece still fits on a later line: width 80 and
    // indent 2 cut a word of 100 characters into 78 and 22. The indent must be smaller than the
    // width, or the cutting loop below could not advance properly.
    const std::size_t longest = room - static_cast<std::size_t>(indent);
    std::vector<std::string> pieces;  // a word longer than a line (a long path) is cut
    while (words >> word) {
        for (std::size_t at = 0; at < word.size(); at += longest) {
            pieces.push_back(word.substr(at, longest));
        }
    }
    for (const std::string& word : pieces) {
        // The 1 is the blank before the word. At width 80, a line of 70 characters still takes a
        // word of 9 but not one of 10.
        if (!line.empty() && line.size() + 1 + word.size() > room) {
            out += line + "\n";
            line = std::string(static_cast<std::size_t>(indent), ' ');
        }
        // No blank goes before the first word of a line, whether the line is empty or holds only
        // its indent.
        if (!line.empty() && line.find_first_not_of(' ') != std::string::npos) {
            line += ' ';
        }
        line += word;
    }
    if (!line.empty()) {
        out += line + "\n";
    }
    std::replace(out.begin(), out.end(), '\x01', ' ');
    return out;
}

// The first cell that is not missing decides for the whole column, so a column should hold one
// kind of value. A column with no values at all is aligned right.
bool RightAligned(const Table& table, std::size_t column) {
    for (const std::vector<Cell>& row : table.rows) {
        if (row[column].kind == Cell::Kind::Text) {
            return false;
        }
        if (row[column].kind != Cell::Kind::Missing) {
            return true;
        }
    }
    return true;
}

// Works in two passes: the first finds the widest heading or cell of each column, the second pads
// every line to those widths.
std::string TextTable(const Table& source) {
    // Pixel columns are the screens' business: CSV and JSON carry them, the text does not.
    Table table{source.key, source.caption, {}, {}};
    // Positions in the source table of the columns that stay. In the regression table, columns 7,
    // 8 and 11 are left out, so "p" moves from position 9 to position 7 and cells must be fetched
    // through this list.
    std::vector<std::size_t> kept;
    for (std::size_t c = 0; c < source.columns.size(); ++c) {
        if (!source.columns[c].dataOnly) {
            kept.push_back(c);
            table.columns.push_back(source.columns[c]);
        }
    }
    for (const std::vector<Cell>& row : source.rows) {
        std::vector<Cell> cells;
        for (const std::size_t c : kept) {
            cells.push_back(row[c]);
        }
        table.rows.push_back(std::move(cells));
    }
    const std::size_t columns = table.columns.size();
    std::vector<std::size_t> widths(columns);
    std::vector<bool> right(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        widths[c] = table.columns[c].heading.size();
        right[c] = RightAligned(table, c);
        for (const std::vector<Cell>& row : table.rows) {
            widths[c] = std::max(widths[c], CellText(row[c]).size());
        }
    }
    // textOf must give the same texts the widths were measured from. A longer one would make the
    // unsigned subtraction wrap round to a huge padding.
    auto line = [&](auto textOf) {
        std::string out;
        for (std::size_t c = 0; c < columns; ++c) {
            const std::string text = textOf(c);
            const std::string pad(widths[c] - text.size(), ' ');
            out += (c == 0 ? "" : "  ") + (right[c] ? pad + text : text + pad);
        }
        // Cuts the padding after a last column aligned left. On a line of blanks alone,
        // find_last_not_of gives npos, and npos + 1 is 0, so the whole line is cleared.
        out.erase(out.find_last_not_of(' ') + 1);
        return out + "\n";
    };
    std::string out;
    if (!table.caption.empty()) {
        out += Wrapped(table.caption, kTextWidth);
    }
    out += line([&](std::size_t c) { return table.columns[c].heading; });
    for (const std::vector<Cell>& row : table.rows) {
        out += line([&](std::size_t c) { return CellText(row[c]); });
    }
    return out;
}

// Without a p, only the name and the reason are written, because the statistic then still has its
// default and says nothing.
std::string TestLine(const TestResult& test) {
    std::string line = test.name + ": ";
    if (!test.p) {
        line += test.note.empty() ? "no test" : "no test (" + test.note + ")";
        return line;
    }
    line += test.statisticName + " " + FormatFixed(test.statistic, test.statisticDecimals);
    if (test.df) {
        line += ", " + FormatFixed(*test.df, 0) + " df";
    }
    line += ", " + FormatP(*test.p);
    // Sidedness, method and note share one pair of brackets, and each separator is added only when
    // something stands before it. "two-sided" and "exact" without a note give "(two-sided,
    // exact)"; three empty parts give no brackets.
    std::string how = test.sided;
    if (!test.method.empty()) {
        how += (how.empty() ? "" : ", ") + test.method;
    }
    if (!test.note.empty()) {
        how += (how.empty() ? "" : "; ") + test.note;
    }
    if (!how.empty()) {
        line += " (" + how + ")";
    }
    if (test.adjustedP) {
        line += "; adjusted " + FormatP(*test.adjustedP) + " (" + test.adjustment + ")";
    }
    return line;
}

// Quotes a field only when it needs it, doubling the quotes inside: say "b" becomes "say ""b""".
// Blanks at either end also call for quotes, so that a reader that trims bare fields keeps them.
std::string CsvField(const std::string& text) {
    const bool blankEnds = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    if (text.find_first_of(",\"\r\n") == std::string::npos && !blankEnds) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

// JSON has no NaN or infinity, so such a real becomes null, just like a missing cell. A shown text
// such as "99+" is not used here.
nlohmann::ordered_json JsonOf(const Cell& cell) {
    switch (cell.kind) {
        case Cell::Kind::Integer:
            return cell.integer;
        case Cell::Kind::Real:
            return std::isfinite(cell.real) ? nlohmann::ordered_json(cell.real)
                                            : nlohmann::ordered_json();
        case Cell::Kind::Text:
            return cell.text;
        case Cell::Kind::Missing:
            break;
    }
    return nullptr;
}

// An absent value and one that is not finite both come out as null.
nlohmann::ordered_json OptionalJson(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? nlohmann::ordered_json(*value)
                                          : nlohmann::ordered_json();
}

}  // namespace

// Wrapped and TextTable end their output with a line break, so the "\n" put before a part is what
// makes the blank line above it.
std::string WriteText(const Report& report) {
    std::string out = Wrapped(TitleLine(report), kTextWidth, 2);
    if (!report.facts.empty()) {
        out += "\n";
        for (const Fact& fact : report.facts) {
            if (!fact.dataOnly) {
                out += Wrapped(fact.label + ": " + CellText(fact.value), kTextWidth, 2);
            }
        }
    }
    for (const Table& table : report.tables) {
        if (table.inText) {
            out += "\n" + TextTable(table);
        }
    }
    if (!report.tests.empty()) {
        out += "\nTests of a fair draw:\n";
        for (const TestResult& test : report.tests) {
            out += Wrapped("- " + TestLine(test), kTextWidth, 2);
        }
    }
    // The title is left out here because it already opens the report.
    for (const std::string& paragraph : ChanceParagraphs(report, false)) {
        out += "\n" + Wrapped(paragraph, kTextWidth);
    }
    return out;
}

std::string WriteCsv(const Report& report) {
    std::string out;
    // Without a table at that position the result is an empty text, with not even a header row.
    if (report.csvTable >= report.tables.size()) {
        return out;
    }
    const Table& table = report.tables[report.csvTable];
    // Every column is written, those marked dataOnly included. The table's inText and inJson marks
    // play no part here.
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        out += (c == 0 ? "" : ",") + CsvField(table.columns[c].key);
    }
    // Every row carries how many of the report's draws are reconstructed.
    out += ",reconstructed_draws\r\n";
    const std::string reconstructed = std::to_string(report.nature.reconstructedDraws);
    for (const std::vector<Cell>& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            const Cell& cell = row[c];
            std::string text;
            // Integer and Real cells are written from their value and not from their shown text. A
            // missing cell or a real that is not finite leaves the field empty, and its comma
            // keeps the later fields in place.
            if (cell.kind == Cell::Kind::Real) {
                text = std::isfinite(cell.real) ? ExactReal(cell.real) : "";
            } else if (cell.kind == Cell::Kind::Integer) {
                text = std::to_string(cell.integer);
            } else if (cell.kind == Cell::Kind::Text) {
                text = cell.text;
            }
            out += (c == 0 ? "" : ",") + CsvField(text);
        }
        out += "," + reconstructed + "\r\n";
    }
    return out;
}

// ordered_json keeps members in the order they are added, so the order of the assignments is the
// order in the output. Keys must be unique among the facts, the tables and the columns of a table,
// since a repeated key overwrites the earlier value.
std::string WriteJson(const Report& report) {
    nlohmann::ordered_json json;
    json["kind"] = report.kind;
    json["title"] = report.title;
    json["record"] = report.record;
    json["scope"] = report.scope;
    // Started as an object so that a report without facts gives {} and not null. The tables, rows
    // and tests below are started with their type for the same reason.
    nlohmann::ordered_json facts = nlohmann::ordered_json::object();
    for (const Fact& fact : report.facts) {
        facts[fact.key] = JsonOf(fact.value);
    }
    json["facts"] = facts;
    nlohmann::ordered_json tables = nlohmann::ordered_json::object();
    for (const Table& table : report.tables) {
        if (!table.inJson) {
            continue;
        }
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const std::vector<Cell>& row : table.rows) {
            nlohmann::ordered_json item;
            for (std::size_t c = 0; c < row.size(); ++c) {
                // Cell and column share the index c, so a row may not hold more cells than the
                // table has columns.
                item[table.columns[c].key] = JsonOf(row[c]);
            }
            rows.push_back(item);
        }
        tables[table.key] = rows;
    }
    json["tables"] = tables;
    nlohmann::ordered_json tests = nlohmann::ordered_json::array();
    for (const TestResult& test : report.tests) {
        nlohmann::ordered_json item;
        item["key"] = test.key;
        item["name"] = test.name;
        item["statistic_name"] = test.statisticName;
        // A test without a p still holds the default 0.0 as its statistic; null keeps that from
        // being read as a result.
        item["statistic"] = test.p ? nlohmann::ordered_json(test.statistic) : nullptr;
        item["df"] = OptionalJson(test.df);
        item["p"] = OptionalJson(test.p);
        item["sided"] = test.sided;
        item["method"] = test.method;
        item["adjusted_p"] = OptionalJson(test.adjustedP);
        item["adjustment"] = test.adjustment;
        item["note"] = test.note;
        tests.push_back(item);
    }
    json["tests"] = tests;
    json["conclusion"] = report.conclusion;
    json["notes"] = report.notes;
    nlohmann::ordered_json nature;
    nature["covered_draws"] = report.nature.coveredDraws;
    nature["reconstructed_draws"] = report.nature.reconstructedDraws;
    nature["figure_source"] = report.nature.figureSource.empty()
                                  ? nlohmann::ordered_json()
                                  : nlohmann::ordered_json(report.nature.figureSource);
    json["record_nature"] = nature;
    // dump throws by default on text that is not valid UTF-8, so every string in the report, a
    // record file's path included, has to be UTF-8.
    return json.dump(2) + "\n";
}

std::string TitleLine(const Report& report) {
    return report.title + " - " + report.record + " - " + report.scope;
}

// An empty conclusion is skipped, so that it leaves no blank paragraph, and the notes follow in
// the order they were added.
std::vector<std::string> ChanceParagraphs(const Report& report, bool withTitle) {
    std::vector<std::string> paragraphs;
    if (withTitle) {
        paragraphs.push_back(TitleLine(report));
    }
    if (!report.conclusion.empty()) {
        paragraphs.push_back(report.conclusion);
    }
    paragraphs.insert(paragraphs.end(), report.notes.begin(), report.notes.end());
    return paragraphs;
}

// The paragraphs are not wrapped here, unlike in the text report. The title line comes first and
// is never empty, so the test for an empty text holds only before the first paragraph.
std::string ChanceText(const Report& report) {
    std::string text;
    for (const std::string& paragraph : ChanceParagraphs(report, true)) {
        text += (text.empty() ? "" : "\n\n") + paragraph;
    }
    return text;
}

// Text leaves the switch for the return below it, so the function returns a report on every path.
std::string WriteReport(const Report& report, OutputFormat format) {
    switch (format) {
        case OutputFormat::Csv:
            return WriteCsv(report);
        case OutputFormat::Json:
            return WriteJson(report);
        case OutputFormat::Text:
            break;
    }
    return WriteText(report);
}

}  // namespace reports
