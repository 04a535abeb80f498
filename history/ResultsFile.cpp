#include "history/ResultsFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "history/FieldText.h"
#include "history/WrittenDates.h"

namespace history {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCommentMark = '#';
constexpr char kQuote = '"';
constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};

// Header names, in the form Normalized gives them.
constexpr std::array<std::string_view, 7> kDateColumns = {
    "date", "drawdate", "drawingdate", "drawday", "resultdate", "datedrawn", "drawndate"};
// A prefix followed by the digit 1..6 names one of six number columns ("ball3").
constexpr std::array<std::string_view, 6> kNumberColumnPrefixes = {"n",   "ball", "number",
                                                                   "num", "no",   "winningnumber"};
constexpr std::array<std::string_view, 7> kNumbersColumns = {
    "winningnumbers", "numbers", "numbersdrawn", "drawnnumbers",
    "results",        "result",  "winningnumber"};

// A header name in lower case with everything but letters and digits left out.
std::string Normalized(std::string_view name) {
    std::string normal;
    for (const char c : name) {
        if (IsLetter(c) || IsDigit(c))
            normal += Lower(c);
    }
    return normal;
}

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// N when `name` (normalized) names number column N ("ball3", "n7"), else 0; a draw has
// columns 1..6 only.
int NumberColumnOf(std::string_view name) {
    std::size_t digits = 0;
    while (digits < name.size() && IsDigit(name[name.size() - 1 - digits]))
        ++digits;
    if (digits == 0 || digits > 2 || digits == name.size() || name[name.size() - digits] == '0')
        return 0;
    const std::string_view prefix = name.substr(0, name.size() - digits);
    int number = 0;
    std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    return IsOneOf(prefix, kNumberColumnPrefixes) ? number : 0;
}

// ---- Rows: fields split at the separator, quotes taken off. ----

struct Row {
    int line = 0;
    std::vector<std::string> fields;
};

// Reads rows from a text, tracking line numbers through quoted line ends.
class RowReader {
  public:
    explicit RowReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ >= text_.size(); }
    int Line() const { return line_; }

    // The rest of the current line as it stands, without consuming it.
    std::string_view PeekLine() const {
        const std::size_t end = text_.find_first_of("\r\n", position_);
        return text_.substr(
            position_, end == std::string_view::npos ? text_.size() - position_ : end - position_);
    }

    void SkipLine() {
        position_ += PeekLine().size();
        SkipLineEnd();
    }

    // One row at `separator`, or why not: a quoted field is not closed, or a quote stands in
    // the middle of a field ("4"7 or 4"7, which could be read as 47 or as 4).
    base::Result<Row> Read(char separator) {
        Row row{line_, {""}};
        bool quotedField = false;
        const auto midFieldQuote = [&row](const std::string& field) {
            return base::Fail("line " + std::to_string(row.line) +
                              ": a quote in the middle of a field (" + QuotedExcerpt(field) +
                              "); quote the whole field, or none of it");
        };
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (c == '\r' || c == '\n') {
                SkipLineEnd();
                break;
            }
            ++position_;
            if (c == separator) {
                Finish(row);
                row.fields.emplace_back();
                quotedField = false;
            } else if (c == kQuote && Trim(row.fields.back()).empty() && !quotedField) {
                row.fields.back().clear();
                quotedField = true;
                if (!ReadQuotedExcerpt(row.fields.back())) {
                    return base::Fail("line " + std::to_string(row.line) +
                                      ": a quoted field is not closed");
                }
            } else if (c == kQuote) {
                return midFieldQuote(row.fields.back() + c);
            } else if (quotedField && !IsBlank(c)) {
                return midFieldQuote("\"" + row.fields.back() + "\"" + c);
            } else if (!quotedField) {
                row.fields.back() += c;
            }
        }
        Finish(row);
        return row;
    }

  private:
    void SkipLineEnd() {
        if (position_ < text_.size() && text_[position_] == '\r')
            ++position_;
        else if (position_ < text_.size() && text_[position_] == '\n') {
            ++position_;
            ++line_;
            return;
        } else {
            return;
        }
        if (position_ < text_.size() && text_[position_] == '\n')
            ++position_;
        ++line_;
    }

    // After an opening quote: the field up to its closing quote ("" is one quote).
    bool ReadQuotedExcerpt(std::string& field) {
        while (position_ < text_.size()) {
            const char c = text_[position_++];
            if (c == kQuote) {
                if (position_ < text_.size() && text_[position_] == kQuote) {
                    field += kQuote;
                    ++position_;
                    continue;
                }
                return true;
            }
            if (c == '\n' || (c == '\r' && (position_ >= text_.size() || text_[position_] != '\n')))
                ++line_;
            field += c;
        }
        return false;
    }

    // Blanks around a field, quoted or not, carry nothing in any column read.
    static void Finish(Row& row) { row.fields.back() = std::string(Trim(row.fields.back())); }

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
};

