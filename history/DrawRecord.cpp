#include "history/DrawRecord.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "base/TextExcerpt.h"
#include "history/DrawCalendar.h"
#include "history/FieldText.h"
#include "history/SuccessiveDrawDates.h"

namespace history {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCommentMark = '#';
constexpr char kFieldSeparator = ',';
constexpr std::string_view kPublished = "published";
constexpr std::string_view kReconstructed = "reconstructed";
constexpr std::string_view kEntered = "entered";
constexpr std::string_view kImported = "imported";

// The columns of a draw line, in order; the last one may be left out.
constexpr std::size_t kDrawField = 0;
constexpr std::size_t kDateField = 1;
constexpr std::size_t kFirstNumberField = 2;
constexpr std::size_t kSourceField = 8;
constexpr std::size_t kFieldsWithoutSource = 8;
constexpr std::size_t kFieldsWithSource = 9;
constexpr std::array<std::string_view, kFieldsWithSource> kColumnNames = {
    "draw", "date", "n1", "n2", "n3", "n4", "n5", "n6", "source"};

// The draw numbers, and so the draw count, stay within int like every DrawIndex.
constexpr std::int64_t kMaximumDraws = std::numeric_limits<int>::max();
// The shortest line a draw can have ("1,1991-01-12,1,2,3,4,5,6" and its line end), and the
// most draws room is made for before reading (a record larger than that grows as it is read).
constexpr std::size_t kShortestDrawLine = 25;
constexpr std::size_t kMostDrawsReserved = 1'000'000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The trimmed fields of a line: the first kFieldsWithSource of them, and how many it has.
// Nothing is allocated.
struct LineFields {
    std::array<std::string_view, kFieldsWithSource> kept;
    std::size_t count = 0;

    std::size_t size() const { return count; }
    std::string_view operator[](std::size_t i) const { return kept[i]; }
};

// What ParseNumber gives for a field that is not a number.
constexpr int kNotANumber = -1;

// A field of decimal digits only, as a value; values beyond int become the largest int,
// which is out of range wherever a number is checked. Anything else is kNotANumber. (A plain
// int rather than an optional: this runs seven times a line, and an optional's two parts
// are put together in memory on every return.)
int ParseNumber(std::string_view field) {
    // A field of one or two digits, as almost every number is, read without looping.
    if (field.size() == 1 || field.size() == 2) {
        const unsigned first = static_cast<unsigned char>(field.front()) - '0';
        const unsigned last = static_cast<unsigned char>(field.back()) - '0';
        if (first > 9 || last > 9) {
            return kNotANumber;
        }
        return static_cast<int>(field.size() == 2 ? first * 10 + last : first);
    }
    if (field.empty()) {
        return kNotANumber;
    }
    constexpr int kLargest = std::numeric_limits<int>::max();
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') {
            return kNotANumber;
        }
        const int digit = c - '0';
        value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
    }
    return value;
}

bool IsColumnLine(const LineFields& fields) {
    if (fields.size() != kFieldsWithoutSource && fields.size() != kFieldsWithSource) {
        return false;
    }
    return std::equal(fields.kept.begin(), fields.kept.begin() + fields.size(),
                      kColumnNames.begin());
}

// A message quotes at most this many characters of a field.
constexpr std::size_t kExcerptLength = 32;

// A field as a message shows it (base::Excerpt): one line of plain ASCII, cut after kExcerptLength
// characters.
std::string Shown(std::string_view text) {
    return base::Excerpt(text, kExcerptLength);
}

std::string Quoted(std::string_view text) {
    return '"' + Shown(text) + '"';
}

// One line of a record, read in one pass: its text without the line end and its fields.
struct RecordLine {
    std::string_view text;
    LineFields fields;
};

// Reads the line of `text` that starts at `position` (ended by LF, CRLF, a lone CR or the end
// of the text), splitting it into fields as it goes; `position` moves past the line end.
RecordLine NextLine(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    // separators[i] is where field i ends, for the kept fields: each character is written to
    // the slot of the field it is in, so a field's slot ends up holding its separator. No
    // branch depends on where the separators fall.
    std::array<std::size_t, kFieldsWithSource + 1> separators{};
    std::size_t count = 0;  // separators so far
    std::size_t end = start;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c == '\n' || c == '\r') {
            break;
        }
        separators[std::min(count, kFieldsWithSource)] = end;
        count += c == kFieldSeparator ? 1 : 0;
    }

    RecordLine line;
    line.text = text.substr(start, end - start);
    line.fields.count = count + 1;
    std::size_t from = start;
    for (std::size_t i = 0; i < std::min(line.fields.count, kFieldsWithSource); ++i) {
        std::size_t to = i < count ? separators[i] : end;
        const std::size_t next = to + 1;
        while (from < to && IsBlank(text[from])) {
            ++from;
        }
        while (to > from && IsBlank(text[to - 1])) {
            --to;
        }
        line.fields.kept[i] = text.substr(from, to - from);
        from = next;
    }
    const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    position = std::min(text.size(), end + (crlf ? 2 : 1));
    return line;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

