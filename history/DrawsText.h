#pragma once
// A number of draws in the words of messages, summaries and reports: "1 draw", "625 draws".
#include <cstdint>
#include <string>

namespace history {

inline std::string DrawsText(std::int64_t count) {
    return std::to_string(count) + (count == 1 ? " draw" : " draws");
}

}  // namespace history
