#include "store/FileText.h"

#include "store/FileIdentity.h"
#include "store/RecordSizeRule.h"

namespace store {

base::Result<std::string> ReadFileText(const std::string& path) {
    base::Result<FileContent> read =
        ReadFileWithIdentity(path, LinkRule::Follow, kMaximumRecordBytes);
    if (!read)
        return base::Fail(path + ": cannot read the file: " + read.error());
    if (!read->identity.exists)
        return base::Fail(path + ": cannot read the file: there is no such file");
    return std::move(read->text);
}

}  // namespace store
