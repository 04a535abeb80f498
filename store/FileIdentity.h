#pragma once
// What makes a record file the one that was loaded: its bytes (their number and a hash of
// them). A save compares the file it is about to replace with the one loaded, so that a change
// another program made meanwhile is never written over; a file only touched, or put back as
// it was, holds nothing that a save would lose. Reading a record file goes through here so
// that the text and its identity come from one open file, read whole without changing under
// the reader. POSIX only; it knows nothing of the record format.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Result.h"

struct FileIdentity {
    bool exists = false;  // false: there was no file (the built-in record is in use)
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;  // of the whole content

    // The same content, or both absent.
    bool operator==(const FileIdentity& other) const;
};

// The identity of a file holding `content`.
FileIdentity IdentityOf(std::string_view content);

std::uint64_t ContentHash(std::string_view content);

// Whether a link at the path is followed.
enum class LinkRule { Follow, Refuse };

// A file's whole text and its identity, read from one open file.
struct FileContent {
    std::string text;       // empty when there was no file
    FileIdentity identity;  // exists false when there was no file
};

// Reads the whole regular file at `path`, at most `maxBytes` of it, with its identity; no
// file there is no failure (`identity.exists` false). The reason says why in words (without
// the path) for a file that cannot be read, is no regular file, is a link under
// LinkRule::Refuse, is larger than `maxBytes`, or keeps changing while it is read. It changes
// nothing.
base::Result<FileContent> ReadFileWithIdentity(const std::string& path, LinkRule links,
                                               std::uintmax_t maxBytes);

// Why a record file with `names` names (hard links) is not used: a save replaces the file
// under one name, so the other names would keep the old record apart from it. Empty for one.
std::string OtherNamesProblem(std::uintmax_t names);
