#pragma once
// DrawHistory holds every past draw in memory: the circular RecentDraws with its counters,
// the chronological DrawArchive, TotalDraws, the working TwoYearTable and the period tables.
// Readers use plain indexed access; only ReplaceDraw and AppendDraw change the stores.
// It knows nothing of files or screens: loading a record is DrawRecord's job.
#include <array>
#include <vector>

#include "history/Draw.h"

namespace history {

constexpr int kRecentSlots = 208;  // slots of RecentDraws, rows 1..208 of TwoYearTable
constexpr int kNextDrawRow = 209;  // the TwoYearTable row of the next, not yet held draw

// The period tables, indexed by TimePeriod 1..6 (index 0 unused).
constexpr std::array<int, 7> PeriodStartRow = {0, 1, 105, 157, 183, 197, 209};
constexpr std::array<int, 7> PeriodLength = {0, 208, 104, 52, 26, 12, 0};
constexpr std::array<int, 7> PeriodHalf = {0, 104, 52, 26, 13, 6, 0};

class DrawHistory {
public:
    // Builds the stores from a chronological record of at least 208 draws (draw 1 first).
    explicit DrawHistory(const std::vector<Draw>& record);
    DrawHistory() = default;

    // Sets TotalDraws from the counters, fills TwoYearTable rows 1..208 from RecentDraws
    // oldest first and clears row 209.
    void BuildTwoYearTable();
    // Makes `numbers` the draw of TwoYearTable row `row` (1..208) in every store.
    void ReplaceDraw(int row, const Draw& numbers);
    // Adds `numbers` as draw TotalDraws + 1 in every store.
    void AppendDraw(const Draw& numbers);

    std::array<Draw, kRecentSlots + 1> RecentDraws{};  // slots 1..208; index 0 unused
    int NewestSlot = 0;                                 // 1..208
    int WrapCount = 0;                                  // passes of slot 208
    std::vector<Draw> DrawArchive;                      // indexed by DrawIndex
    int TotalDraws = 0;                                 // 0 until the build runs
    std::array<Draw, kNextDrawRow + 1> TwoYearTable{};  // rows 1..209; index 0 unused
};

}  // namespace history
