/*
 * Turns probabilities, shares, expected counts and draw sources into the short texts a report
 * prints. The functions share no state and return new strings. PlainP adds the words of OneIn to
 * its smallest values, OneIn groups digits through WithThousands, and Significant serves values
 * that fixed decimals would show as zero or round up over a limit. TierWords and PlainP test p
 * from the greatest range down, so the order of their tests matters.
 */
#include "reports/ChanceWords.h"

#include <cmath>
#include <cstdio>

namespace reports {

namespace {

// `value` with `digits` significant digits, truncated toward zero, in fixed notation.
std::string Significant(double value, int digits, bool truncate) {
    // The negated test also catches NaN, so the logarithm below sees only positive values.
    if (!(value > 0.0)) {
        return "0";
    }
    const int magnitude = static_cast<int>(std::floor(std::log10(value)));
    // For 0.00998 and 4 digits the magnitude is -3, so 4 - 1 + 3 = 6 decimals give 0.009980; large
    // values stop at 0 decimals.
    const int decimals = std::max(0, digits - 1 - magnitude);
    const double scale = std::pow(10.0, decimals);
    // The tiny factor lifts a product that binary rounding left just under a whole number, which
    // floor would otherwise lower by one. 0.0099999 is cut to 0.009999, where rounding would print
    // 0.010000.
    const double shown = truncate ? std::floor(value * scale * (1 + 1e-12)) / scale : value;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, shown);
    return buffer;
}

}  // namespace

std::string TierWords(double p) {
    if (p >= kOftenP) {
        return "within what a fair draw often gives";
    }
    // A p of exactly 0.01 belongs here.
    if (p >= kThresholdP) {
        return "less common than usual for a fair draw, but not below the 1-in-100 level: "
               "among many comparisons such figures turn up by chance";
    }
    return "unusual for a fair draw: below the 1-in-100 level";
}

std::string PlainP(double p) {
    char buffer[64];
    if (p >= 0.995) {
        return "p = 1.00";
    }
    if (p >= 0.1) {
        std::snprintf(buffer, sizeof buffer, "p = %.2f", p);
        return buffer;
    }
    if (p >= 0.02) {
        std::snprintf(buffer, sizeof buffer, "p = %.3f", p);
        return buffer;
    }
    if (p >= 0.005) {
        return "p = " + Significant(p, 4, true);
    }
    if (p >= 0.001) {
        return "p = " + Significant(p, 2, true);
    }
    // A p of zero reads "p = 0 (never)".
    return "p = " + Significant(p, 2, true) + " (" + OneIn(p) + ")";
}

std::string WithThousands(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so an inserted comma does not shift the places still to come: 10737573
    // gets commas at 5, then at 2.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return (value < 0 ? "-" : "") + digits;
}

std::string OneIn(double chance) {
    if (!(chance > 0.0)) {
        return "never";
    }
    const double n = 1.0 / chance;
    // The tolerance grows with n because the rounding error of the division does too.
    if (std::fabs(n - std::round(n)) < 1e-6 * n) {
        return "1 in " + WithThousands(std::llround(n));
    }
    if (n < 100.0) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "1 in %.1f", n);
        return buffer;
    }
    if (n < 10'000.0) {
        return "1 in " + WithThousands(std::llround(n));
    }
    // For n = 43,567 the magnitude is 1,000, and 43.567 rounds to 44, giving 44,000.
    const double magnitude = std::pow(10.0, std::floor(std::log10(n)) - 1);
    return "about 1 in " + WithThousands(std::llround(std::round(n / magnitude) * magnitude));
}

std::string Percent(double share, int decimals) {
    const double percent = 100.0 * share;
    char buffer[64];
    if (percent > 0.0 && percent < 0.01) {
        return Significant(percent, 2, false) + "%";
    }
    std::snprintf(buffer, sizeof buffer, "%.*f%%", decimals, percent);
    // A share below 1 can begin with "100" only through rounding.
    if (share < 1.0 && std::string(buffer).rfind("100", 0) == 0) {  // not quite certain
        return "more than 99" + (decimals > 0 ? "." + std::string(decimals, '9') : "") + "%";
    }
    return buffer;
}

std::string Expected(double value) {
    if (value > 0.0 && value < 0.1) {
        return Significant(value, 2, false);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

std::string SourceWord(history::DrawSource source) {
    switch (source) {
        case history::DrawSource::Published:
            return "published";
        case history::DrawSource::Reconstructed:
            return "reconstructed";
        case history::DrawSource::Entered:
            return "entered";
        case history::DrawSource::Imported:
            return "imported";
        case history::DrawSource::Unknown:
            // Without a default case, a compiler can warn when a new source has no word here.
            break;
    }
    return "";
}

std::string SourceWord(std::span<const history::DrawSource> sources, int index) {
    return index >= 0 && index < static_cast<int>(sources.size())
               ? SourceWord(sources[static_cast<std::size_t>(index)])
               : "";
}

int ReconstructedIn(std::span<const history::DrawSource> sources, int firstIndex, int lastIndex) {
    int reconstructed = 0;
    // Draws past the end of the sources are not counted; firstIndex must not be negative.
    for (int i = firstIndex; i <= lastIndex && i < static_cast<int>(sources.size()); ++i) {
        reconstructed += sources[static_cast<std::size_t>(i)] == history::DrawSource::Reconstructed;
    }
    return reconstructed;
}

std::string RecordNatureSentence(int reconstructed, int draws) {
    if (reconstructed == 0) {
        return "";
    }
    const std::string of =
        reconstructed == draws
            ? (draws == 1 ? "This draw is" : "All " + WithThousands(draws) + " of these draws are")
            : WithThousands(reconstructed) + " of these " + WithThousands(draws) + " draws " +
                  (reconstructed == 1 ? "is" : "are");
    return of +
           " reconstructed: the figures of the draws describe a reconstruction that meets the "
           "published totals, not the official draws.";
}

}  // namespace reports
