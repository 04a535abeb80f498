#include "app/FileText.h"

#include "app/FileIdentity.h"
#include "app/RecordSizeRule.h"

base::Result<std::string> ReadFileText(const std::string& path) {
    std::string text;
    FileIdentity identity;
    std::string why;
    switch (
        ReadFileWithIdentity(path, LinkRule::Follow, kMaximumRecordBytes, text, identity, why)) {
        case ReadOutcome::Read:
            return text;
        case ReadOutcome::Missing:
            return base::Fail(path + ": cannot read the file: there is no such file");
        case ReadOutcome::Failed:
            break;
    }
    return base::Fail(path + ": cannot read the file: " + why);
}
