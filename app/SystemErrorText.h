#pragma once
// A system error number in words: the platform layer's, by its plain name.
#include "platform/SystemErrorText.h"

using platform::SystemErrorText;
