/*
 * Turns a small text file of record paths into a RememberedRecords and back. A caller reads the
 * whole state, passes it by value through WithRecordInUse, which changes only that copy, and
 * writes the result back whole; nothing is cached between calls. Reader and writer share the same
 * two word prefixes, trailing space included, so changing one would make lines already on disk be
 * passed over.
 */
#include "store/RememberedRecords.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "base/AtomicFile.h"
#include "store/FileIdentity.h"

namespace {

constexpr const char* kFileName = "records.txt";
constexpr std::string_view kOpenWord = "open ";
constexpr std::string_view kRecentWord = "recent ";
constexpr const char* kHeader =
    "# Tallyra: the record files opened in its window (the Record menu), written by Tallyra.\n"
    "# open: the record every start works on; recent: the records in use lately, newest first.\n";
// Far more than kMostRecentRecords paths of the longest length a path may have.
constexpr std::uintmax_t kMaximumBytes = 256 * 1024;

bool IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

}  // namespace

std::string RememberedRecordsPath(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / kFileName).string();
}

// Works on the path's text, so the file need not exist: from /home/ann, "x/../official.csv" gives
// "/home/ann/official.csv". When the current folder cannot be found the path may stay relative,
// and the reader passes such a line over.
std::string AbsoluteRecordPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

base::Result<RememberedRecords> ReadRememberedRecords(const std::string& dataDir) {
    const std::string path = RememberedRecordsPath(dataDir);
    const base::Result<FileContent> read =
        ReadFileWithIdentity(path, LinkRule::Refuse, kMaximumBytes);
    if (!read)
        return base::Fail("cannot read " + path + ": " + read.error());
    RememberedRecords remembered;
    std::istringstream lines(read->text);
    for (std::string line; std::getline(lines, line);) {
        const std::string_view text(line);
        // Of several open lines the last wins. The header's lines begin with "#", so they match
        // neither word.
        if (text.starts_with(kOpenWord) && IsAbsolute(text.substr(kOpenWord.size()))) {
            remembered.open = std::string(text.substr(kOpenWord.size()));
        } else if (text.starts_with(kRecentWord) && IsAbsolute(text.substr(kRecentWord.size()))) {
            const std::string recent(text.substr(kRecentWord.size()));
            // The first occurrence keeps its place, so a repeat further down cannot disturb the
            // newest-first order or use up a slot.
            if (remembered.recent.size() < kMostRecentRecords &&
                std::find(remembered.recent.begin(), remembered.recent.end(), recent) ==
                    remembered.recent.end())
                remembered.recent.push_back(recent);
        }
    }
    return remembered;
}

base::Status WriteRememberedRecords(const std::string& dataDir,
                                    const RememberedRecords& remembered) {
    const std::string path = RememberedRecordsPath(dataDir);
    std::string text = kHeader;
    // A line break would split one path over two lines, and the second could be read as an entry
    // of its own. The line is appended even then, but the text is dropped before anything reaches
    // the disk.
    const auto add = [&text](std::string_view word, const std::string& record) {
        text.append(word).append(record).append("\n");
        return record.find_first_of("\n\r") == std::string::npos;
    };
    bool fits = !remembered.open || add(kOpenWord, *remembered.open);
    for (const std::string& recent : remembered.recent)
        fits = add(kRecentWord, recent) && fits;
    if (!fits)
        return base::Fail("cannot write " + path +
                          ": a path with a line break in it cannot be remembered");
    base::ReplaceOptions options;
    options.followLink = false;
    return base::ReplaceFileContent(path, text, options);
}

RememberedRecords WithRecordInUse(RememberedRecords remembered, const std::string& path,
                                  bool open) {
    const std::string absolute = AbsoluteRecordPath(path);
    // Erased before it is inserted, so a known path moves instead of appearing twice: a, b, c with
    // b in use becomes b, a, c.
    std::erase(remembered.recent, absolute);
    remembered.recent.insert(remembered.recent.begin(), absolute);
    if (remembered.recent.size() > kMostRecentRecords)
        remembered.recent.resize(kMostRecentRecords);
    if (open)
        remembered.open = absolute;
    return remembered;
}
