/*
 * Finds a kept version that differs from the record, checks that it loads, and writes it back
 * through the caller's writer. Planning only reads: it lists the versions, holds the record file
 * against the identity the writer expects, picks by number or from the newest down, and parses the
 * pick. Undoing plans afresh and writes only when that yields a plan, so one shown to the user
 * earlier is not reused. Either result carries its value or a failure with the reason.
 */
#include "store/RecordUndo.h"

#include <utility>
#include <vector>

#include "store/FileIdentity.h"
#include "store/RecordSizeRule.h"
#include "store/RecordVersions.h"

namespace {

// Leaves `plan` empty, which is how UndoSave tells a failure from a plan.
PlannedUndo Failed(std::string reason, bool nothingToPutBack = false) {
    PlannedUndo result;
    result.failure = {nothingToPutBack, std::move(reason)};
    return result;
}

}  // namespace

PlannedUndo PlanUndo(const RecordWriter& writer, std::optional<int> number) {
    const std::string& path = writer.Path();
    const RecordVersions versions(path);
    const base::Result<std::vector<RecordVersion>> listed = versions.List();
    if (!listed)
        return Failed(listed.error() + "; nothing was put back");

    // The record as it is: what a version must differ from to be put back.
    const base::Result<FileContent> current =
        ReadFileWithIdentity(path, writer.Links(), kMaximumRecordBytes);
    if (!current)
        return Failed("cannot read " + path + ": " + current.error() + "; nothing was put back");
    if (!(current->identity == writer.Expected())) {
        return Failed("cannot write " + path +
                      ": another program changed it since Tallyra loaded it; nothing was put back");
    }
    // Without a file the built-in record is in use, so a version with exactly that text counts as
    // no change. The view points into `current` or the built-in text and copies neither.
    const std::string_view now =
        current->identity.exists ? std::string_view(current->text) : history::BuiltInRecordText();

    // The pointer leads into `listed`, so number and time are copied into the plan before this
    // function returns.
    std::optional<std::pair<const RecordVersion*, std::string>> chosen;
    if (number) {
        const RecordVersion* version = nullptr;
        for (const RecordVersion& each : *listed) {
            if (each.number == *number)
                version = &each;
        }
        if (version == nullptr) {
            return Failed("there is no version " + std::to_string(*number) + " of " + path +
                          " (tallyra --list-versions lists them); nothing was put back");
        }
        base::Result<std::string> text = versions.Read(*version);
        if (!text)
            return Failed(text.error() + "; nothing was put back");
        if (*text == now) {
            return Failed("Nothing to put back: version " + std::to_string(*number) +
                              " holds the record as it is",
                          true);
        }
        chosen.emplace(version, std::move(*text));
    } else {
        // Newest first: if version 7 holds the record's bytes and version 6 does not, 6 is chosen.
        // A version that cannot be read ends the search with a failure instead of giving way to an
        // older one.
        for (auto each = listed->rbegin(); each != listed->rend() && !chosen; ++each) {
            if (!each->refused.empty())
                continue;  // another user's file, a link: never put back
            base::Result<std::string> text = versions.Read(*each);
            if (!text)
                return Failed(text.error() + "; nothing was put back");
            if (*text != now)
                chosen.emplace(&*each, std::move(*text));
        }
        if (!chosen) {
            return Failed(
                listed->empty()
                    ? "Nothing to put back: " + path + " has no earlier version"
                    : "Nothing to put back: no version of " + path + " differs from the record",
                true);
        }
    }

    const std::string which = "version " + std::to_string(chosen->first->number);
    // Parsed before a plan exists, so a version that does not load never reaches the writer.
    base::Result<history::DrawRecord> loads = history::ParseDrawRecord(chosen->second);
    if (!loads) {
        return Failed(which + " of " + path + " does not load as a record (" + loads.error() +
                      "); nothing was put back (tallyra --list-versions lists the others, and "
                      "--undo-save N puts back version N)");
    }
    PlannedUndo result;
    result.plan = UndoPlan{chosen->first->number, chosen->first->kept, std::move(chosen->second),
                           std::move(*loads)};
    return result;
}

UndoResult UndoSave(RecordWriter& writer, std::optional<int> number) {
    PlannedUndo planned = PlanUndo(writer, number);
    UndoResult result;
    if (!planned.plan) {
        result.failure = std::move(planned.failure);
        return result;
    }
    const UndoPlan& plan = *planned.plan;
    const std::string which = "version " + std::to_string(plan.number);
    base::Result<history::DrawRecord> written = writer.WriteText(plan.text);
    if (!written) {
        result.failure.reason =
            written.error() + "; " + which + " was not put back, and nothing was changed";
        return result;
    }
    UndoneSave done;
    done.putBack = plan.number;
    done.record = std::move(*written);
    // The number is the last one listed after the write. A list that fails or is empty leaves
    // `keptAs` at 0, and the undo still counts as done.
    if (const base::Result<std::vector<RecordVersion>> after = RecordVersions(writer.Path()).List();
        after && !after->empty())
        done.keptAs = after->back().number;
    result.done = std::move(done);
    return result;
}
