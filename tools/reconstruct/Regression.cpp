#include "Regression.h"

#include <cmath>
#include <cstdio>

namespace reconstruct {
namespace {

constexpr double kPixelsPerUnit = 270.0;
constexpr double kNear = 1e-7;

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

bool OnTie(double value, int decimals) {
    const double scaled = std::fabs(value) * std::pow(10.0, decimals);
    return std::fabs(scaled - std::floor(scaled) - 0.5) < kNear;
}

bool NegativeZero(double value, int decimals) {
    return value < 0 && std::round(std::fabs(value) * std::pow(10.0, decimals)) == 0;
}

bool OnWholePixel(double fitted) {
    const double pixels = kPixelsPerUnit * fitted;
    return std::fabs(pixels - std::round(pixels)) < kNear;
}

}  // namespace

RegressionRow ComputeRegression(const HitSeries& hit, int period) {
    RegressionRow row;
    const int s = kPeriodExtremes[period].firstRow;
    const int n = kTwoYearRows + 1 - s;
    row.draws = n;
    double sumX = 0, sumY = 0;
    for (int p = 1; p <= n; ++p) {
        sumX += p;
        sumY += hit[s + p - 1];
        row.hits += hit[s + p - 1];
    }
    const double mx = sumX / n, my = sumY / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (int p = 1; p <= n; ++p) {
        const double dx = p - mx, dy = hit[s + p - 1] - my;
        sxy += dx * dy;
        sxx += dx * dx;
        syy += dy * dy;
    }
    const double b = sxy / sxx;
    const double a = my - b * mx;
    const double sx = std::sqrt(sxx / n), sy = std::sqrt(syy / n);
    row.spread = sx != 0 && sy != 0;
    row.correlation = row.spread ? (sxy / n) / sx / sy : 0.0;
    row.determination = row.correlation * row.correlation * 100;
    row.a0 = a;
    row.a1 = n * b + a;
    row.factor = (row.a1 - row.a0) / n * 1000;
    row.frequency = my * 100;
    row.factorText = Fixed(row.factor, 2);
    row.correlationText = row.spread ? Fixed(row.correlation, 4) : "--.---";
    row.determinationText = row.spread ? Fixed(row.determination, 3) : "--.---";
    row.frequencyText = Fixed(row.frequency, 2);
    return row;
}

int RoundingTies(const RegressionRow& row) {
    int ties = 0;
    ties += OnTie(row.factor, 2) || NegativeZero(row.factor, 2);
    ties += OnTie(row.frequency, 2);
    if (row.spread) {
        ties += OnTie(row.correlation, 4) || NegativeZero(row.correlation, 4);
        ties += OnTie(row.determination, 3);
    }
    return ties;
}

int WholePixelEnds(const RegressionRow& row) {
    return row.spread ? OnWholePixel(row.a0) + OnWholePixel(row.a1) : 0;
}

}  // namespace reconstruct
