#pragma once
// A system error number in words, for the end of a message: "cannot write PATH: the disk is
// full" says what happened where strerror's terse texts (or Qt's "Unknown error") do not.
#include <string>

namespace base {

std::string SystemErrorText(int errorNumber);

}  // namespace base
