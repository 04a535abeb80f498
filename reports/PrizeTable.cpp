/*
 * Reads a written prize list into an array indexed by the number of matches, and turns tables and
 * amounts back into text. ParsePrizeTable takes the entries in order, tries each value as the
 * jackpot word and then as an amount, and gives up with a message at the first entry it cannot
 * accept. Whether a jackpot amount was given without a tier to use it can be told only after the
 * last entry.
 */
#include "reports/PrizeTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/ListEntries.h"
#include "base/TextExcerpt.h"

#include "reports/Wording.h"

namespace reports {

namespace {

constexpr int kHighestLevel = 6;
constexpr std::size_t kQuotedLength = 40;  // of an entry a message quotes

// Ignores case. The lengths are compared first because std::equal reads as many characters from
// kJackpot as `word` has. The cast is needed because std::tolower is undefined for negative char
// values.
bool IsJackpotWord(std::string_view word) {
    constexpr std::string_view kJackpot = "jackpot";
    return word.size() == kJackpot.size() &&
           std::equal(word.begin(), word.end(), kJackpot.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

// Accepts "0.5" and "007" but not ".5", "5." or an empty text. Signs, blanks and exponents fail
// the digit check, so strtod meets only plain decimals.
std::optional<double> ParseAmount(std::string_view text) {
    if (text.empty() || text.size() > 20 || text.front() == '.' || text.back() == '.') {
        return std::nullopt;
    }
    if (std::count(text.begin(), text.end(), '.') > 1 ||
        !std::all_of(text.begin(), text.end(), [](char c) {
            return c == '.' || std::isdigit(static_cast<unsigned char>(c));
        })) {
        return std::nullopt;
    }
    // strtod needs a terminating null, which a string_view does not promise, hence the copy.
    const double amount = std::strtod(std::string(text).c_str(), nullptr);
    if (!std::isfinite(amount) || amount > kLargestAmount) {
        return std::nullopt;
    }
    return amount;
}

std::string MoneyText(double amount) {
    // Rounding to whole cents first lets a carry reach the units: 1.999 becomes 200 cents and
    // reads "2.00". An amount that rounds to 0 cents, such as -0.001, gets no minus sign.
    const std::int64_t cents = std::llround(std::fabs(amount) * 100.0);
    const std::int64_t fraction = cents % 100;
    return (amount < 0 && cents != 0 ? "-" : "") + WithThousands(cents / 100) +
           (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

std::string PrizeTable::Text() const {
    std::string text;
    for (int k = 0; k <= kHighestLevel; ++k) {
        if (!prize[k]) {
            continue;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(k) + ":" +
                (isJackpot[k] ? "JACKPOT (" + MoneyText(*prize[k]) + ")" : MoneyText(*prize[k]));
    }
    return text;
}

base::Result<PrizeTable> ParsePrizeTable(std::string_view tiers, std::optional<double> jackpot,
                                         double price) {
    PrizeTable table;
    table.price = price;
    const std::vector<std::string_view> entries = base::ListEntries(tiers);
    if (entries.empty()) {
        return base::Fail("the prize table names no prize (such as 3:1,4:50,5:1500,6:JACKPOT)");
    }
    for (const std::string_view entry : entries) {
        const std::string quoted = "'" + base::Excerpt(entry, kQuotedLength) + "'";
        const std::size_t colon = entry.find(':');
        const std::string_view level =
            base::TrimmedBlanks(entry.substr(0, std::min(colon, entry.size())));
        // The length is checked before level[0] is read, so an entry like ":50" is refused without
        // indexing an empty view. What passes is one digit from 1 to 6, a valid index into
        // `prize`.
        if (colon == std::string_view::npos || level.size() != 1 || level[0] < '1' ||
            level[0] > '0' + kHighestLevel) {
            return base::Fail(quoted +
                              ": a prize is MATCHES:AMOUNT or MATCHES:JACKPOT, MATCHES 1..6");
        }
        const int k = level[0] - '0';
        // A filled slot means the level came earlier, so "3:1,3:2" fails at its second entry.
        if (table.prize[k]) {
            return base::Fail("the prize for " + std::to_string(k) + " matches is given twice");
        }
        const std::string_view value = base::TrimmedBlanks(entry.substr(colon + 1));
        if (IsJackpotWord(value)) {
            if (!jackpot) {
                return base::Fail(quoted + ": the jackpot's amount is given with --jackpot AMOUNT");
            }
            table.prize[k] = *jackpot;
            table.isJackpot[k] = true;
            table.jackpot = *jackpot;
            continue;
        }
        const std::optional<double> amount = ParseAmount(value);
        if (!amount) {
            return base::Fail(quoted + ": '" + base::Excerpt(value, kQuotedLength) +
                              "' is not an amount (digits, with a decimal point if need be) nor "
                              "JACKPOT");
        }
        table.prize[k] = *amount;
    }
    // The reverse of the check in the loop: an amount that no tier uses is refused too.
    if (jackpot && !table.jackpot) {
        return base::Fail("--jackpot is given, but the prize table has no JACKPOT tier");
    }
    return table;
}

}  // namespace reports
