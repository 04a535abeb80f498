#pragma once
// Writing a whole file so that a failure leaves what was there: the text goes to a new file
// beside the target, is flushed to the disk, and is renamed over the target only when
// complete. Only a regular file (or a symbolic link to one) is ever replaced; a device, a
// folder, a FIFO or a socket at the path is refused, never replaced. Messages say what
// happened in words ("the disk is full"), not as error numbers. It knows nothing of what
// the text holds.
#include <string>
#include <string_view>

// Writes `text` as the whole content of the file at `path`; `error` says why on failure
// ("cannot write PATH: the disk is full").
bool WriteWholeFile(const std::string& path, std::string_view text, std::string& error);

// Writes `text` to standard output; `error` says why on failure.
bool WriteToStandardOutput(std::string_view text, std::string& error);

// A system error number in words, for the end of a message: "the disk is full".
std::string SystemErrorText(int errorNumber);
