/*
 * Describes each kept version of a record by its draw count and by what changed between it and the
 * next newer state. ListVersions walks from the newest version to the oldest, carrying the
 * previously loaded state along as the one to compare with, so each text is loaded once. A version
 * that cannot be read or parsed still gets an entry, with the reason in place of the count.
 */
#include "store/VersionList.h"

#include <algorithm>
#include <optional>

#include "history/DrawRecord.h"
#include "store/RecordSizeRule.h"
#include "store/RecordVersions.h"

namespace {

// The draw numbers `numbers` as "600, 601", the first few of a long list.
std::string NumberList(const std::vector<std::size_t>& numbers) {
    constexpr std::size_t kMostShown = 5;
    std::string list;
    for (std::size_t i = 0; i < numbers.size() && i < kMostShown; ++i)
        list += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
    if (numbers.size() > kMostShown)
        list += " and " + std::to_string(numbers.size() - kMostShown) + " others";
    return list;
}

std::string Draws(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " draw" : " draws");
}

// What changed from `from` to `to`: draws added, removed, replaced.
std::string ChangeText(const history::DrawRecord& from, const history::DrawRecord& to) {
    std::vector<std::size_t> replaced;
    // Draws are matched by position, index i being draw i + 1. Only the positions both records
    // have can count as replaced; the rest is reported as added or removed.
    const std::size_t common = std::min(from.draws.size(), to.draws.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!history::SameNumbers(from.draws[i], to.draws[i]))
            replaced.push_back(i + 1);
    }
    std::vector<std::string> parts;
    if (to.draws.size() > from.draws.size()) {
        const std::size_t added = to.draws.size() - from.draws.size();
        // From 600 draws to 602 this gives "2 draws added (601..602)"; from 600 to 601, "1 draw
        // added (601)".
        parts.push_back(Draws(added) + " added (" +
                        (added == 1 ? std::to_string(to.draws.size())
                                    : std::to_string(from.draws.size() + 1) + ".." +
                                          std::to_string(to.draws.size())) +
                        ")");
    } else if (to.draws.size() < from.draws.size()) {
        parts.push_back(Draws(from.draws.size() - to.draws.size()) + " removed (after draw " +
                        std::to_string(to.draws.size()) + ")");
    }
    if (!replaced.empty())
        parts.push_back(std::to_string(replaced.size()) + " replaced (" + NumberList(replaced) +
                        ")");
    if (parts.empty())
        return "no draw changed";
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

struct Loaded {
    std::optional<history::DrawRecord> record;
    std::string content;
};

// On failure `record` is empty and `content` holds the reason, so callers test `record` before
// comparing.
Loaded LoadText(const base::Result<std::string>& text) {
    if (!text)
        return {std::nullopt, text.error()};
    base::Result<history::DrawRecord> parsed = history::ParseDrawRecord(*text);
    if (!parsed)
        return {std::nullopt, "does not load (" + parsed.error() + ")"};
    // Counted before the move: a braced list is evaluated left to right, so reading the size
    // inside it would look at a record already moved from.
    const std::size_t count = parsed->draws.size();
    return {std::move(*parsed), Draws(count)};
}

}  // namespace

base::Result<std::vector<VersionEntry>> ListVersions(const std::string& recordPath,
                                                     LinkRule links) {
    const RecordVersions versions(recordPath);
    const base::Result<std::vector<RecordVersion>> listed = versions.List();
    if (!listed)
        return base::Fail(listed.error());

    // The one after the newest: the record as it is.
    Loaded after;
    const base::Result<FileContent> current =
        ReadFileWithIdentity(recordPath, links, kMaximumRecordBytes);
    // With no file yet, the built-in record is the one in use, so the newest version is compared
    // with that. A file that cannot be read leaves `after` without a record, and the listing goes
    // on.
    if (current && !current->identity.exists)
        after = LoadText(std::string(history::BuiltInRecordText()));
    else
        after = LoadText(current ? base::Result<std::string>(current->text)
                                 : base::Result<std::string>(base::Fail(current.error())));
    std::string afterName = "the record now";

    std::vector<VersionEntry> entries;
    for (auto each = listed->rbegin(); each != listed->rend(); ++each) {
        Loaded loaded = LoadText(versions.Read(*each));
        VersionEntry entry{each->number, each->kept, loaded.content, ""};
        // `change` stays empty when this version itself does not load, as `content` already says
        // why.
        if (loaded.record && after.record)
            entry.change = "to " + afterName + ": " + ChangeText(*loaded.record, *after.record);
        else if (loaded.record)
            entry.change = "to " + afterName + ", which does not load";
        entries.push_back(std::move(entry));
        // Moved only once the entry is built. A version that failed to load is carried on too, so
        // the next older one is said to lead to a version "which does not load" and is not
        // compared across the gap.
        after = std::move(loaded);
        afterName = "version " + std::to_string(each->number);
    }
    return entries;
}
