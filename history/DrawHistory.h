#pragma once
// DrawHistory holds every past draw in memory: the circular RecentDraws with its counters,
// the chronological DrawArchive, TotalDraws, the working TwoYearTable and the period tables.
// Readers use plain indexed access; only ReplaceDraw and AppendDraw change the stores.
// It knows nothing of files or screens: loading a record is DrawRecord's job.
//
// Once built, the stores keep four invariants through every operation:
//   1. 1 <= NewestSlot <= 208 and TotalDraws = WrapCount * 208 + NewestSlot >= 208;
//   2. DrawArchive holds exactly the draws 1..TotalDraws (DrawArchive[n - 1] is draw n);
//   3. slot ((n - 1) mod 208) + 1 of RecentDraws holds draw n for the 208 newest draws;
//   4. TwoYearTable row r (1..208) is draw TotalDraws - 208 + r and row 209 is all zeros.
// The counters are plain ints, so the archive can grow by any number of appended draws.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "history/Draw.h"

namespace history {

constexpr int kRecentSlots = 208;               // slots of RecentDraws, rows 1..208 of TwoYearTable
constexpr int kNextDrawRow = kRecentSlots + 1;  // the TwoYearTable row of the next draw

// The period tables, indexed by TimePeriod 1..6 (index 0 unused).
constexpr std::array<int, 7> PeriodStartRow = {0, 1, 105, 157, 183, 197, 209};
constexpr std::array<int, 7> PeriodLength = {0, 208, 104, 52, 26, 12, 0};
constexpr std::array<int, 7> PeriodHalf = {0, 104, 52, 26, 13, 6, 0};
// Each standard period ends with the newest draw; the first is the whole two-year table.
static_assert(PeriodLength[1] == kRecentSlots && PeriodStartRow[6] == kNextDrawRow);
static_assert(PeriodStartRow[1] + PeriodLength[1] == kNextDrawRow &&
              PeriodStartRow[2] + PeriodLength[2] == kNextDrawRow &&
              PeriodStartRow[3] + PeriodLength[3] == kNextDrawRow &&
              PeriodStartRow[4] + PeriodLength[4] == kNextDrawRow &&
              PeriodStartRow[5] + PeriodLength[5] == kNextDrawRow);

// A revision no history has had yet, never 0.
std::uint64_t NewRevision();

class DrawHistory {
  public:
    // Builds the stores from a chronological record (draw 1 first) and runs
    // BuildTwoYearTable. The record must hold at least 208 draws, each IsValidDraw (as every
    // record ParseDrawRecord accepts does); otherwise std::invalid_argument is thrown.
    explicit DrawHistory(const std::vector<Draw>& record);
    // Empty stores: every counter and table zero, as before the program's start-up.
    DrawHistory() = default;

    // Sets TotalDraws from the counters, fills TwoYearTable rows 1..208 from RecentDraws
    // oldest first and clears row 209.
    void BuildTwoYearTable();
    // Makes `numbers` the draw of TwoYearTable row `row` (1..208) in every store.
    // Returns false and changes nothing when `row` is outside 1..208, `numbers` is not
    // IsValidDraw, or the stores have not been built (fewer than 208 draws held).
    bool ReplaceDraw(int row, const Draw& numbers);
    // Adds `numbers` as draw TotalDraws + 1 in every store.
    // Returns false and changes nothing when `numbers` is not IsValidDraw, the stores have
    // not been built, or TotalDraws has reached the largest int.
    bool AppendDraw(const Draw& numbers);

    // A number that changes with every change BuildTwoYearTable, ReplaceDraw or AppendDraw
    // makes and that no other history shares (a copy keeps it until one of them runs), so a
    // screen may keep figures of the stores for as long as the revision it made them from
    // stays. A store written directly does not change it.
    std::uint64_t Revision() const { return revision_; }

    std::array<Draw, kRecentSlots + 1> RecentDraws{};   // slots 1..208; index 0 unused
    int NewestSlot = 0;                                 // 1..208
    int WrapCount = 0;                                  // passes of slot 208
    std::vector<Draw> DrawArchive;                      // indexed by DrawIndex
    int TotalDraws = 0;                                 // 0 until the build runs
    std::array<Draw, kNextDrawRow + 1> TwoYearTable{};  // rows 1..209; index 0 unused

  private:
    // True when the stores hold a built history that the operations may change.
    bool IsBuilt() const;

    std::uint64_t revision_ = NewRevision();
};

// The TwoYearTable rows of standard period 1..5, PeriodStartRow[period] to 208, oldest
// first; none for any other period (the sixth, every draw, has no rows of its own).
inline std::span<const Draw> PeriodRows(const DrawHistory& history, int timePeriod) {
    if (timePeriod < 1 || timePeriod > 5)
        return {};
    const int first = PeriodStartRow[static_cast<std::size_t>(timePeriod)];
    return std::span<const Draw>(history.TwoYearTable)
        .subspan(static_cast<std::size_t>(first),
                 static_cast<std::size_t>(kRecentSlots + 1 - first));
}

}  // namespace history