// The separator the header line uses most, outside quotes; a comma when it uses none.
char SeparatorOf(std::string_view headerLine) {
    std::array<int, kSeparators.size()> counts{};
    bool quoted = false;
    for (const char c : headerLine) {
        if (c == kQuote)
            quoted = !quoted;
        for (std::size_t i = 0; i < kSeparators.size(); ++i) {
            if (!quoted && c == kSeparators[i])
                ++counts[i];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return kSeparators[static_cast<std::size_t>(most - counts.begin())];
}

bool IsEmptyRow(const Row& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const std::string& field) { return field.empty(); });
}

// ---- The header row: which column holds what. ----

struct Columns {
    std::size_t date = 0;
    std::vector<std::size_t> numbers;  // six columns, number 1 first, or one column
    std::vector<std::string> names;    // as written
    std::vector<std::string> ignored;
};

// The header's names for a message: the first few that are not empty, each cut short.
std::string ListOf(const std::vector<std::string>& names) {
    constexpr std::size_t kMostNames = 8;
    constexpr std::size_t kNameLength = 24;
    std::string list;
    std::size_t shown = 0;
    std::size_t named = 0;
    for (const std::string& name : names) {
        if (name.empty())
            continue;
        if (++named > kMostNames)
            continue;
        ++shown;
        list += (list.empty() ? "" : ", ") +
                QuotedExcerpt(std::string_view(name).substr(0, kNameLength));
    }
    if (named > shown)
        list += " and " + std::to_string(named - shown) + " more columns";
    return list.empty() ? "no names" : list;
}

// The columns `header` names, or why it is no header row; `refused` is set when it is the
// header row (it names the date) but names what no file of draws may hold.
base::Result<Columns> ReadHeader(const Row& header, bool& refused) {
    Columns columns;
    columns.names = header.fields;
    std::optional<std::size_t> date;
    std::array<std::optional<std::size_t>, kNumbersPerDraw> six;
    std::optional<std::size_t> single;
    std::vector<std::size_t> others;
    const std::string where = "line " + std::to_string(header.line) + ": ";
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name = Normalized(header.fields[i]);
        const int number = NumberColumnOf(name);
        if (number > kNumbersPerDraw) {
            refused = true;
            return base::Fail(where + "the header row names a number column beyond the sixth (" +
                              QuotedExcerpt(header.fields[i]) +
                              "), and a draw has six numbers (a bonus or extra number is read "
                              "only as a column named so, and ignored)");
        }
        if (!date && IsOneOf(name, kDateColumns)) {
            date = i;
        } else if (number > 0 && !six[static_cast<std::size_t>(number - 1)]) {
            six[static_cast<std::size_t>(number - 1)] = i;
        } else if (!single && IsOneOf(name, kNumbersColumns)) {
            single = i;
        } else {
            others.push_back(i);
        }
    }
    if (!date) {
        return base::Fail(
            where +
            "the header row names no date column (such as \"Date\" or \"Draw Date\"); it "
            "names " +
            ListOf(header.fields));
    }
    columns.date = *date;
    const auto givenCount = std::count_if(six.begin(), six.end(), [](const auto& c) { return c; });
    if (givenCount == kNumbersPerDraw) {
        for (const auto& column : six)
            columns.numbers.push_back(*column);
        if (single)
            others.push_back(*single);
    } else if (givenCount > 0) {
        const auto missing = std::find_if(six.begin(), six.end(), [](const auto& c) { return !c; });
        return base::Fail(where + "the header row names no column for number " +
                          std::to_string(missing - six.begin() + 1) + " of six");
    } else if (single) {
        columns.numbers.push_back(*single);
    } else {
        return base::Fail(
            where +
            "the header row names no column of numbers (such as \"Winning Numbers\" or "
            "\"Ball 1\" to \"Ball 6\"); it names " +
            ListOf(header.fields));
    }
    std::sort(others.begin(), others.end());
    for (const std::size_t i : others) {
        if (!header.fields[i].empty())
            columns.ignored.push_back(header.fields[i]);
    }
    return columns;
}

// ---- Numbers. ----

