#include "history/DrawRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NumberedDraws.h"
#include "TrueCalendar.h"

namespace history {
namespace {

using testing::NumberedDraw;
using testing::NumberedRecord;
using testing::TrueIsoDate;

constexpr int kFixtureDraws = 210;
constexpr int kFirstDrawLine = 3;  // after one comment line and the column line

// The fields of draw n of the fixture: draw, date, n1..n6 and, when asked, the source.
std::vector<std::string> DrawFields(int n, bool withSource = true) {
    std::vector<std::string> fields = {std::to_string(n), TrueIsoDate(n - 1)};
    for (const std::uint8_t number : NumberedDraw(n)) {
        fields.push_back(std::to_string(number));
    }
    if (withSource) {
        fields.push_back(n % 2 == 0 ? "published" : "reconstructed");
    }
    return fields;
}

std::string Joined(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
        line += (line.empty() ? "" : ",") + field;
    }
    return line;
}

// The lines of a valid record of `draws` draws: a comment, the column line, the draws.
std::vector<std::string> FixtureLines(int draws = kFixtureDraws, bool withSource = true) {
    std::vector<std::string> lines = {"# a test record", withSource
                                                             ? "draw,date,n1,n2,n3,n4,n5,n6,source"
                                                             : "draw,date,n1,n2,n3,n4,n5,n6"};
    for (int n = 1; n <= draws; ++n) {
        lines.push_back(Joined(DrawFields(n, withSource)));
    }
    return lines;
}

std::string Text(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line + end;
    }
    return text;
}

// The draw-4 line with field `field` set to `value`.
std::string Draw4With(std::size_t field, const std::string& value) {
    std::vector<std::string> fields = DrawFields(4);
    fields[field] = value;
    return Joined(fields);
}

TEST(DrawRecordParse, AcceptsAValidRecordAndKeepsNumbersAndSources) {
    // Draws 1..475 with a comment among them; draw 475 is stored unsorted.
    std::vector<std::string> lines = FixtureLines(474);
    lines.insert(lines.begin() + 10, "# a comment between draws");
    lines.push_back("475,1995-07-29,28,36,22,41,44,4,published");

    const base::Result<DrawRecord> result = ParseDrawRecord(Text(lines));
    ASSERT_TRUE(result) << result.error();
    EXPECT_TRUE(result.error().empty());
    const DrawRecord& record = *result;
    ASSERT_EQ(record.draws.size(), 475u);
    ASSERT_EQ(record.sources.size(), 475u);
    EXPECT_EQ(record.draws[0], NumberedDraw(1));
    EXPECT_EQ(record.draws[473], NumberedDraw(474));
    EXPECT_EQ(record.draws[474], (Draw{28, 36, 22, 41, 44, 4}));
    EXPECT_EQ(record.sources[0], DrawSource::Reconstructed);
    EXPECT_EQ(record.sources[1], DrawSource::Published);
    EXPECT_EQ(record.sources[474], DrawSource::Published);
}