// Whether the characters at `at` are those of `part`, for the short parts of a line, in a
// plain loop (a library call would cost more than comparing them).
bool SameCharacters(const char* at, std::string_view part) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (at[i] != part[i]) {
            return false;
        }
    }
    return true;
}

// The source of a plain line, its word as Tallyra writes it (or none: Unknown); false for
// any other word, which the general way reads or refuses.
bool PlainSourceNamed(std::string_view word, DrawSource& source) {
    const auto is = [&](std::string_view name) {
        return word.size() == name.size() && SameCharacters(word.data(), name);
    };
    if (word.empty()) {
        source = DrawSource::Unknown;
    } else if (is(kEntered)) {
        source = DrawSource::Entered;
    } else if (is(kImported)) {
        source = DrawSource::Imported;
    } else if (is(kReconstructed)) {
        source = DrawSource::Reconstructed;
    } else if (is(kPublished)) {
        source = DrawSource::Published;
    } else {
        return false;
    }
    return true;
}

// The source a word names, in any case; an empty word, as spreadsheets write an empty
// field, leaves the source out (Unknown). Empty for any other word.
std::optional<DrawSource> SourceNamed(std::string_view word) {
    if (word.empty()) {
        return DrawSource::Unknown;
    }
    if (EqualsIgnoringCase(word, kPublished)) {
        return DrawSource::Published;
    }
    if (EqualsIgnoringCase(word, kReconstructed)) {
        return DrawSource::Reconstructed;
    }
    if (EqualsIgnoringCase(word, kEntered)) {
        return DrawSource::Entered;
    }
    if (EqualsIgnoringCase(word, kImported)) {
        return DrawSource::Imported;
    }
    return std::nullopt;
}

std::string FieldName(std::size_t field) {
    return std::string(kColumnNames[field]);
}

// Reads one draw line (already split into 8 or 9 fields) as draw `expected`, whose date
// `expectedDate` holds, and adds it to `record`; otherwise says what is wrong, and adds
// nothing, when the line is not that draw.
base::Status ReadDrawLine(const LineFields& fields, int expected,
                          const SuccessiveDrawDates& expectedDate, DrawRecord& record) {
    const std::string_view drawText = fields[kDrawField];
    const int drawNumber = ParseNumber(drawText);
    if (drawNumber == kNotANumber) {
        return base::Fail("field draw " + Quoted(drawText) + " is not a number");
    }
    if (drawNumber != expected) {
        return base::Fail("draw " + Shown(drawText) + " is out of sequence, expected draw " +
                          std::to_string(expected));
    }

    if (fields[kDateField] != expectedDate.IsoText()) {
        const DrawDate date = DateOfDraw(expected - 1);
        const std::string isoDate = IsoDate(date);
        return base::Fail("draw " + std::to_string(expected) + " is dated " +
                          Shown(fields[kDateField]) + ", expected " + std::string(date.weekday) +
                          " " + isoDate);
    }

    Draw draw{};
    for (int i = 0; i < kNumbersPerDraw; ++i) {
        const std::size_t field = kFirstNumberField + i;
        const std::string_view numberText = fields[field];
        const int number = ParseNumber(numberText);
        if (number == kNotANumber) {
            return base::Fail("field " + FieldName(field) + " " + Quoted(numberText) +
                              " is not a number");
        }
        if (!IsGameNumber(number)) {
            return base::Fail("number " + Shown(numberText) + " (" + FieldName(field) +
                              ") is outside " + std::to_string(kLowestNumber) + ".." +
                              std::to_string(kHighestNumber));
        }
        for (int j = 0; j < i; ++j) {
            if (draw[j] == number) {
                return base::Fail("number " + std::to_string(number) + " is repeated in draw " +
                                  std::to_string(expected) + " (" +
                                  FieldName(kFirstNumberField + j) + " and " + FieldName(field) +
                                  ")");
            }
        }
        draw[i] = static_cast<std::uint8_t>(number);
    }

    const std::string_view word = fields.size() == kFieldsWithSource ? fields[kSourceField] : "";
    const std::optional<DrawSource> source = SourceNamed(word);
    if (!source) {
        return base::Fail("unknown source " + Quoted(word) + ", expected " +
                          std::string(kPublished) + ", " + std::string(kReconstructed) + ", " +
                          std::string(kEntered) + " or " + std::string(kImported));
    }

    record.draws.push_back(draw);
    record.sources.push_back(*source);
    return base::Ok();
}