// A field of digits only (leading zeros allowed), as a value; large values saturate.
std::optional<int> WholeNumber(std::string_view field) {
    if (field.empty() || !std::all_of(field.begin(), field.end(), IsDigit))
        return std::nullopt;
    while (field.size() > 1 && field.front() == '0')
        field.remove_prefix(1);
    if (field.size() > 4)
        return 9999;
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

// The six numbers of one column: separated by blanks, dashes or commas.
std::vector<std::string_view> SplitNumbers(std::string_view field) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= field.size(); ++i) {
        const bool end = i == field.size();
        if (end || field[i] == ' ' || field[i] == '-' || field[i] == ',' || field[i] == '\t') {
            if (i > start)
                parts.push_back(field.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

base::Result<Draw> ReadNumbers(const Row& row, const Columns& columns) {
    std::vector<std::string_view> texts;
    if (columns.numbers.size() == 1) {
        const std::string& field = row.fields[columns.numbers.front()];
        texts = SplitNumbers(field);
        if (texts.size() != kNumbersPerDraw) {
            return base::Fail("expected six numbers in " +
                              QuotedExcerpt(columns.names[columns.numbers.front()]) + ", found " +
                              std::to_string(texts.size()) + " (" + QuotedExcerpt(field) + ")");
        }
    } else {
        for (const std::size_t column : columns.numbers)
            texts.push_back(row.fields[column]);
    }
    Draw draw{};
    for (std::size_t i = 0; i < kNumbersPerDraw; ++i) {
        const std::optional<int> number = WholeNumber(texts[i]);
        if (!number) {
            return base::Fail(QuotedExcerpt(texts[i]) + " is not a number");
        }
        if (!IsGameNumber(*number)) {
            return base::Fail("number " + std::to_string(*number) + " is outside " +
                              std::to_string(kLowestNumber) + ".." +
                              std::to_string(kHighestNumber));
        }
        if (std::find(draw.begin(), draw.begin() + static_cast<std::ptrdiff_t>(i), *number) !=
            draw.begin() + static_cast<std::ptrdiff_t>(i)) {
            return base::Fail("number " + std::to_string(*number) + " is repeated");
        }
        draw[i] = static_cast<std::uint8_t>(*number);
    }
    return draw;
}

// The header row: the first line that names the columns, a title or a note above it (as a
// lottery's page saved as CSV has) passed over. Leaves `reader` after it and sets the
// separator it uses; otherwise what is wrong with the first line.
base::Result<Columns> FindHeader(RowReader& reader, char& separator) {
    std::string firstError;
    int firstLine = 0;
    int lastLine = 0;
    for (int candidates = 0; candidates < kMostHeaderLines; ++candidates) {
        while (!reader.AtEnd() &&
               (Trim(reader.PeekLine()).empty() || reader.PeekLine().front() == kCommentMark)) {
            reader.SkipLine();
        }
        if (reader.AtEnd())
            break;
        separator = SeparatorOf(reader.PeekLine());
        if (firstLine == 0)
            firstLine = reader.Line();
        lastLine = reader.Line();
        const base::Result<Row> header = reader.Read(separator);
        if (!header)
            return base::Fail(firstError.empty() ? header.error() : firstError);
        bool refused = false;
        base::Result<Columns> columns = ReadHeader(*header, refused);
        if (columns || refused)
            return columns;
        if (firstError.empty())
            firstError = columns.error();
    }
    if (firstError.empty())
        return base::Fail("the file holds no header row and no draws");
    if (lastLine == firstLine)
        return base::Fail(firstError);
    return base::Fail("no header row in lines " + std::to_string(firstLine) + " to " +
                      std::to_string(lastLine) + " (the header row is one of the first " +
                      std::to_string(kMostHeaderLines) +
                      " lines that are not blank or comments); " + firstError);
}

// A date field that an unquoted comma cut in two: "Jan 8" and "1997" in a comma file.
bool IsDateCutByComma(const std::vector<std::string>& fields, std::size_t date, char separator) {
    if (separator != ',' || date + 1 >= fields.size())
        return false;
    const std::string& first = fields[date];
    const std::string& rest = fields[date + 1];
    const bool hasLetters = std::any_of(first.begin(), first.end(), IsLetter);
    const bool isYear =
        (rest.size() == 4 || rest.size() == 2) && std::all_of(rest.begin(), rest.end(), IsDigit);
    return hasLetters && isYear && !DrawIndexOfWrittenDate(first);
}

}  // namespace

base::Result<ResultsFile> ReadResultsFile(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    RowReader reader(text);
    char separator = ',';
    const base::Result<Columns> columns = FindHeader(reader, separator);
    if (!columns)
        return base::Fail(columns.error());
    const std::size_t needed = std::max(columns->date, *std::max_element(columns->numbers.begin(),
                                                                         columns->numbers.end())) +
                               1;

    ResultsFile file;
    file.ignoredColumns = columns->ignored;
    while (!reader.AtEnd()) {
        if (reader.PeekLine().starts_with(kCommentMark)) {
            file.commentLines.push_back(reader.Line());
            reader.SkipLine();
            continue;
        }
        const base::Result<Row> read = reader.Read(separator);
        if (!read)
            return base::Fail(read.error());
        const Row& row = *read;
        if (IsEmptyRow(row))
            continue;
        const std::string where = "line " + std::to_string(row.line) + ": ";
        if (row.fields.size() < needed) {
            return base::Fail(where + "expected at least " + std::to_string(needed) +
                              " fields, found " + std::to_string(row.fields.size()));
        }
        const base::Result<int> drawIndex = DrawIndexOfWrittenDate(row.fields[columns->date]);
        if (!drawIndex && IsDateCutByComma(row.fields, columns->date, separator)) {
            return base::Fail(
                where + "the date " +
                QuotedExcerpt(row.fields[columns->date] + ", " + row.fields[columns->date + 1]) +
                " is cut in two by the comma in it, which separates the fields; "
                "put the date in double quotes");
        }
        if (!drawIndex)
            return base::Fail(where + drawIndex.error());
        const base::Result<Draw> numbers = ReadNumbers(row, *columns);
        if (!numbers)
            return base::Fail(where + numbers.error());
        file.rows.push_back({row.line, *drawIndex, *numbers});
    }
    if (file.rows.empty())
        return base::Fail("the file holds no draws");
    return file;
}

}  // namespace history
