#include "app/RecordFileStore.h"

#include <utility>

#include "app/AtomicFile.h"

namespace {

constexpr const char* kSavedRecordHeader =
    "Tallyra draw history, written by Tallyra when a draw was saved.\n"
    "Source: entered = saved on the data-entry grid; published = published with the built-in\n"
    "history; reconstructed = part of a reconstruction that meets every published figure of\n"
    "it, not the official record.";

}  // namespace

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
    const std::string text = history::FormatDrawRecord(record, kSavedRecordHeader);
    // Never put a file in place that the next start would refuse.
    const history::ParseResult check = history::ParseDrawRecord(text);
    if (!check.record || check.record->draws != record.draws) {
        error = "the record to be written does not read back (" + check.error + ")";
        return false;
    }
    if (!ReplaceFileContent(path_, text, error))
        return false;
    sources_ = std::move(record.sources);
    return true;
}

void RecordFileStore::ReportFailure(const std::string& message) {
    if (report_)
        report_(message);
}
