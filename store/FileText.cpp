#include "store/FileText.h"

#include "store/FileIdentity.h"
#include "store/RecordSizeRule.h"

std::optional<std::string> ReadFileText(const std::string& path, std::string& error) {
    std::string text;
    FileIdentity identity;
    std::string why;
    switch (
        ReadFileWithIdentity(path, LinkRule::Follow, kMaximumRecordBytes, text, identity, why)) {
        case ReadOutcome::Read:
            return text;
        case ReadOutcome::Missing:
            error = path + ": cannot read the file: there is no such file";
            break;
        case ReadOutcome::Failed:
            error = path + ": cannot read the file: " + why;
            break;
    }
    return std::nullopt;
}
