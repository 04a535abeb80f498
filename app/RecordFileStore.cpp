#include "app/RecordFileStore.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "app/AtomicFile.h"
#include "app/FileText.h"
#include "app/ResultsImport.h"

namespace {

constexpr const char* kSavedRecordHeader =
    "Tallyra draw history, written by Tallyra when a draw was saved or results were imported.\n"
    "Source: entered = saved on the data-entry grid; imported = taken from a results file;\n"
    "published = published with the built-in history; reconstructed = part of a\n"
    "reconstruction that meets every published figure of it, not the official record.";

constexpr const char* kPreviousSuffix = ".previous";

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

std::string PreviousPath(const std::string& recordPath) {
    return recordPath + kPreviousSuffix;
}

RecordFileStore::RecordFileStore(std::string path, std::vector<history::DrawSource> sources,
                                 Reporter report)
    : path_(std::move(path)), sources_(std::move(sources)), report_(std::move(report)) {}

bool RecordFileStore::SaveDraw(const history::DrawHistory& history, int drawNumber,
                               const history::Draw& numbers, std::string& error) {
    const int total = history.TotalDraws;
    if (history.DrawArchive.size() != static_cast<std::size_t>(total) ||
        sources_.size() != history.DrawArchive.size()) {
        error = "the draws in memory and in " + path_ + " are out of step";
        return false;
    }
    if (drawNumber < 1 || drawNumber > total + 1 || !history::IsValidDraw(numbers)) {
        error = "draw " + std::to_string(drawNumber) + " cannot be saved";
        return false;
    }

    history::DrawRecord record{history.DrawArchive, sources_};
    if (drawNumber == total + 1) {
        record.draws.push_back(numbers);
        record.sources.push_back(history::DrawSource::Entered);
    } else {
        record.draws[static_cast<std::size_t>(drawNumber - 1)] = numbers;
        record.sources[static_cast<std::size_t>(drawNumber - 1)] = history::DrawSource::Entered;
    }
    return WriteRecord(record, error);
}

bool RecordFileStore::PlanImport(const history::DrawRecord& inUse, const std::string& resultsPath,
                                 shell::ImportPlan& plan, std::string& error) {
    return PlanResultsImport(inUse, resultsPath, plan, error);
}

bool RecordFileStore::SaveImport(const shell::ImportPlan& plan, std::string& error) {
    return WriteRecord(plan.merged, error);
}

bool RecordFileStore::WriteRecord(const history::DrawRecord& record, std::string& error) {
    const std::string text = history::FormatDrawRecord(record, kSavedRecordHeader);
    // Never put a file in place that the next start would refuse.
    const history::ParseResult check = history::ParseDrawRecord(text);
    if (!check.record || check.record->draws != record.draws) {
        error = "the record to be written does not read back (" + check.error + ")";
        return false;
    }

    // The record being replaced: the file as it is, or the built-in record the first save
    // of the data folder replaces.
    std::string replaced(history::BuiltInRecordText());
    if (Exists(path_)) {
        std::optional<std::string> current = ReadFileText(path_, error);
        if (!current)
            return false;
        replaced = std::move(*current);
    }
    const std::string previousPath = PreviousPath(path_);
    std::string ignored;
    const std::optional<std::string> olderPrevious =
        Exists(previousPath) ? ReadFileText(previousPath, ignored) : std::nullopt;
    if (!ReplaceFileContent(previousPath, replaced, error))
        return false;
    if (!ReplaceFileContent(path_, text, error)) {
        // The record is as it was; so, as far as it can be, is its previous version.
        std::error_code ec;
        if (olderPrevious)
            ReplaceFileContent(previousPath, *olderPrevious, ignored);
        else
            std::filesystem::remove(previousPath, ec);
        return false;
    }
    sources_ = record.sources;
    return true;
}

void RecordFileStore::ReportFailure(const std::string& message) {
    if (report_)
        report_(message);
}
