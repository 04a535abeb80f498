// Every case of the reference pixel fixtures (tests/platform/fixtures/gdi, written by
// tools/gdi-reference from a reference GDI) replayed on our surface and compared pixel for
// pixel: thin and wide lines of every slope, dotted pens, polylines, rectangles and frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Gdi.h"

namespace platform {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 440;
constexpr COLORREF kPaper = RGB(255, 255, 255);
const std::map<char, COLORREF> kColors = {{'P', RGB(255, 0, 0)},
                                          {'B', RGB(0, 0, 255)},
                                          {'G', RGB(0xC0, 0xC0, 0xC0)},
                                          {'K', RGB(0, 0, 0)}};

struct ReferenceCase {
    std::string name;
    std::string calls;
    std::vector<std::string> rows;  // "Y[-Y] C X-X X ..." lines
};

void PrintTo(const ReferenceCase& c, std::ostream* out) {
    *out << c.name;
}

std::filesystem::path FixtureFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "gdi";
}

std::vector<ReferenceCase> LoadCases() {
    std::vector<ReferenceCase> cases;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(FixtureFolder(), missing)) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("case ", 0) == 0) {
                const auto colon = line.find(": ");
                cases.push_back({line.substr(5, colon - 5), line.substr(colon + 2), {}});
            } else if (!line.empty() && line[0] != '#' && line != "end" && !cases.empty()) {
                cases.back().rows.push_back(line);
            }
        }
    }
    return cases;
}

// "12-15" or "12" as the range first..last.
void ParseRange(const std::string& text, int& first, int& last) {
    const auto dash = text.find('-');
    first = std::stoi(text.substr(0, dash));
    last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1));
}

Surface Expected(const ReferenceCase& c) {
    Surface s{kWidth, kHeight, kPaper};
    for (const std::string& row : c.rows) {
        std::istringstream words(row);
        std::string word;
        words >> word;
        int top = 0;
        int bottom = 0;
        ParseRange(word, top, bottom);
        COLORREF color = kPaper;
        while (words >> word) {
            if (kColors.contains(word[0])) {
                color = kColors.at(word[0]);
                continue;
            }
            int left = 0;
            int right = 0;
            ParseRange(word, left, right);
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) {
                    s.SetPixel(x, y, color);
                }
            }
        }
    }
    return s;
}

// Runs the case's calls as the reference tool does: a red pen of the given style and width,
// a blue brush, light grey background colour, opaque until told otherwise.
Surface Drawn(const ReferenceCase& c) {
    Surface s{kWidth, kHeight, kPaper};
    DeviceContext dc{&s, {0, 0, kWidth, kHeight}};
    HBRUSH brush = CreateSolidBrush(kColors.at('B'));
    SelectObject(&dc, brush);
    SetBkColor(&dc, kColors.at('G'));
    HPEN pen = nullptr;
    std::istringstream calls(c.calls);
    std::string call;
    while (std::getline(calls, call, ';')) {
        std::istringstream words(call);
        std::string verb;
        words >> verb;
        if (verb == "pen") {
            std::string style;
            int width = 0;
            words >> style >> width;
            HPEN made = CreatePen(style == "dot" ? PS_DOT : PS_SOLID, width, kColors.at('P'));
            SelectObject(&dc, made);
            if (pen != nullptr) {
                DeleteObject(pen);
            }
            pen = made;
        } else if (verb == "bk") {
            std::string mode;
            words >> mode;
            SetBkMode(&dc, mode == "transparent" ? TRANSPARENT : OPAQUE);
        } else if (verb == "move") {
            int x = 0;
            int y = 0;
            words >> x >> y;
            MoveTo(&dc, x, y);
        } else if (verb == "line") {
            int x = 0;
            int y = 0;
            while (words >> x >> y) {
                LineTo(&dc, x, y);
            }
        } else if (verb == "rect") {
            int l = 0, t = 0, r = 0, b = 0;
            words >> l >> t >> r >> b;
            Rectangle(&dc, l, t, r, b);
        } else {
            ADD_FAILURE() << "unknown call '" << call << "'";
        }
    }
    SelectObject(&dc, GetStockObject(BLACK_PEN));
    SelectObject(&dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);
    return s;
}

char Letter(COLORREF c) {
    for (const auto& [letter, color] : kColors) {
        if (color == c) {
            return letter;
        }
    }
    return c == kPaper ? '.' : '?';
}

class GdiReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(GdiReference, MatchesPixelForPixel) {
    const ReferenceCase& c = GetParam();
    const Surface expected = Expected(c);
    const Surface drawn = Drawn(c);
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (drawn.Pixel(x, y) != expected.Pixel(x, y)) {
                if (++wrong <= 12) {
                    first << " (" << x << "," << y << ") " << Letter(drawn.Pixel(x, y)) << " not "
                          << Letter(expected.Pixel(x, y));
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << c.name << ": " << c.calls << "\nfirst differences:" << first.str();
}

std::string TestName(const testing::TestParamInfo<ReferenceCase>& info) {
    std::string name;
    for (char ch : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GdiReference, testing::ValuesIn(LoadCases()), TestName);

TEST(GdiReferenceFixtures, AreFoundAndReadable) {
    const std::vector<ReferenceCase> cases = LoadCases();
    ASSERT_FALSE(cases.empty()) << "no reference cases in " << FixtureFolder();
    for (const ReferenceCase& c : cases) {
        EXPECT_FALSE(c.calls.empty()) << c.name;
    }
}

}  // namespace
}  // namespace platform