TEST(DrawRecordParse, RejectsEachBadLineNamingIt) {
    struct Case {
        const char* what;
        int line;             // the fixture line to change (1-based)
        std::string newLine;  // its new text
        std::string error;
    };
    const int draw4 = kFirstDrawLine + 3;
    const std::vector<Case> cases = {
        {"7 fields", draw4, "4,1991-01-23,2,5,22,35,36", "line 6: expected 8 or 9 fields, found 7"},
        {"10 fields", draw4, Draw4With(8, "published,x"),
         "line 6: expected 8 or 9 fields, found 10"},
        {"letters", draw4, Draw4With(2, "12a"), "line 6: field n1 \"12a\" is not a number"},
        {"empty", draw4, Draw4With(3, ""), "line 6: field n2 \"\" is not a number"},
        {"sign", draw4, Draw4With(4, "+3"), "line 6: field n3 \"+3\" is not a number"},
        {"exponent", draw4, Draw4With(7, "1e1"), "line 6: field n6 \"1e1\" is not a number"},
        {"inner blank", draw4, Draw4With(5, "1 2"), "line 6: field n4 \"1 2\" is not a number"},
        {"zero", draw4, Draw4With(2, "0"), "line 6: number 0 (n1) is outside 1..47"},
        {"48", draw4, Draw4With(7, "48"), "line 6: number 48 (n6) is outside 1..47"},
        {"beyond int", draw4, Draw4With(6, "99999999999999999999"),
         "line 6: number 99999999999999999999 (n5) is outside 1..47"},
        {"repeat", draw4, Draw4With(5, DrawFields(4)[2]),
         "line 6: number " + DrawFields(4)[2] + " is repeated in draw 4 (n1 and n4)"},
        {"skipped draw", draw4, Joined(DrawFields(5)),
         "line 6: draw 5 is out of sequence, expected draw 4"},
        {"repeated draw", draw4, Joined(DrawFields(3)),
         "line 6: draw 3 is out of sequence, expected draw 4"},
        {"huge draw", draw4, Draw4With(0, "99999999999999999999"),
         "line 6: draw 99999999999999999999 is out of sequence, expected draw 4"},
        {"draw not a number", draw4, Draw4With(0, "four"),
         "line 6: field draw \"four\" is not a number"},
        {"first draw not 1", kFirstDrawLine, Joined(DrawFields(2)),
         "line 3: draw 2 is out of sequence, expected draw 1"},
        {"wrong date", draw4, Draw4With(1, "1991-01-24"),
         "line 6: draw 4 is dated 1991-01-24, expected Wednesday 1991-01-23"},
        {"other date form", kFirstDrawLine + 4, "5,26/01/1991,1,2,3,4,5,6",
         "line 7: draw 5 is dated 26/01/1991, expected Saturday 1991-01-26"},
        {"unknown source", draw4, Draw4With(8, "user"),
         "line 6: unknown source \"user\", expected published, reconstructed, entered or imported"},
        {"control characters", draw4, Draw4With(2, std::string("1\x01\x00\x1b", 4)),
         "line 6: field n1 \"1\\x01\\x00\\x1B\" is not a number"},
        {"non-ASCII bytes", draw4, Draw4With(8, "publi\xC3\xA9\xFF"),
         "line 6: unknown source \"publi\\xC3\\xA9\\xFF\", expected published, reconstructed, "
         "entered or imported"},
        {"backslash", draw4, Draw4With(1, "1991\\01\\23"),
         "line 6: draw 4 is dated 1991\\\\01\\\\23, expected Wednesday 1991-01-23"},
        {"long field", draw4, Draw4With(0, std::string(900, 'x')),
         "line 6: field draw \"" + std::string(32, 'x') + "...\" is not a number"},
        {"long non-ASCII field", draw4, Draw4With(8, std::string(40, '\xE9')),
         "line 6: unknown source \"\\xE9\\xE9\\xE9\\xE9\\xE9\\xE9\\xE9\\xE9...\", expected "
         "published, reconstructed, entered or imported"},
        {"long number", draw4, Draw4With(3, std::string(40, '9')),
         "line 6: number " + std::string(32, '9') + "... (n2) is outside 1..47"},
        {"overlong line", draw4, Draw4With(8, "published" + std::string(1000, ' ')),
         "line 6: the line is longer than 1000 characters"},
        {"misspelt column line", 2, "Draw,Date,n1,n2,n3,n4,n5,n6,source",
         "line 2: field draw \"Draw\" is not a number"},
        {"last draw", kFirstDrawLine + kFixtureDraws - 1, Draw4With(8, "published"),
         "line 212: draw 4 is out of sequence, expected draw 210"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = FixtureLines();
        lines[c.line - 1] = c.newLine;
        const base::Result<DrawRecord> result = ParseDrawRecord(Text(lines));
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error(), c.error);
    }
}

TEST(DrawRecordParse, AcceptsAByteOrderMarkAnyLineEndAndBlankLines) {
    const std::vector<std::string> lines = FixtureLines();
    const base::Result<DrawRecord> plain = ParseDrawRecord(Text(lines));
    ASSERT_TRUE(plain) << plain.error();
    std::vector<std::string> spaced = lines;  // blank lines before, among and after the draws
    spaced.insert(spaced.begin() + kFirstDrawLine + 3, "  ");
    spaced.insert(spaced.begin(), "");
    for (const std::string& text :
         {"\xEF\xBB\xBF" + Text(lines, "\r\n"), Text(lines) + "\n\n  \n\t\n",
          Text(lines, "\r\n") + "\r\n", Text(lines).substr(0, Text(lines).size() - 1),
          Text(spaced, "\r\n"), Text(lines, "\r"), "\xEF\xBB\xBF" + Text(spaced, "\r") + "\r"}) {
        const base::Result<DrawRecord> result = ParseDrawRecord(text);
        ASSERT_TRUE(result) << result.error();
        EXPECT_EQ(result->draws, plain->draws);
        EXPECT_EQ(result->sources, plain->sources);
    }

    std::vector<std::string> bad = lines;
    bad[kFirstDrawLine + 2] = Draw4With(2, "x");  // line 6
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        EXPECT_EQ(ParseDrawRecord("\xEF\xBB\xBF" + Text(bad, end)).error(),
                  "line 6: field n1 \"x\" is not a number");
    }
    // Line ends of different kinds in one file each end one line: LF CR is two of them.
    EXPECT_EQ(ParseDrawRecord("\n\r" + Text(bad, "\r")).error(),
              "line 8: field n1 \"x\" is not a number");
}

