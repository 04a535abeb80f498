#pragma once
// The atomic file writer lives in the platform layer, which snapshots share; the program's
// record and export code call it by its plain name.
#include "platform/AtomicFile.h"

using platform::ReplaceFileContent;
using platform::ReplaceOptions;
using platform::TemporaryPrefixFor;