// Reads the line at the start of `text` when it has the plain shape every line Tallyra
// writes has, "<draw>,<date>,<n1>,...,<n6>" with ",<source>" or not: no blanks, the expected
// draw number and date, six distinct numbers 1..47 of one or two digits, a known source word
// or none, and a line end (LF, CRLF, CR) or the end of the text. Such a line is added to
// `record` and the characters read, its line end included, are returned; for any other line
// nothing is added and 0 is returned, and the line is read the general way (ReadDrawLine),
// which accepts every plain line alike and words every refusal.
std::size_t ReadPlainDrawLine(std::string_view text, std::string_view drawText,
                              std::string_view dateText, DrawRecord& record) {
    // A draw's number and its date, each followed by a separator.
    const auto takes = [&](std::size_t at, std::string_view part) {
        if (text.size() <= at + part.size() || text[at + part.size()] != kFieldSeparator) {
            return false;
        }
        return SameCharacters(text.data() + at, part);
    };
    if (!takes(0, drawText) || !takes(drawText.size() + 1, dateText)) {
        return 0;
    }
    std::size_t at = drawText.size() + dateText.size() + 2;
    const auto isDigit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    Draw draw{};
    static_assert(kHighestNumber < 64, "a draw's numbers are bits of one word");
    std::uint64_t taken = 0;  // bit n set: number n is in the draw already
    for (int i = 0; i < kNumbersPerDraw; ++i) {
        if (!isDigit(at)) {
            return 0;
        }
        int number = text[at++] - '0';
        if (isDigit(at)) {
            number = number * 10 + (text[at++] - '0');
        }
        if (!IsGameNumber(number)) {
            return 0;
        }
        const std::uint64_t bit = std::uint64_t{1} << number;
        if ((taken & bit) != 0) {
            return 0;
        }
        taken |= bit;
        draw[i] = static_cast<std::uint8_t>(number);
        const bool last = i == kNumbersPerDraw - 1;
        if (!last && (at >= text.size() || text[at++] != kFieldSeparator)) {
            return 0;
        }
    }
    std::string_view word;
    if (at < text.size() && text[at] == kFieldSeparator) {
        const std::size_t from = ++at;
        while (at < text.size() && text[at] >= 'A' && text[at] <= 'z') {
            ++at;
        }
        word = text.substr(from, at - from);
    }
    DrawSource source = DrawSource::Unknown;
    if (!PlainSourceNamed(word, source) || at > kMaximumLineLength) {
        return 0;
    }
    if (at < text.size()) {
        if (text[at] == '\r') {
            ++at;
            at += at < text.size() && text[at] == '\n' ? 1 : 0;
        } else if (text[at] == '\n') {
            ++at;
        } else {
            return 0;
        }
    }
    record.draws.push_back(draw);
    record.sources.push_back(source);
    return at;
}

// A positive whole number as decimal text, moved on by one in place (for the next draw's
// number on each line, without writing it anew).
class DecimalCounter {
  public:
    DecimalCounter() { digits_[kDigits - 1] = '1'; }
    int Value() const { return value_; }
    std::string_view Text() const { return {digits_.data() + first_, digits_.size() - first_}; }
    void Next() {
        ++value_;
        for (std::size_t at = digits_.size(); at-- > first_;) {
            if (digits_[at] != '9') {
                ++digits_[at];
                return;
            }
            digits_[at] = '0';
        }
        digits_[--first_] = '1';
    }

  private:
    static constexpr std::size_t kDigits = 12;  // more than any int has
    std::array<char, kDigits> digits_ = MakeDigits();
    std::size_t first_ = kDigits - 1;
    int value_ = 1;

    static constexpr std::array<char, kDigits> MakeDigits() {
        std::array<char, kDigits> digits{};
        digits.fill('0');
        return digits;
    }
};

// The one limit on a record's length, checked before each draw is added.
bool HasRoomForAnotherDraw(const DrawRecord& record) {
    return static_cast<std::int64_t>(record.draws.size()) < kMaximumDraws;
}

base::Failure RejectedLine(std::int64_t line, const std::string& what) {
    return base::Fail("line " + std::to_string(line) + ": " + what);
}

}  // namespace