TEST(DrawRecordParse, SourceAndColumnLineMayBeLeftOut) {
    std::vector<std::string> withoutSource = FixtureLines(kFixtureDraws, false);
    std::vector<std::string> noColumnLine = withoutSource;
    noColumnLine.erase(noColumnLine.begin() + 1);
    std::vector<std::string> mixed = FixtureLines();
    mixed[kFirstDrawLine] = Joined(DrawFields(2, false));
    std::vector<std::string> blanks = FixtureLines();
    blanks[kFirstDrawLine] = " 2 , " + TrueIsoDate(1) + " ,\t12,13,21,32,35,42 , Published ";
    mixed[kFirstDrawLine + 1] = Joined(DrawFields(3, false)) + ",";  // an empty source field

    for (const auto& lines : {withoutSource, noColumnLine}) {
        const base::Result<DrawRecord> result = ParseDrawRecord(Text(lines));
        ASSERT_TRUE(result) << result.error();
        EXPECT_EQ(result->draws, NumberedRecord(kFixtureDraws));
        EXPECT_EQ(result->sources, std::vector<DrawSource>(kFixtureDraws, DrawSource::Unknown));
    }

    const base::Result<DrawRecord> mixedResult = ParseDrawRecord(Text(mixed));
    ASSERT_TRUE(mixedResult) << mixedResult.error();
    EXPECT_EQ(mixedResult->sources[0], DrawSource::Reconstructed);
    EXPECT_EQ(mixedResult->sources[1], DrawSource::Unknown);
    EXPECT_EQ(mixedResult->sources[2], DrawSource::Unknown);

    const base::Result<DrawRecord> blanksResult = ParseDrawRecord(Text(blanks));
    ASSERT_TRUE(blanksResult) << blanksResult.error();
    EXPECT_EQ(blanksResult->draws[1], (Draw{12, 13, 21, 32, 35, 42}));
    EXPECT_EQ(blanksResult->sources[1], DrawSource::Published);
}

// Lines of the plain shape Tallyra writes are read at once; any other line is split into
// fields. A blank after the draw number makes a line take the second way without changing
// what it says, so each line below must give the same record, or the same refusal, both ways.
TEST(DrawRecordParse, PlainLinesReadTheSameAsLinesWithBlanks) {
    const std::string date = TrueIsoDate(3);  // draw 4's
    const std::vector<std::string> draw4Lines = {
        "1,2,3,4,5,6", "10,20,30,40,45,47", "9,10,19,20,46,47,ENTERED", "1,2,3,4,5,6,Published",
        "1,2,3,4,5,6,", "05,06,07,08,09,10", "01,2,3,4,5,47,reconstructed",
        // refused, or read the other way for another reason
        "0,2,3,4,5,6", "1,2,3,4,5,48", "1,2,3,4,5,100", "1,2,3,4,5,5", "47,1,2,3,4,47", "1,2,3,4,5",
        "1,2,3,4,5,6,7", "1,2,3,4,5,6,publishedx", "1,2,3,4,5,6,published ",
        "1,2,3,4,5,6,pub lished", "1,2,3,4,5,6,entered,", "1,2,3,4,5,6 ", "1,2,3,4,5,6x",
        "1,2,,4,5,6", "1,2,3,4,5,006", "1,2,3,4,5,6,[entered]", "1,-2,3,4,5,6"};
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        for (const std::string& rest : draw4Lines) {
            for (const std::string& draw : {std::string("4"), std::string("04")}) {
                std::vector<std::string> plain = FixtureLines();
                plain[kFirstDrawLine + 2] = draw + "," + date + "," + rest;
                std::vector<std::string> blank = plain;
                blank[kFirstDrawLine + 2].insert(draw.size(), " ");
                const base::Result<DrawRecord> a = ParseDrawRecord(Text(plain, end));
                const base::Result<DrawRecord> b = ParseDrawRecord(Text(blank, end));
                SCOPED_TRACE(plain[kFirstDrawLine + 2]);
                EXPECT_EQ(a.error(), b.error());
                ASSERT_EQ(a.ok(), b.ok());
                if (a) {
                    EXPECT_EQ(a->draws, b->draws);
                    EXPECT_EQ(a->sources, b->sources);
                }
            }
        }
        // The last line without its end, and a wrong date after plain lines names its line.
        const std::string text = Text(FixtureLines(), end);
        const base::Result<DrawRecord> whole = ParseDrawRecord(text);
        const base::Result<DrawRecord> cut =
            ParseDrawRecord(text.substr(0, text.size() - end.size()));
        ASSERT_TRUE(cut) << cut.error();
        EXPECT_EQ(cut->draws, whole->draws);
        std::vector<std::string> lines = FixtureLines();
        std::vector<std::string> wrongDate = DrawFields(100);  // line 102
        wrongDate[1] = TrueIsoDate(100);
        lines[kFirstDrawLine + 98] = Joined(wrongDate);
        EXPECT_EQ(ParseDrawRecord(Text(lines, end)).error(),
                  "line 102: draw 100 is dated " + TrueIsoDate(100) + ", expected Wednesday " +
                      TrueIsoDate(99));
    }
}

