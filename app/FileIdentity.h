#pragma once
// What makes a record file the one that was loaded: the file itself (device and inode), its
// size, its last change and a hash of its bytes. A save compares the file it is about to
// replace with the one loaded, so that a change another program made meanwhile is never
// written over. Reading a record file goes through here so that the text and its identity
// come from one open file. POSIX only; it knows nothing of the record format.
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

struct FileIdentity {
    bool exists = false;  // false: there was no file (the built-in record is in use)
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::timespec modified{};
    std::uint64_t hash = 0;  // of the whole content

    bool operator==(const FileIdentity& other) const;
};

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
