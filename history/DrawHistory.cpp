#include "history/DrawHistory.h"

#include <atomic>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

namespace history {

namespace {

// The RecentDraws slot of draw number n (1-based): ((n - 1) mod 208) + 1.
int SlotOfDraw(int drawNumber) {
    return (drawNumber - 1) % kRecentSlots + 1;
}

}  // namespace

std::uint64_t NewRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

DrawHistory::DrawHistory(const std::vector<Draw>& record) {
    if (record.size() < static_cast<std::size_t>(kRecentSlots)) {
        throw std::invalid_argument("a draw history needs at least " +
                                    std::to_string(kRecentSlots) + " draws");
    }
    for (const Draw& draw : record) {
        if (!IsValidDraw(draw)) {
            throw std::invalid_argument("a draw history holds only valid draws");
        }
    }
    DrawArchive = record;
    const int count = static_cast<int>(record.size());
    WrapCount = (count - 1) / kRecentSlots;
    NewestSlot = (count - 1) % kRecentSlots + 1;
    for (int n = count - kRecentSlots + 1; n <= count; ++n) {
        RecentDraws[SlotOfDraw(n)] = DrawArchive[n - 1];
    }
    BuildTwoYearTable();
}

void DrawHistory::BuildTwoYearTable() {
    TotalDraws = WrapCount * kRecentSlots + NewestSlot;
    int slot = NewestSlot;
    for (int row = 1; row <= kRecentSlots; ++row) {
        slot = slot + 1;
        if (slot > kRecentSlots) {
            slot = 1;
        }
        TwoYearTable[row] = RecentDraws[slot];
    }
    TwoYearTable[kNextDrawRow] = Draw{};
    revision_ = NewRevision();
}

bool DrawHistory::ReplaceDraw(int row, const Draw& numbers) {
    if (row < 1 || row > kRecentSlots || !IsValidDraw(numbers) || !IsBuilt()) {
        return false;
    }
    const int n = TotalDraws - kRecentSlots + row;
    DrawArchive[n - 1] = numbers;
    RecentDraws[SlotOfDraw(n)] = numbers;
    TwoYearTable[row] = numbers;
    revision_ = NewRevision();
    return true;
}

bool DrawHistory::AppendDraw(const Draw& numbers) {
    if (!IsValidDraw(numbers) || !IsBuilt() || TotalDraws == std::numeric_limits<int>::max()) {
        return false;
    }
    DrawArchive.push_back(numbers);
    NewestSlot = NewestSlot + 1;
    if (NewestSlot > kRecentSlots) {
        NewestSlot = 1;
        WrapCount = WrapCount + 1;
    }
    RecentDraws[NewestSlot] = numbers;
    BuildTwoYearTable();
    revision_ = NewRevision();
    return true;
}

bool DrawHistory::IsBuilt() const {
    return NewestSlot >= 1 && NewestSlot <= kRecentSlots && TotalDraws >= kRecentSlots &&
           TotalDraws == WrapCount * kRecentSlots + NewestSlot &&
           DrawArchive.size() == static_cast<std::size_t>(TotalDraws);
}

}  // namespace history
