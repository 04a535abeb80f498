#include "FactCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "Regression.h"

namespace reconstruct {
namespace {

constexpr double kExpectedShare = 6.0 / 47.0;

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Join(const std::vector<int>& values) {
    std::string text;
    for (int v : values) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(v);
    }
    return text;
}

}  // namespace

FactCheck::FactCheck(const Record& record) : record_(record) {
    CheckShape();
    if (!failures_.empty()) {
        return;
    }
    CheckPublishedDraws();
    CheckTotals();
    CheckFrequencyAnalyzer();
    CheckRegression();
    CheckConjunction();
    CheckOverdue();
    CheckPatterns();
    CheckSkippingHabit();
    CheckFrequencyChart();
    CheckTrendGraph();
}

void FactCheck::Expect(bool holds, const std::string& what) {
    ++checked_;
    if (!holds) {
        failures_.push_back(what);
    }
}

bool FactCheck::DrawHas(int index, int n) const {
    const Numbers& draw = record_[index];
    return std::find(draw.begin(), draw.end(), n) != draw.end();
}

bool FactCheck::RowHas(int row, int n) const {
    return DrawHas(IndexOfRow(row), n);
}

void FactCheck::CheckShape() {
    Expect(record_.size() == kDraws, "the record holds 625 draws");
    for (std::size_t i = 0; i < record_.size(); ++i) {
        std::set<int> distinct(record_[i].begin(), record_[i].end());
        Expect(
            distinct.size() == kPerDraw && *distinct.begin() >= 1 && *distinct.rbegin() <= kNumbers,
            "draw " + std::to_string(i + 1) + " holds six distinct numbers 1..47");
    }
}

void FactCheck::CheckPublishedDraws() {
    for (const PublishedDraw& p : kPublishedDraws) {
        Expect(record_[p.draw - 1] == p.numbers,
               "draw " + std::to_string(p.draw) + " is stored as published");
    }
}

void FactCheck::CheckTotals() {
    NumberTable all{}, recent{};
    for (int i = 0; i < kDraws; ++i) {
        for (int n : record_[i]) {
            ++all[n];
            recent[n] += i >= kFirstRowIndex ? 1 : 0;
        }
    }
    Expect(all == kTotalAll, "the totals over all 625 draws");
    Expect(recent == kTotalTwoYears, "the totals over the last 208 draws");
}

// Counts of draws containing each number in rows first..208, with the screen's extremes.
void FactCheck::CheckFrequencyAnalyzer() {
    for (int p = 1; p <= kBands; ++p) {
        NumberTable count{};
        for (int row = kPeriodExtremes[p].firstRow; row <= kTwoYearRows; ++row) {
            for (int n : Row(row)) {
                ++count[n];
            }
        }
        int highest = 1, lowest = 32000;
        for (int n = 1; n <= kNumbers; ++n) {
            highest = std::max(highest, count[n]);
            lowest = std::min(lowest, count[n]);
        }
        Expect(highest == kPeriodExtremes[p].highest && lowest == kPeriodExtremes[p].lowest,
               "Frequency Analyzer period " + std::to_string(p) +
                   " extremes: " + std::to_string(highest) + "/" + std::to_string(lowest));
        if (p == 1) {
            std::vector<int> high, low;
            for (int n = 1; n <= kNumbers; ++n) {
                if (count[n] == highest) {
                    high.push_back(n);
                }
                if (count[n] == lowest) {
                    low.push_back(n);
                }
            }
            Expect(high == std::vector<int>{17, 37} && low == std::vector<int>{13},
                   "Past 2 Years: highest 17 and 37, lowest 13");
        }
    }
}

