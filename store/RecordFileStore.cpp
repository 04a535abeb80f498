#include "store/RecordFileStore.h"

#include <utility>

#include "store/ResultsImport.h"

namespace {

constexpr const char* kSavedRecordHeader =
    "Tallyra draw history, written by Tallyra when a draw was saved or results were imported.\n"
    "Source: entered = saved on the data-entry grid; imported = taken from a results file;\n"
    "published = published with the built-in history; reconstructed = part of a\n"
    "reconstruction that meets every published figure of it, not the official record.";

}  // namespace

RecordFileStore::RecordFileStore(RecordWriter writer, std::vector<history::DrawSource> sources,
                                 Reporter report)
    : writer_(std::move(writer)), sources_(std::move(sources)), report_(std::move(report)) {}

base::Status RecordFileStore::SaveDraw(const history::DrawHistory& history, int drawNumber,
                                       const history::Draw& numbers) {
    const int total = history.TotalDraws;
    if (history.DrawArchive.size() != static_cast<std::size_t>(total) ||
        sources_.size() != history.DrawArchive.size()) {
        ++failures_;
        return base::Fail("the draws in memory and in " + writer_.Path() + " are out of step");
    }
    if (drawNumber < 1 || drawNumber > total + 1 || !history::IsValidDraw(numbers)) {
        ++failures_;
        return base::Fail("draw " + std::to_string(drawNumber) + " cannot be saved");
    }
    const auto at = static_cast<std::size_t>(drawNumber - 1);
    if (drawNumber <= total && history::SameNumbers(history.DrawArchive[at], numbers))
        return base::Ok();  // nothing changes: nothing is written, the draw keeps its source

    history::DrawRecord record{history.DrawArchive, sources_};
    if (drawNumber == total + 1) {
        record.draws.push_back(numbers);
        record.sources.push_back(history::DrawSource::Entered);
    } else {
        record.draws[at] = numbers;
        record.sources[at] = history::DrawSource::Entered;
    }
    return WriteRecord(record);
}

base::Result<shell::ImportPlan> RecordFileStore::PlanImport(const history::DrawRecord& inUse,
                                                            const std::string& resultsPath) {
    base::Result<shell::ImportPlan> plan = PlanResultsImport(inUse, resultsPath);
    if (!plan)
        ++failures_;
    return plan;
}

base::Status RecordFileStore::SaveImport(const shell::ImportPlan& plan) {
    return WriteRecord(plan.merged);
}

base::Status RecordFileStore::WriteRecord(const history::DrawRecord& record) {
    base::Status written = writer_.Write(record, kSavedRecordHeader);
    if (written)
        sources_ = record.sources;
    else
        ++failures_;
    return written;
}

PlannedUndo RecordFileStore::PlanUndoLastSave(std::optional<int> number) const {
    return PlanUndo(writer_, number);
}

UndoResult RecordFileStore::UndoLastSave(std::optional<int> number) {
    UndoResult undone = UndoSave(writer_, number);
    if (undone.done) {
        sources_ = undone.done->record.sources;
        sources_.resize(undone.done->record.draws.size(), history::DrawSource::Unknown);
    }
    return undone;
}

void RecordFileStore::ReportFailure(const std::string& message) {
    if (report_)
        report_(message);
}

history::DrawSource RecordFileStore::SourceOf(int drawNumber) const {
    if (drawNumber < 1 || static_cast<std::size_t>(drawNumber) > sources_.size())
        return history::DrawSource::Unknown;
    return sources_[static_cast<std::size_t>(drawNumber - 1)];
}
