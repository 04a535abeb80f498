#pragma once
// What tallyra --list-versions shows of a record's versions (RecordVersions.h): each one's
// number, when it was kept, how many draws it holds, and what changed from it to the one
// after it (the next version, or the record as it is for the newest). It reads and changes
// nothing but the files it is given; it knows no command line.
#include <ctime>
#include <string>
#include <vector>

#include "base/Result.h"
#include "store/FileIdentity.h"

struct VersionEntry {
    int number = 0;
    std::time_t kept{};
    // "626 draws", or why the version does not load or is refused.
    std::string content;
    // From it to the one after it: "to version 5: 1 draw added (626), 2 replaced (600, 601)";
    // empty when it does not load.
    std::string change;
};

// The versions of the record file `recordPath`, newest first; the reason when the versions
// folder cannot be read or is refused.
base::Result<std::vector<VersionEntry>> ListVersions(const std::string& recordPath, LinkRule links);