// The Regression Analyzer's rows and lines for number 1; no printed figure of any number on a
// rounding tie (none has one with the built-in history) and, for robustness, no line end of
// another number on a whole pixel (number 1's Past 6 Weeks line starts on one: 270 A0 = -45).
void FactCheck::CheckRegression() {
    struct Published {
        const char* factor;
        const char* correlation;
        const char* determination;
        const char* frequency;
    };
    static const Published kPublished[kBands + 1] = {{},
                                                     {"-0.93", "-0.1717", "2.950", "12.02"},
                                                     {"-0.65", "-0.0689", "0.475", "8.65"},
                                                     {"-0.60", "-0.0337", "0.113", "7.69"},
                                                     {"8.55", "0.3333", "11.111", "3.85"},
                                                     {"38.46", "0.4804", "23.077", "8.33"}};
    struct Line {
        int x0, y0, x1, y1;
    };
    static const Line kLines[4] = {
        {9, 245, 629, 297}, {321, 245, 629, 263}, {477, 220, 629, 229}, {555, 254, 629, 195}};
    int ties = 0, wholePixels = 0;
    for (int number = 1; number <= kNumbers; ++number) {
        HitSeries hit{};
        for (int row = 1; row <= kTwoYearRows; ++row) {
            hit[row] = RowHas(row, number) ? 1 : 0;
        }
        for (int k = 1; k <= kBands; ++k) {
            const RegressionRow r = ComputeRegression(hit, k);
            ties += RoundingTies(r);
            if (number != 1) {
                wholePixels += WholePixelEnds(r);
                continue;
            }
            const std::string label = "Regression of number 1, period " + std::to_string(k);
            Expect(r.factorText == kPublished[k].factor &&
                       r.correlationText == kPublished[k].correlation &&
                       r.determinationText == kPublished[k].determination &&
                       r.frequencyText == kPublished[k].frequency,
                   label + ": " + r.factorText + " " + r.correlationText + " " +
                       r.determinationText + " " + r.frequencyText);
            if (k <= 4) {
                const int s = kPeriodExtremes[k].firstRow;
                const int base = 365 - 34 * (k + 1);
                const int y0 = static_cast<int>(270 * r.a0), y1 = static_cast<int>(270 * r.a1);
                const Line& line = kLines[k - 1];
                Expect(3 * s + 6 == line.x0 && base + y1 - y0 == line.y0 && base == line.y1,
                       label + " line");
            }
        }
    }
    Expect(ties == 0, "no printed Regression Analyzer figure on a rounding tie");
    Expect(wholePixels == 0, "no regression line end of numbers 2..47 on a whole pixel");
}

void FactCheck::CheckConjunction() {
    auto companions = [&](int tested, int firstRow, int& drawn) {
        NumberTable count{};
        for (int row = firstRow; row <= kTwoYearRows; ++row) {
            if (RowHas(row, tested)) {
                for (int n : Row(row)) {
                    ++count[n];
                }
            }
        }
        drawn = count[tested];
        count[tested] = 0;
        return count;
    };
    for (const ConjunctionFact& fact : kConjunctionFacts) {
        int drawn = 0;
        const NumberTable count = companions(fact.tested, 1, drawn);
        int highest = 1, lowest = 32000;
        std::vector<int> high, low;
        for (int n = 1; n <= kNumbers; ++n) {
            if (n != fact.tested) {
                highest = std::max(highest, count[n]);
                lowest = std::min(lowest, count[n]);
            }
        }
        for (int n = 1; n <= kNumbers; ++n) {
            if (n != fact.tested && count[n] == highest) {
                high.push_back(n);
            }
            if (n != fact.tested && count[n] == lowest) {
                low.push_back(n);
            }
        }
        const std::string label = "Conjunction of " + std::to_string(fact.tested);
        Expect(drawn == fact.drawn, label + ": drawn");
        Expect(highest == fact.highest && lowest == fact.lowest,
               label + ": extremes " + std::to_string(highest) + "/" + std::to_string(lowest));
        if (!fact.highestNumbers.empty()) {
            Expect(high == fact.highestNumbers, label + ": highest numbers " + Join(high));
        }
        if (!fact.lowestNumbers.empty()) {
            Expect(low == fact.lowestNumbers, label + ": lowest numbers " + Join(low));
        }
    }
    // Number 1 over the last 12 draws: drawn once, with the companions of draw 625.
    int drawn = 0;
    const NumberTable count = companions(1, kPeriodExtremes[5].firstRow, drawn);
    std::vector<int> ones;
    for (int n = 1; n <= kNumbers; ++n) {
        if (count[n] == 1) {
            ones.push_back(n);
        }
    }
    Expect(drawn == 1 && ones == std::vector<int>{16, 19, 23, 33, 46},
           "Conjunction of 1 over the last 12 draws");
}

