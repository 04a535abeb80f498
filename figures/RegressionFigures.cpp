#include "figures/RegressionFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "history/Draw.h"

namespace figures {
namespace {

constexpr int kUnitPixels = 270;  // one unit of hit probability, in pixels
constexpr int kLineRight = 629;

int LineBase(int period) {
    return 365 - 34 * (period + 1);
}

// trunc(270 x num / den) in exact integer arithmetic (den > 0).
int TruncatedPixels(std::int64_t num, std::int64_t den) {
    return static_cast<int>(kUnitPixels * num / den);
}

RegressionRow Regress(const RegressionFigures& f, int period) {
    RegressionRow row;
    row.period = period;
    row.firstRow = history::PeriodStartRow[period];
    const int s = row.firstRow;
    const int n = history::kRecentSlots + 1 - s;
    row.draws = n;

    // Means, then the sums of products in one pass, in floating point.
    double sumX = 0, sumY = 0;
    for (int p = 1; p <= n; ++p) {
        sumX += p;
        sumY += f.hit[s + p - 1] ? 1.0 : 0.0;
    }
    const double mx = sumX / n, my = sumY / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (int p = 1; p <= n; ++p) {
        const double dx = p - mx, dy = (f.hit[s + p - 1] ? 1.0 : 0.0) - my;
        sxy += dx * dy;
        sxx += dx * dx;
        syy += dy * dy;
    }
    const double b = sxy / sxx, a = my - b * mx;
    const double covariance = sxy / n, sx = std::sqrt(sxx / n), sy = std::sqrt(syy / n);
    row.hasCorrelation = sx != 0 && sy != 0;
    if (row.hasCorrelation) {
        row.correlation = covariance / sx / sy;
        row.determination = row.correlation * row.correlation * 100;
    }
    row.a0 = a;
    row.a1 = n * b + a;
    row.factor = (row.a1 - row.a0) / n * 1000;
    row.frequency = my * 100;

    // The line ends in exact arithmetic. With H hits at positions summing to SP and
    // Q = 2 SP - H (n + 1): A0 = (H (n - 1)(n + 1) - 3 Q (n + 1)) / D and
    // A1 = A0 + 6 Q n / D, with D = n (n - 1)(n + 1).
    std::int64_t hits = 0, positions = 0;
    for (int p = 1; p <= n; ++p) {
        if (f.hit[s + p - 1]) {
            ++hits;
            positions += p;
        }
    }
    const std::int64_t n64 = n;
    const std::int64_t q = 2 * positions - hits * (n64 + 1);
    const std::int64_t d = n64 * (n64 - 1) * (n64 + 1);
    const std::int64_t a0 = hits * (n64 - 1) * (n64 + 1) - 3 * q * (n64 + 1);
    const std::int64_t a1 = a0 + 6 * q * n64;
    const int base = LineBase(period);
    row.lineX0 = RegressionRowX(s);
    row.lineY0 = base + TruncatedPixels(a1, d) - TruncatedPixels(a0, d);
    row.lineX1 = kLineRight;
    row.lineY1 = base;
    return row;
}

}  // namespace

RegressionFigures RegressionAnalyzerFigures(const history::DrawHistory& history, int testedNumber) {
    RegressionFigures f;
    f.number = testedNumber;
    for (int row = 1; row <= history::kRecentSlots; ++row) {
        if (history::Holds(history.TwoYearTable[row], testedNumber)) {
            f.hit[row] = true;
            f.hitRows.push_back(row);
        }
    }
    for (int period = 1; period <= 5; ++period)
        f.rows[period - 1] = Regress(f, period);
    return f;
}

}  // namespace figures
