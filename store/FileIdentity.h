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

enum class ReadOutcome { Read, Missing, Failed };

// Reads the whole regular file at `path`, at most `maxBytes` of it, with its identity.
// Missing when no file is there (`identity.exists` false). Failed, with `error` saying why in
// words (without the path), for a file that cannot be read, is no regular file, is a link
// under LinkRule::Refuse, is larger than `maxBytes`, or keeps changing while it is read.
ReadOutcome ReadFileWithIdentity(const std::string& path, LinkRule links, std::uintmax_t maxBytes,
                                 std::string& text, FileIdentity& identity, std::string& error);