// The 'OVERDUE' ratings exactly as the screen's loop computes them.
void FactCheck::CheckOverdue() {
    std::array<double, kNumbers + 1> rating{};
    for (int p = 1; p <= kBands; ++p) {
        NumberTable count{};
        for (int row = kBandFirstRow[p]; row < kBandFirstRow[p + 1]; ++row) {
            for (int n : Row(row)) {
                ++count[n];
            }
        }
        for (int n = 1; n <= kNumbers; ++n) {
            rating[n] -= p * (static_cast<double>(count[n]) / kBandDivisor[p] - kExpectedShare);
        }
    }
    double m = 0.0, top = -200.0;
    int coldest = 0, hottest = 0, coldCount = 0, hotCount = 0;
    for (int n = 1; n <= kNumbers; ++n) {
        m = std::min(m, rating[n]);
        top = std::max(top, rating[n]);
    }
    for (int n = 1; n <= kNumbers; ++n) {
        if (rating[n] == m) {
            hottest = n;
            ++hotCount;
        }
        if (rating[n] == top) {
            coldest = n;
            ++coldCount;
        }
    }
    Expect(hotCount == 1 && hottest == kHottestNumber && Fixed(m, 4) == "-3.0242",
           "OVERDUE lowest rating -3.0242 for 33 alone, got " + Fixed(m, 4));
    Expect(coldCount == 1 && coldest == kColdestNumber && Fixed(top, 4) == "1.0880",
           "OVERDUE highest rating 1.0880 for 26 alone, got " + Fixed(top, 4));
    top -= m;
    for (int n = 1; n <= kNumbers; ++n) {
        rating[n] -= m;
    }
    const int s = std::max(1, static_cast<int>(331 / top));
    const double k = s * 0.25;
    auto bar = [&](int n) { return static_cast<int>(rating[n] * k) * 4; };
    Expect(Fixed(top, 4) == "4.1122" && s == 80, "OVERDUE shifted maximum 4.1122, scale 80");
    Expect(Fixed(rating[20], 4) == "0.1923", "OVERDUE number 20 rates 0.1923");
    Expect(Fixed(rating[1], 4) == "3.4135" && Fixed(rating[7], 4) == "3.4135",
           "OVERDUE numbers 1 and 7 rate 3.4135");
    Expect(bar(26) == 328 && bar(33) == 0 && bar(20) == 12 && bar(1) == 272 && bar(7) == 272,
           "OVERDUE bar heights");
    bool clear = true;
    for (int n = 1; n <= kNumbers; ++n) {
        const double units = rating[n] * k;
        clear = clear && (n == kHottestNumber || std::fabs(units - std::round(units)) > 1e-6);
    }
    Expect(clear, "no OVERDUE bar lands on an exact multiple of 4 pixels");
    int count33[6] = {};
    for (int p = 4; p <= 5; ++p) {
        for (int row = kBandFirstRow[p]; row < kBandFirstRow[p + 1]; ++row) {
            count33[p] += RowHas(row, 33) ? 1 : 0;
        }
    }
    Expect(count33[4] == kHottestBand4 && count33[5] == kHottestBand5,
           "number 33 drawn 3 times in band 4 and 4 times in band 5");
    int recent26 = 0;
    for (int row = kTwoYearRows - 25; row <= kTwoYearRows; ++row) {
        recent26 += RowHas(row, 26) ? 1 : 0;
    }
    Expect(recent26 == 0, "number 26 in none of the last 26 draws");
}

void FactCheck::CheckPatterns() {
    std::vector<int> one, fortySeven;
    for (int row = 1; row <= kTwoYearRows; ++row) {
        if (RowHas(row, 1)) {
            one.push_back(row);
        }
        if (RowHas(row, 47)) {
            fortySeven.push_back(row);
        }
    }
    Expect(one == kNumberOneRows, "number 1 in exactly its published rows");
    Expect(fortySeven.size() == kNumber47Rows && fortySeven[0] == kNumber47FirstRows[0] &&
               fortySeven[1] == kNumber47FirstRows[1] && fortySeven[2] == kNumber47FirstRows[2] &&
               fortySeven.back() == kNumber47LastRow,
           "number 47: 25 rows, first 26, 35, 40, last 205");
}

