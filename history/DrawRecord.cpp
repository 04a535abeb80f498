#include "history/DrawRecord.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

#include "history/DrawCalendar.h"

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

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The trimmed fields of a line. Lines are short (kMaximumLineLength), so this stays cheap.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(kFieldSeparator, start);
        if (end == std::string_view::npos) {
            fields.push_back(Trim(line.substr(start)));
            return fields;
        }
        fields.push_back(Trim(line.substr(start, end - start)));
        start = end + 1;
    }
}

// A field of decimal digits only, as a value; values beyond int become the largest int,
// which is out of range wherever a number is checked. Anything else is not a number.
std::optional<int> ParseNumber(std::string_view field) {
    if (field.empty() ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error == std::errc::result_out_of_range) {
        return std::numeric_limits<int>::max();
    }
    return value;
}

bool IsColumnLine(const std::vector<std::string_view>& fields) {
    if (fields.size() != kFieldsWithoutSource && fields.size() != kFieldsWithSource) {
        return false;
    }
    return std::equal(fields.begin(), fields.end(), kColumnNames.begin());
}

// A message quotes at most this many characters of a field.
constexpr std::size_t kExcerptLength = 32;

// A field as a message shows it: one line of plain ASCII. Control bytes, bytes of 0x80 and
// above and the backslash are written as escapes (\x01, \xC3, \\); the shown text is cut
// after kExcerptLength characters, "..." marking the cut.
std::string Shown(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        std::string piece(1, c);
        if (byte == '\\') {
            piece = "\\\\";
        } else if (byte < 0x20 || byte >= 0x7F) {
            piece = {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
        }
        if (shown.size() + piece.size() > kExcerptLength) {
            shown += "...";
            break;
        }
        shown += piece;
    }
    return shown;
}

std::string Quoted(std::string_view text) {
    return '"' + Shown(text) + '"';
}

// The line of `text` that starts at `position`, without its end (LF, CRLF or a lone CR);
// `position` moves past the line end.
std::string_view NextLine(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
        position = text.size();
        return text.substr(start);
    }
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    position = end + (crlf ? 2 : 1);
    return text.substr(start, end - start);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string FieldName(std::size_t field) {
    return std::string(kColumnNames[field]);
}

// Reads one draw line (already split into 8 or 9 fields) as draw `expected` and adds it
// to `record`; returns what is wrong instead when the line is not that draw.
std::optional<std::string> ReadDrawLine(const std::vector<std::string_view>& fields, int expected,
                                        DrawRecord& record) {
    const std::string_view drawText = fields[kDrawField];
    const std::optional<int> drawNumber = ParseNumber(drawText);
    if (!drawNumber) {
        return "field draw " + Quoted(drawText) + " is not a number";
    }
    if (*drawNumber != expected) {
        return "draw " + Shown(drawText) + " is out of sequence, expected draw " +
               std::to_string(expected);
    }

    const DrawDate date = DateOfDraw(expected - 1);
    const std::string isoDate = IsoDate(date);
    if (fields[kDateField] != isoDate) {
        return "draw " + std::to_string(expected) + " is dated " + Shown(fields[kDateField]) +
               ", expected " + std::string(date.weekday) + " " + isoDate;
    }

    Draw draw{};
    for (int i = 0; i < kNumbersPerDraw; ++i) {
        const std::size_t field = kFirstNumberField + i;
        const std::string_view numberText = fields[field];
        const std::optional<int> number = ParseNumber(numberText);
        if (!number) {
            return "field " + FieldName(field) + " " + Quoted(numberText) + " is not a number";
        }
        if (*number < kLowestNumber || *number > kHighestNumber) {
            return "number " + Shown(numberText) + " (" + FieldName(field) + ") is outside " +
                   std::to_string(kLowestNumber) + ".." + std::to_string(kHighestNumber);
        }
        for (int j = 0; j < i; ++j) {
            if (draw[j] == *number) {
                return "number " + std::to_string(*number) + " is repeated in draw " +
                       std::to_string(expected) + " (" + FieldName(kFirstNumberField + j) +
                       " and " + FieldName(field) + ")";
            }
        }
        draw[i] = static_cast<std::uint8_t>(*number);
    }

    DrawSource source = DrawSource::Unknown;
    // An empty source field, as spreadsheets write it, leaves the source out.
    if (fields.size() == kFieldsWithSource && !fields[kSourceField].empty()) {
        const std::string_view word = fields[kSourceField];
        if (EqualsIgnoringCase(word, kPublished)) {
            source = DrawSource::Published;
        } else if (EqualsIgnoringCase(word, kReconstructed)) {
            source = DrawSource::Reconstructed;
        } else if (EqualsIgnoringCase(word, kEntered)) {
            source = DrawSource::Entered;
        } else if (EqualsIgnoringCase(word, kImported)) {
            source = DrawSource::Imported;
        } else {
            return "unknown source " + Quoted(word) + ", expected " + std::string(kPublished) +
                   ", " + std::string(kReconstructed) + ", " + std::string(kEntered) + " or " +
                   std::string(kImported);
        }
    }

    record.draws.push_back(draw);
    record.sources.push_back(source);
    return std::nullopt;
}

ParseResult Rejected(std::string error) {
    return {std::nullopt, std::move(error)};
}

ParseResult RejectedLine(std::int64_t line, const std::string& what) {
    return Rejected("line " + std::to_string(line) + ": " + what);
}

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

}  // namespace

ParseResult ParseDrawRecord(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    DrawRecord record;
    std::int64_t lineNumber = 0;
    bool columnLineAllowed = true;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::string_view line = NextLine(text, position);
        ++lineNumber;

        if (Trim(line).empty()) {
            continue;  // blank lines carry nothing
        }
        if (line.front() == kCommentMark) {
            continue;
        }
        if (line.size() > kMaximumLineLength) {
            return RejectedLine(lineNumber, "the line is longer than " +
                                                std::to_string(kMaximumLineLength) + " characters");
        }

        const std::vector<std::string_view> fields = SplitFields(line);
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
        if (static_cast<std::int64_t>(record.draws.size()) >= kMaximumDraws) {
            return RejectedLine(lineNumber, "too many draws");
        }
        const int expected = static_cast<int>(record.draws.size()) + 1;
        if (std::optional<std::string> error = ReadDrawLine(fields, expected, record)) {
            return RejectedLine(lineNumber, *error);
        }
    }

    if (record.draws.empty()) {
        return Rejected("the file holds no draws");
    }
    if (record.draws.size() < static_cast<std::size_t>(kMinimumRecordDraws)) {
        return Rejected("the record holds " + std::to_string(record.draws.size()) +
                        " draws; at least " + std::to_string(kMinimumRecordDraws) + " are needed");
    }
    return {std::move(record), {}};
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

    for (std::size_t i = 0; i < record.draws.size(); ++i) {
        const int drawIndex = static_cast<int>(i);
        text += std::to_string(drawIndex + 1);
        text += kFieldSeparator;
        text += IsoDate(DateOfDraw(drawIndex));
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
