#pragma once
// A prize table ("3:1,4:50,5:1500,6:JACKPOT"): what a ticket wins for each number of matches
// that pays, a fixed amount or the jackpot (a pool shared among every ticket that wins it),
// with the jackpot's amount and a ticket's price. Amounts are in the player's currency,
// whatever it is. It reads no file: a file's text is handed in.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace reports {

constexpr double kLargestAmount = 1e12;

struct PrizeTable {
    // What matching k numbers (index k, 0..6) pays; none where nothing is paid. A jackpot tier
    // holds the jackpot's amount.
    std::array<std::optional<double>, 7> prize{};
    std::array<bool, 7> isJackpot{};
    std::optional<double> jackpot;  // the jackpot's amount, when a tier pays it
    double price = 0;

    bool HasJackpot() const { return jackpot.has_value(); }
    // "3:1, 4:50, 5:1500, 6:JACKPOT (2,000,000)"
    std::string Text() const;
};

// The table `tiers` writes: entries "K:AMOUNT" or "K:JACKPOT" (K a match level 1..6, each at
// most once) separated by commas, semicolons or line ends, '#' starting a comment to the end
// of the line; `jackpot` is the amount of a JACKPOT tier and must be given exactly when the
// table has one; `price` is a ticket's price. Or why they make no table.
base::Result<PrizeTable> ParsePrizeTable(std::string_view tiers, std::optional<double> jackpot,
                                         double price);

// An amount of money as the command line gives one: digits with at most one decimal point,
// 0 to kLargestAmount. Or none.
std::optional<double> ParseAmount(std::string_view text);

// "1,500.00": an amount with two decimals and thousands separators.
std::string MoneyText(double amount);

}  // namespace reports