void FactCheck::CheckSkippingHabit() {
    auto histogram = [&](int tested, int window) {
        std::array<int, 100> counts{};
        int last = 0;
        for (int d = 1; d <= kDraws; ++d) {
            if (DrawHas(d - 1, tested)) {
                const int gap = d - last - 1;
                last = d;
                if (d > kDraws - window) {
                    ++counts[std::min(gap, 99)];
                }
            }
        }
        if (last < kDraws) {
            ++counts[std::min(kDraws - last, 99)];
        }
        return counts;
    };
    auto only = [](std::initializer_list<std::pair<int, int>> cells) {
        std::array<int, 100> counts{};
        for (auto [gap, count] : cells) {
            counts[gap] = count;
        }
        return counts;
    };
    int last26 = 0;
    for (int d = 1; d <= kDraws; ++d) {
        last26 = DrawHas(d - 1, 26) ? d : last26;
    }
    Expect(last26 == kNumber26LastDraw, "number 26 last drawn in draw 594");
    Expect(histogram(26, 12) == only({{31, 1}}), "Skipping Habit of 26 over 12 draws");
    Expect(histogram(1, 12) == only({{31, 1}}), "Skipping Habit of 1 over 12 draws");
    Expect(histogram(1, 208) == only({{0, 5},
                                      {1, 1},
                                      {2, 1},
                                      {3, 3},
                                      {4, 2},
                                      {5, 1},
                                      {6, 4},
                                      {7, 1},
                                      {8, 1},
                                      {10, 1},
                                      {14, 1},
                                      {15, 1},
                                      {17, 1},
                                      {31, 1},
                                      {37, 1}}),
           "Skipping Habit of 1 over 208 draws");
    Expect(histogram(5, kDraws)[0] == kNumber5ZeroGaps, "number 5 shows 13 gaps of 0");
}

void FactCheck::CheckFrequencyChart() {
    NumberTable count{};
    for (int d = 0; d < kDraws; ++d) {
        for (int n : record_[d]) {
            ++count[n];
        }
    }
    const auto [low, high] = std::minmax_element(count.begin() + 1, count.end());
    Expect(*high == 103 && high - count.begin() == 39 && *low == 62 && low - count.begin() == 7,
           "Frequency Chart at the last draw: highest 103 (39), lowest 62 (7)");
    // At every end draw the counts differ, so the chart's scale is defined.
    NumberTable running{};
    bool spread = true;
    for (int d = 0; d < kDraws; ++d) {
        for (int n : record_[d]) {
            ++running[n];
        }
        const auto [least, most] = std::minmax_element(running.begin() + 1, running.end());
        spread = spread && std::max(1, *most) - *least >= 1;
    }
    Expect(spread, "Frequency Chart: highest and lowest differ at every end draw");
}

// Every walk of every number: the screen's floating-point level and the exact hundredths.
void FactCheck::CheckTrendGraph() {
    bool inRange = true, offWhole = true, sameAsExact = true;
    for (int n = 1; n <= kNumbers; ++n) {
        for (int c = 0; c < kDraws; ++c) {
            double level = 220.0;
            int exact = kTrendStart, hits = 0;
            for (int i = c; i < kDraws && i <= c + kTrendSpan - 1; ++i) {
                const bool hit = DrawHas(i, n);
                level += hit ? -6.83 : 1.0;
                exact += hit ? kTrendHit : kTrendMiss;
                hits += hit ? 1 : 0;
                const int y = static_cast<int>(level);
                inRange = inRange && exact >= kTrendLowest && exact <= kTrendHighest;
                offWhole = offWhole && (hits == 0 || exact % 100 != 0);
                sameAsExact = sameAsExact && y == exact / 100;
            }
        }
    }
    Expect(inRange, "Trend Graph: every walk stays within 50..400");
    Expect(offWhole, "Trend Graph: the level is never whole after the first hit");
    Expect(sameAsExact, "Trend Graph: the floating-point level truncates as the exact one");
    for (const TrendFact& fact : kTrendFacts) {
        double level = 220.0;
        int hits = 0;
        for (int i = 0; i < kTrendSpan; ++i) {
            const bool hit = DrawHas(i, fact.number);
            level += hit ? -6.83 : 1.0;
            hits += hit ? 1 : 0;
        }
        Expect(hits == fact.hitsInFirst600 && static_cast<int>(level) == fact.endY,
               "Trend Graph of " + std::to_string(fact.number) + " from the first draw");
    }
}

}  // namespace reconstruct