std::string_view SourceWord(DrawSource source) {
    switch (source) {
        case DrawSource::Published:
            return kPublished;
        case DrawSource::Reconstructed:
            return kReconstructed;
        case DrawSource::Entered:
            return kEntered;
        case DrawSource::Imported:
            return kImported;
        case DrawSource::Unknown:
            break;
    }
    return {};
}

base::Result<DrawRecord> ParseDrawRecord(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    DrawRecord record;
    SuccessiveDrawDates expectedDate;  // the date of the next draw
    std::int64_t lineNumber = 0;
    bool columnLineAllowed = true;
    std::size_t position = 0;
    DecimalCounter drawText;  // the next draw's number as text
    // Room for the draws a text of this size can hold at most, so that adding one never
    // moves those before it.
    const std::size_t mostDraws =
        std::min(text.size() / kShortestDrawLine + 1, std::size_t(kMostDrawsReserved));
    record.draws.reserve(mostDraws);
    record.sources.reserve(mostDraws);
    while (position < text.size()) {
        // Past the column line, a plain line is read at once; any other goes the general way.
        if (!columnLineAllowed && HasRoomForAnotherDraw(record)) {
            const int expected = static_cast<int>(record.draws.size()) + 1;
            while (drawText.Value() < expected) {
                drawText.Next();
            }
            if (const std::size_t read = ReadPlainDrawLine(text.substr(position), drawText.Text(),
                                                           expectedDate.IsoText(), record)) {
                position += read;
                ++lineNumber;
                expectedDate.Next();
                continue;
            }
        }
        const RecordLine read = NextLine(text, position);
        const std::string_view line = read.text;
        const LineFields& fields = read.fields;
        ++lineNumber;

        if (fields.size() == 1 && fields[0].empty()) {
            continue;  // blank lines carry nothing (a blank line is one empty field)
        }
        if (line.front() == kCommentMark) {
            continue;
        }
        if (line.size() > kMaximumLineLength) {
            return RejectedLine(lineNumber, "the line is longer than " +
                                                std::to_string(kMaximumLineLength) + " characters");
        }

        if (columnLineAllowed) {
            columnLineAllowed = false;
            if (IsColumnLine(fields)) {
                continue;
            }
        }
        if (fields.size() != kFieldsWithoutSource && fields.size() != kFieldsWithSource) {
            return RejectedLine(lineNumber, "expected " + std::to_string(kFieldsWithoutSource) +
                                                " or " + std::to_string(kFieldsWithSource) +
                                                " fields, found " + std::to_string(fields.size()));
        }
        if (!HasRoomForAnotherDraw(record)) {
            return RejectedLine(lineNumber, "too many draws");
        }
        const int expected = static_cast<int>(record.draws.size()) + 1;
        if (const base::Status read = ReadDrawLine(fields, expected, expectedDate, record); !read) {
            return RejectedLine(lineNumber, read.error());
        }
        expectedDate.Next();
    }

    if (record.draws.empty()) {
        return base::Fail("the file holds no draws");
    }
    if (record.draws.size() < static_cast<std::size_t>(kMinimumRecordDraws)) {
        return base::Fail("the record holds " + std::to_string(record.draws.size()) +
                          " draws; at least " + std::to_string(kMinimumRecordDraws) +
                          " are needed");
    }
    return record;
}

std::string FormatDrawRecord(const DrawRecord& record, std::string_view header) {
    std::string text;
    while (!header.empty()) {
        std::size_t end = header.find('\n');
        std::string_view line = header.substr(0, end);
        header.remove_prefix(end == std::string_view::npos ? header.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        text += kCommentMark;
        if (!line.empty()) {
            text += ' ';
            text += line;
        }
        text += '\n';
    }

    const bool withSources =
        std::any_of(record.sources.begin(), record.sources.end(),
                    [](DrawSource source) { return source != DrawSource::Unknown; });
    const std::size_t columns = withSources ? kFieldsWithSource : kFieldsWithoutSource;
    for (std::size_t field = 0; field < columns; ++field) {
        if (field > 0) {
            text += kFieldSeparator;
        }
        text += kColumnNames[field];
    }
    text += '\n';

    SuccessiveDrawDates date;
    for (std::size_t i = 0; i < record.draws.size(); ++i, date.Next()) {
        text += std::to_string(i + 1);
        text += kFieldSeparator;
        text += date.IsoText();
        for (const std::uint8_t number : record.draws[i]) {
            text += kFieldSeparator;
            text += std::to_string(number);
        }
        const DrawSource source =
            i < record.sources.size() ? record.sources[i] : DrawSource::Unknown;
        if (source != DrawSource::Unknown) {
            text += kFieldSeparator;
            text += SourceWord(source);
        }
        text += '\n';
    }
    return text;
}

}  // namespace history