TEST(DrawRecordParse, NeedsAtLeast208Draws) {
    EXPECT_TRUE(ParseDrawRecord(Text(FixtureLines(208))).ok());

    const base::Result<DrawRecord> short207 = ParseDrawRecord(Text(FixtureLines(207)));
    EXPECT_FALSE(short207);
    EXPECT_EQ(short207.error(), "the record holds 207 draws; at least 208 are needed");

    const base::Result<DrawRecord> single = ParseDrawRecord(Text(FixtureLines(1)));
    EXPECT_EQ(single.error(), "the record holds 1 draws; at least 208 are needed");

    for (const std::string text : {"", "\xEF\xBB\xBF", "\n\n", "# only a comment\n",
                                   "draw,date,n1,n2,n3,n4,n5,n6,source\r\n"}) {
        const base::Result<DrawRecord> empty = ParseDrawRecord(text);
        EXPECT_FALSE(empty);
        EXPECT_EQ(empty.error(), "the file holds no draws");
    }
}

TEST(DrawRecordParse, AcceptsATrueCalendarRecordPastFebruary2100) {
    // Draw 11390 is Wednesday March 3, 2100: the year 2100 has no February 29.
    const base::Result<DrawRecord> result = ParseDrawRecord(Text(FixtureLines(11'500)));
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result->draws.size(), 11'500u);
}

TEST(DrawRecordParse, AnAbsurdLineIsRejectedWithoutHarm) {
    const base::Result<DrawRecord> result = ParseDrawRecord(std::string(5'000'000, '7'));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error(), "line 1: the line is longer than 1000 characters");
}

TEST(DrawRecordFormat, WritesHeaderColumnLineAndDraws) {
    DrawRecord record{NumberedRecord(208), std::vector<DrawSource>(208, DrawSource::Unknown)};
    record.sources[0] = DrawSource::Published;
    record.sources[2] = DrawSource::Reconstructed;
    record.sources[3] = DrawSource::Entered;
    const std::string text = FormatDrawRecord(record, "Tallyra record\n\nsecond line");
    const std::string expectedStart =
        "# Tallyra record\n#\n# second line\n"
        "draw,date,n1,n2,n3,n4,n5,n6,source\n" +
        Joined(DrawFields(1, false)) + ",published\n" + Joined(DrawFields(2, false)) + "\n" +
        Joined(DrawFields(3, false)) + ",reconstructed\n" + Joined(DrawFields(4, false)) +
        ",entered\n";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);

    record.sources.assign(208, DrawSource::Unknown);
    std::vector<std::string> withoutSource = FixtureLines(208, false);
    withoutSource.erase(withoutSource.begin());  // no header comment
    EXPECT_EQ(FormatDrawRecord(record, ""), Text(withoutSource));
}

TEST(DrawRecordFormat, ParseGivesTheFormattedRecordBack) {
    DrawRecord record{NumberedRecord(20'000), {}};
    for (int i = 0; i < 20'000; ++i) {
        record.sources.push_back(static_cast<DrawSource>(i % 5));
    }
    record.draws[474] = Draw{28, 36, 22, 41, 44, 4};
    for (const auto& sources : {record.sources, std::vector<DrawSource>(20'000)}) {
        const DrawRecord original{record.draws, sources};
        const std::string text = FormatDrawRecord(original, "line one\nline two\n");
        const base::Result<DrawRecord> result = ParseDrawRecord(text);
        ASSERT_TRUE(result) << result.error();
        EXPECT_EQ(result->draws, original.draws);
        EXPECT_EQ(result->sources, original.sources);
        EXPECT_EQ(FormatDrawRecord(*result, "line one\nline two\n"), text);
    }
}

}  // namespace
}  // namespace history
